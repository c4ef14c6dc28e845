/*
 * Registers the object as handler for the schemes in kSchemes, so openUrl() calls open() by its
 * slot name until the destructor unregisters them.
 */
#include "urlcapture.h"

#include <QDesktopServices>

static const char* const kSchemes[] = { "file", "http", "https", "mailto" };

UrlCapture::UrlCapture(QObject* parent)
    : QObject(parent)
{
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
}

UrlCapture::~UrlCapture()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void UrlCapture::open(const QUrl& url)
{
    m_urls.append(url);
}
