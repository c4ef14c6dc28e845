#include "schedulenamerules.h"

namespace {

// The source texts and their translations as the program ships them; a
// schedule of such a name would stand in a list beside the command itself,
// whichever language the user runs.
const char* const kCommandWords[] = {
    "Edit",       // camera tables
    "Bearbeiten",
    "\xE7\xBC\x96\xE8\xBE\x91",
    "Add new...", // schedule dialog
    "Neu hinzuf\xC3\xBCgen...",
    "\xE6\x96\xB0\xE5\xA2\x9E...",
};

} // namespace

QStringList ScheduleNameRules::commandWords()
{
    QStringList words;
    for (const char* word : kCommandWords)
        words << QString::fromUtf8(word);
    // A language installed beside the shipped ones names its command too.
    const QString shown = QCoreApplication::translate("CTimetable", "Add new...");
    if (!words.contains(shown))
        words << shown;
    return words;
}

QString ScheduleNameRules::refusal(const QString& name)
{
    if (name.trimmed() != name)
        return tr("A schedule name cannot begin or end with a space.");
    if (commandWords().contains(name))
        return tr("\"%1\" is a command of the schedule lists and cannot be a schedule name.").arg(name);
    return QString();
}
