/*
 * Lays out a fixed wizard page: a picture label on the left, and on the right a title, a separator
 * and a text in a column.
 */
#include "textinfo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

CTextInfo::CTextInfo(const QString& title, const QString& text, QWidget* parent)
    : QWidget(parent)
{
    auto* picture = new QLabel(this);
    // The object names are what style sheet rules can select these labels by.
    picture->setObjectName(QStringLiteral("vflb1"));

    auto* titleLabel = new QLabel(this);
    // Set explicitly, so that the text is always read as markup instead of Qt guessing the format.
    titleLabel->setTextFormat(Qt::RichText);
    titleLabel->setText(title);
    titleLabel->setContentsMargins(0, 10, 0, 10);

    auto* separator = new QLabel(this);
    separator->setObjectName(QStringLiteral("vflb4"));

    auto* textLabel = new QLabel(this);
    textLabel->setTextFormat(Qt::RichText);
    textLabel->setText(text);
    textLabel->setContentsMargins(20, 0, 0, 0);

    auto* column = new QVBoxLayout;
    column->setSpacing(10);
    column->setContentsMargins(10, 10, 10, 0);
    column->addWidget(titleLabel);
    column->addWidget(separator);
    column->addWidget(textLabel);
    // The stretch takes the spare height and keeps the texts at the top.
    column->addStretch(10);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(picture);
    row->addLayout(column);
}
