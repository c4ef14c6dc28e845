// Texts the camera tables share: record modes, streams, retention.
#ifndef CAMERATEXTS_H
#define CAMERATEXTS_H

#include <QCoreApplication>
#include <QStringList>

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
    // "%1 %2": the minutes in the largest unit that divides them ("25 Hour" for 1500).
    static QString retention(qint64 minutes);
    // The minutes of such a text; an unknown unit counts as minutes.
    static qint64 retentionMinutes(const QString& text);
    static QStringList units();
};

#endif
