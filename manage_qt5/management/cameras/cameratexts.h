// Texts the camera tables share: record modes, streams, retention.
#ifndef CAMERATEXTS_H
#define CAMERATEXTS_H

#include <QCoreApplication>
#include <QStringList>

class QComboBox;

class CameraTexts
{
    Q_DECLARE_TR_FUNCTIONS(CameraTexts)

public:
    // Index = the storage row's recordMode.
    static QStringList recordModes();
    static bool isConditional(const QString& modeText);
    // Index = the storage row's streamIndex; any other value shows "Third stream".
    static QStringList streams();
    static QString stream(int index);
    // The minutes as a count of the largest unit that divides them, in the
    // unit's plural form ("25 Hour(s)" for 1500, German "25 Stunden").
    static QString retention(qint64 minutes);
    // The minutes of such a text; an unknown unit counts as minutes.
    static qint64 retentionMinutes(const QString& text);
    // The unit names as they read after the number (index = RetentionRules::Unit).
    static QStringList units(qint64 number);
    // Names a unit box's items for the number before it, without telling its listeners.
    static void nameUnits(QComboBox* box, qint64 number);

private:
    static int pluralCount(qint64 number);
};

#endif
