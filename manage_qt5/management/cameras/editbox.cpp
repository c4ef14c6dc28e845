/*
 * Joins a number field and a unit box into one widget whose value goes in and out as minutes. A
 * new unit runs lengthChange(), which sets the validator's range and caps the number; a new number
 * renames the units to the fitting plural. Either change ends in textChanged, which carries only
 * the changed part's text.
 */
#include "editbox.h"

#include "boundedintvalidator.h"
#include "cameratexts.h"
#include "columnfit.h"
#include "retentionrules.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>

QEditBox::QEditBox(QWidget* parent)
    : QWidget(parent)
{
    m_number = new QLineEdit(this);
    m_number->setStyleSheet(QStringLiteral("QLineEdit{border-radius: 0;min-width:10;}"));
    // Out-of-range days are refused from the start, before any unit change.
    m_validator = new CBoundedIntValidator(1, RetentionRules::maximum(RetentionRules::Day), m_number);
    m_number->setValidator(m_validator);

    m_unit = new QComboBox(this);
    m_unit->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_unit->setStyleSheet(QStringLiteral("QComboBox{border-left-width:1px;"
                                         "\t\t\t\t\t\t   border-left-color:darkgray;border-left-style:solid;"
                                         "border-radius:0;}"));
    m_unit->addItems(CameraTexts::units(0));
    fitUnit();

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_number);
    layout->addWidget(m_unit);

    connect(m_number, &QLineEdit::editingFinished, this, qOverload<>(&QEditBox::textCheck));
    // Connected before the forwarding below, so the unit names already fit the number when outside
    // listeners hear of it.
    connect(m_number, &QLineEdit::textChanged, this,
            [this](const QString& number) { CameraTexts::nameUnits(m_unit, number.toLongLong()); });
    connect(m_number, &QLineEdit::textChanged, this, &QEditBox::textChanged);
    connect(m_unit, qOverload<int>(&QComboBox::currentIndexChanged), this, &QEditBox::lengthChange);
    connect(m_unit, &QComboBox::currentTextChanged, this, &QEditBox::textChanged);
}

void QEditBox::fitUnit()
{
    // An event that reaches changeEvent() before the constructor has made the unit box finds
    // m_unit still null.
    if (!m_unit)
        return;
    // Room for every plural form, so that typing a number never moves the box.
    const QString shown = m_number->text();
    int widest = 0;
    // These numbers stand for singular, few and many, which languages such as Russian word
    // differently.
    for (int number : { 1, 2, 5 }) {
        CameraTexts::nameUnits(m_unit, number);
        widest = qMax(widest, ColumnFit::comboWidth(m_unit));
    }
    m_unit->setMinimumWidth(widest);
    // The measuring left the names for 5 in the box; this puts back those for the number shown, an
    // empty field counting as 0.
    CameraTexts::nameUnits(m_unit, shown.toLongLong());
}

void QEditBox::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Both changes alter the text widths, so the minimum width is measured again.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitUnit();
}

void QEditBox::setText(const QString& minutes)
{
    const RetentionRules::Value value = RetentionRules::fromMinutes(minutes.toLongLong());
    // The number goes in before the unit, so that the lengthChange() set off by the new unit caps
    // this number and not the previous one.
    m_number->setText(QString::number(value.number));
    if (m_unit->currentIndex() != value.unit)
        m_unit->setCurrentIndex(value.unit);
    else if (value.number > RetentionRules::maximum(value.unit))
        lengthChange(value.unit);
}

QString QEditBox::text() const
{
    const int unit = m_unit->currentIndex();
    return QString::number(RetentionRules::toMinutes(m_number->text().toLongLong(), unit));
}

void QEditBox::textCheck()
{
    // An empty or unreadable field reads as 0 and so becomes 1 as well.
    if (m_number->text().toLongLong() <= 0)
        m_number->setText(QStringLiteral("1"));
}

void QEditBox::textCheck(const QString&)
{
    textCheck();
}

void QEditBox::lengthChange(int unitIndex)
{
    // A combo box reports -1 when it has no current item, and there is no range for that.
    if (unitIndex < 0)
        return;
    m_validator->setRange(1, RetentionRules::maximum(unitIndex));
    const qint64 number = RetentionRules::toMinutes(m_number->text().toLongLong(), unitIndex)
                          / RetentionRules::factor(unitIndex);
    // Only the upper end is corrected here; a number below 1 is left to textCheck().
    if (number > RetentionRules::maximum(unitIndex))
        m_number->setText(QString::number(RetentionRules::maximum(unitIndex)));
}
