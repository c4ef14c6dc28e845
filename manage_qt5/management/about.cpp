/*
 * Builds the whole dialog in its constructor: a banner across the top and, beneath it, an indented
 * column of texts ending in an OK button that closes it.
 */
#include "about.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#ifndef ORVEL_VERSION
// Has to be a string literal, because QStringLiteral pastes the macro into a literal when the
// version label is built.
#define ORVEL_VERSION ""
#endif

CAbout::CAbout(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("About"));

    auto* banner = new QLabel(this);
    banner->setObjectName(QStringLiteral("top"));
    auto* title = new QLabel(
        tr("<p><span style=\"font-size: 18px; font-weight:bold; color:#000;\">Orvel</p>"), this);
    auto* version = new QLabel(tr("Version: ") + QStringLiteral(ORVEL_VERSION), this);
    auto* notice = new QLabel(tr("Orvel is made by Zelkor. All rights reserved."), this);
    auto* separator = new QLabel(this);
    separator->setObjectName(QStringLiteral("vflb4"));
    separator->setMaximumHeight(3);
    auto* ok = new QPushButton(tr("OK"), this);
    connect(ok, &QPushButton::clicked, this, &CAbout::close);

    auto* inner = new QVBoxLayout;
    inner->setContentsMargins(60, 20, 60, 10);
    inner->setSpacing(20);
    inner->addWidget(title);
    inner->addWidget(version);
    inner->addWidget(notice);
    inner->addWidget(separator);
    inner->addWidget(ok, 0, Qt::AlignRight);

    // No margins here, so that the banner reaches the dialog's edges; the inner column alone keeps
    // its 60 pixels at the sides.
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(banner);
    outer->addLayout(inner);
}
