#include "textinfo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CTextInfo::CTextInfo(const QString& title, const QString& text, QWidget* parent)
    : QWidget(parent)
{
    // The picture and the separator stay empty: the style sheet draws them.
    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("vflb1"));
    auto* separator = new QLabel(this);
    separator->setObjectName(QStringLiteral("vflb4"));

    auto* titleLabel = new QLabel(this);
    titleLabel->setTextFormat(Qt::RichText);
    titleLabel->setText(title);
    titleLabel->setContentsMargins(0, 10, 0, 10);

    auto* textLabel = new QLabel(this);
    textLabel->setTextFormat(Qt::RichText);
    textLabel->setText(text);
    textLabel->setContentsMargins(20, 0, 0, 0);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(10);
    texts->setContentsMargins(10, 10, 10, 0);
    texts->addWidget(titleLabel);
    texts->addWidget(separator);
    texts->addWidget(textLabel);
    texts->addStretch(10);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(picture);
    layout->addLayout(texts);
}
