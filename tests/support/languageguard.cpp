#include "languageguard.h"

#include <QCoreApplication>
#include <QFileInfo>

LanguageGuard::LanguageGuard(const QString& language, const QStringList& qmBaseNames)
{
    if (language == QLatin1String("en_US"))
        return;
    for (const QString& base : qmBaseNames) {
        const QFileInfo file(base + language);
        auto translator = std::make_unique<QTranslator>();
        // load(name, folder) falls back from "x_de_DE" to "x_de"; the name must
        // keep its own prefix, so the folder is passed apart.
        if (!translator->load(file.fileName(), file.absolutePath())) {
            m_missing << file.filePath() + QStringLiteral(".qm");
            continue;
        }
        QCoreApplication::installTranslator(translator.get());
        m_installed.push_back(std::move(translator));
    }
}

LanguageGuard::~LanguageGuard()
{
    for (const auto& translator : m_installed)
        QCoreApplication::removeTranslator(translator.get());
}

bool LanguageGuard::ok() const
{
    return m_missing.isEmpty();
}

QString LanguageGuard::error() const
{
    return m_missing.isEmpty() ? QString() : QStringLiteral("not loaded: ") + m_missing.join(QStringLiteral(", "));
}
