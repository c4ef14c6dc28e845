// The management program's start-up, from the application object to the end
// of the event loop, and the steps it is made of.
#ifndef STARTUP_H
#define STARTUP_H

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

class QLocale;
class QSettings;
class QTranslator;
class VacApplication;

namespace Startup {

// The exit code with which the event loop asks for a fresh copy.
constexpr int restartExitCode = 773;

// Everything after the application object: logging, settings, language,
// single instance, services, client SDK, database, login, main window and
// event loop. arguments: the command line, the program's name first.
// Returns the program's exit code.
int run(VacApplication& app, const QStringList& arguments);

// True when some argument is exactly "Restart".
bool restartRequested(const QStringList& arguments);

// "Language/Language"; an empty value, or one that is no language code,
// becomes the system locale's language and is written back.
QString interfaceLanguage(QSettings& settings);

// A code the language dialog offers, or a plain locale name (de, de_DE):
// nothing that could lead a translation file's path out of its folder.
bool isLanguageCode(const QString& language);

// The locale's name (de_DE); a locale without a language ("C", "POSIX")
// counts as en_US, so some language is always chosen.
QString localeLanguage(const QLocale& locale);

// The qt, m, o and vw translation files of the language below programDir.
QStringList translationFiles(const QString& programDir, const QString& language);

// Loads the four files into the four translators and installs them in that
// order, so the last is consulted first; the first only when it loaded.
// Returns which loaded.
QVector<bool> installTranslators(std::array<QTranslator, 4>& translators, const QStringList& files);

// After the event loop: for the restart code, frees the single-instance name
// and starts program detached with "Restart", then 0 (or -1 when it could
// not be started); any other code is returned as it is.
int afterEventLoop(int exitCode, VacApplication& app, const QString& program);

} // namespace Startup

#endif
