#include "elidingcombobox.h"
#include "plaintip.h"

#include <QApplication>
#include <QStyleOptionComboBox>
#include <QStylePainter>

ElidingComboBox::ElidingComboBox(QWidget* parent)
    : QComboBox(parent)
{
    // Its items do not widen it: a name of any length fits as far as it goes.
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(6);
    connect(this, &QComboBox::currentTextChanged, this, &ElidingComboBox::followCurrent);
}

// Where the text is drawn: a box with a style sheet of its own draws the
// sheet's arrow but its text where the plain style puts it.
QRect ElidingComboBox::textRoom() const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    if (style() != QApplication::style()) {
        field = field.intersected(
            QApplication::style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, nullptr));
        const QRect arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
        if (arrow.isValid())
            field.setRight(qMin(field.right(), arrow.left() - 1));
    }
    // The label keeps a pixel either side.
    return field.adjusted(1, 0, -1, 0);
}

void ElidingComboBox::keepWhole(const QStringList& texts)
{
    setProperty("wholeTexts", texts);
}

QString ElidingComboBox::shownText() const
{
    return fontMetrics().elidedText(currentText(), Qt::ElideRight, textRoom().width());
}

void ElidingComboBox::followCurrent()
{
    setToolTip(shownText() == currentText() ? QString() : plainTip(currentText()));
}

QVariantList ElidingComboBox::paintedTexts() const
{
    const QVariantMap text { { QStringLiteral("text"), shownText() },
                             { QStringLiteral("rect"), textRoom() },
                             { QStringLiteral("font"), font() },
                             { QStringLiteral("flags"), int(Qt::AlignLeft | Qt::AlignVCenter) } };
    return { text };
}

void ElidingComboBox::resizeEvent(QResizeEvent* event)
{
    QComboBox::resizeEvent(event);
    // The tip follows the width as well as the text.
    followCurrent();
}

void ElidingComboBox::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    option.currentText = shownText();
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
