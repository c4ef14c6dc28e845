#ifndef URLCAPTURE_H
#define URLCAPTURE_H

#include <QList>
#include <QObject>
#include <QUrl>

// Takes the URLs a test opens through QDesktopServices instead of starting a browser.
class UrlCapture : public QObject
{
    Q_OBJECT
public:
    explicit UrlCapture(QObject* parent = nullptr);
    ~UrlCapture() override;

    const QList<QUrl>& urls() const { return m_urls; }

public slots:
    void open(const QUrl& url);

private:
    QList<QUrl> m_urls;
};

#endif
