/*
 * Places a label between a plus and a minus button and turns their presses and releases into one
 * signal with two codes. Four small slots supply the codes, one for each button and action. When
 * masking was asked for, each resize cuts the widget's shape down to the two buttons.
 */
#include "zoombutton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainterPath>
#include <QPushButton>
#include <QRegion>

// The two unnamed strings are ignored; the buttons are made in the initializer list, so they exist
// before the layout and the connections use them.
ZoomButton::ZoomButton(const QString& text, bool masked, const QString&, const QString&, QWidget* parent)
    : QWidget(parent)
    , m_label(new QLabel(text, this))
    , m_zoomIn(new QPushButton(QStringLiteral("+"), this))
    , m_zoomOut(new QPushButton(QStringLiteral("-"), this))
    , m_masked(masked)
{
    m_zoomIn->setToolTip(tr("Zoom in"));
    m_zoomIn->setFixedSize(18, 18);
    m_zoomOut->setToolTip(tr("Zoom out"));
    m_zoomOut->setFixedSize(18, 18);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(0);
    layout->addWidget(m_zoomIn);
    // Equal stretches on both sides share the spare width, which keeps the buttons at the ends and
    // the label between them.
    layout->addStretch(0);
    layout->addWidget(m_label);
    layout->addStretch(0);
    layout->addWidget(m_zoomOut);

    // Pressed and released are connected rather than clicked, because a host needs both ends of a
    // hold.
    connect(m_zoomIn, &QPushButton::pressed, this, &ZoomButton::onZoomInBtnPressed);
    connect(m_zoomIn, &QPushButton::released, this, &ZoomButton::onZoomInBtnReleased);
    connect(m_zoomOut, &QPushButton::pressed, this, &ZoomButton::onZoomOutBtnPressed);
    connect(m_zoomOut, &QPushButton::released, this, &ZoomButton::onZoomOutBtnReleased);

    // The radius of 9 is half the 18-pixel side set above, which makes the buttons circles.
    setStyleSheet(QStringLiteral(
        "QPushButton{border-radius:9;background-color:rgb(90,90,90);color:rgb(141,141,141);font-size:18px;"
        "font-weight:bold;}\t\t\t\t\t\t QPushButton:hover{background-color:rgb(177,180,193);"
        "color:rgb(240,240,240);}\t\t\t\t\t\t QLabel{color:white;font-size:18px;font-weight:bold;}"));
}

void ZoomButton::setBtnSize(const QSize& size)
{
    m_zoomIn->setFixedSize(size);
    m_zoomOut->setFixedSize(size);
}

// Reads the buttons' current geometry, so it must run after the layout has placed them. Geometry
// is in this widget's coordinates, the same ones setMask expects.
void ZoomButton::createMask()
{
    QPainterPath path;
    path.addEllipse(QRectF(m_zoomIn->geometry()));
    path.addEllipse(QRectF(m_zoomOut->geometry()));
    // Whatever lies outside the two ellipses, the label between them included, is neither drawn
    // nor reached by the mouse.
    setMask(QRegion(path.toFillPolygon().toPolygon(), Qt::OddEvenFill));
}

void ZoomButton::onZoomInBtnPressed()
{
    emit zoomButtonClicked(0, 0);
}

void ZoomButton::onZoomInBtnReleased()
{
    emit zoomButtonClicked(0, 1);
}

void ZoomButton::onZoomOutBtnPressed()
{
    emit zoomButtonClicked(1, 0);
}

void ZoomButton::onZoomOutBtnReleased()
{
    emit zoomButtonClicked(1, 1);
}

void ZoomButton::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The layout has placed the buttons for the new size by now.
    if (m_masked)
        createMask();
}
