#include "cameratexts.h"

#include "retentionrules.h"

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
    return streams().at(index == 0 || index == 1 ? index : 2);
}

QStringList CameraTexts::units()
{
    return { tr("Day"), tr("Hour"), tr("Minute") };
}

QString CameraTexts::retention(qint64 minutes)
{
    const RetentionRules::Value value = RetentionRules::fromMinutes(minutes);
    return QStringLiteral("%1 %2").arg(value.number).arg(units().at(value.unit));
}

qint64 CameraTexts::retentionMinutes(const QString& text)
{
    const int blank = text.indexOf(QLatin1Char(' '));
    const qint64 number = text.left(blank).toLongLong();
    const int unit = blank < 0 ? -1 : units().indexOf(text.mid(blank + 1));
    return unit < 0 ? number : RetentionRules::toMinutes(number, unit);
}
