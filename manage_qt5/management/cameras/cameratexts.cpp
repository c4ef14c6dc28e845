/*
 * Turns record modes, streams and retention times into translated words, and turns a retention
 * text back into minutes. Reading back works by rebuilding texts with retention() and comparing,
 * so the text must have been made under the language now in use. Counts go through pluralCount()
 * before they choose a plural form.
 */
#include "cameratexts.h"

#include "retentionrules.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <limits>

QStringList CameraTexts::recordModes()
{
    return { tr("Always"), tr("Never"), tr("Motion detection"), tr("Timer recording") };
}

bool CameraTexts::isConditional(const QString& modeText)
{
    const QStringList modes = recordModes();
    return modeText == modes.at(2) || modeText == modes.at(3);
}

QStringList CameraTexts::streams()
{
    return { tr("Main stream"), tr("Sub stream"), tr("Third stream") };
}

QString CameraTexts::stream(int index)
{
    // Every index but 0 and 1, a negative one too, becomes 2, so at() stays within the list.
    return streams().at(index == 0 || index == 1 ? index : 2);
}

QStringList CameraTexts::units(qint64 number)
{
    const int n = pluralCount(qAbs(number));
    return { tr("Day(s)", nullptr, n), tr("Hour(s)", nullptr, n), tr("Minute(s)", nullptr, n) };
}

void CameraTexts::nameUnits(QComboBox* box, qint64 number)
{
    // Renaming the current item would otherwise emit currentTextChanged, which QEditBox passes on
    // as an edit.
    const QSignalBlocker quiet(box);
    const QStringList names = units(number);
    for (int i = 0; i < names.size() && i < box->count(); ++i)
        box->setItemText(i, names.at(i));
}

QString CameraTexts::retention(qint64 minutes)
{
    const RetentionRules::Value value = RetentionRules::fromMinutes(minutes);
    // The translation system counts from 0; a negative stored value still shows its sign.
    const int n = pluralCount(qAbs(value.number));
    QString text;
    switch (value.unit) {
    case RetentionRules::Day:
        text = tr("%n Day(s)", nullptr, n);
        break;
    case RetentionRules::Hour:
        text = tr("%n Hour(s)", nullptr, n);
        break;
    default:
        text = tr("%n Minute(s)", nullptr, n);
        break;
    }
    // The text was built from the count without its sign: for -3 days "3 Day(s)" becomes "-3
    // Day(s)".
    if (value.number < 0) {
        const QString count = QString::number(n);
        text.replace(text.indexOf(count), count.size(), QString::number(value.number));
    }
    return text;
}

qint64 CameraTexts::retentionMinutes(const QString& text)
{
    // The unit's name depends on the number, so compare whole texts.
    const int blank = text.indexOf(QLatin1Char(' '));
    // Without a blank, left(-1) takes the whole text; what is not a number reads as 0.
    const qint64 number = text.left(blank).toLongLong();
    // For "25 Hour(s)" the day attempt gives a text in days and fails, then the hour attempt gives
    // 1500, whose text matches.
    for (int unit : { RetentionRules::Day, RetentionRules::Hour, RetentionRules::Minute }) {
        const qint64 minutes = RetentionRules::toMinutes(number, unit);
        if (retention(minutes) == text)
            return minutes;
    }
    return number;
}

int CameraTexts::pluralCount(qint64 number)
{
    // tr() takes an int, so a larger count is held at the largest int instead of wrapping.
    return int(qBound<qint64>(0, number, std::numeric_limits<int>::max()));
}
