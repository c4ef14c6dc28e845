#ifndef LANGUAGEGUARD_H
#define LANGUAGEGUARD_H

#include <QString>
#include <QStringList>
#include <QTranslator>

#include <memory>
#include <vector>

// Installs a program's compiled texts for one language while it lives, the way
// start-up does. Each base name is a path prefix the language completes:
// "<bin>/translation/Management/m_" loads ".../m_de_DE.qm" for "de_DE"
// (a file named only by the language's first part, "qtbase_de.qm", is taken
// when the full name is missing). "en_US" is the source language and
// installs nothing. Build windows after the guard: only they pick its texts.
class LanguageGuard
{
public:
    LanguageGuard(const QString& language, const QStringList& qmBaseNames);
    ~LanguageGuard();
    LanguageGuard(const LanguageGuard&) = delete;
    LanguageGuard& operator=(const LanguageGuard&) = delete;

    // False when any file failed to load; error() names them.
    bool ok() const;
    QString error() const;

private:
    std::vector<std::unique_ptr<QTranslator>> m_installed;
    QStringList m_missing;
};

#endif
