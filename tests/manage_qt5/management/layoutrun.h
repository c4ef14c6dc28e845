// What the layout tests of the program's windows share: the shipped
// languages, and one walk through windows in one language that installs the
// program's texts, closes and counts message boxes nobody expects, and
// gathers each window's faults while writing its picture.
#ifndef LAYOUTRUN_H
#define LAYOUTRUN_H

#include "languageguard.h"
#include "layoutpicture.h"
#include "modalanswerer.h"

#include <QCoreApplication>
#include <QStringList>
#include <QWidget>
#include <QtTest>

namespace LayoutRun {

inline QStringList languages()
{
    return { QStringLiteral("en_US"), QStringLiteral("de_DE"), QStringLiteral("zh_CN") };
}

// The rows "<language> <window>" with the columns "language" and "window".
inline void addRows(const QStringList& windows)
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    for (const QString& language : languages()) {
        for (const QString& window : windows)
            QTest::newRow(qPrintable(language + QLatin1Char(' ') + window)) << language << window;
    }
}

// The program's own texts, its preview's and Qt's, as start-up loads them.
inline QStringList programTexts()
{
    const QString folder = qEnvironmentVariable("ORVEL_BIN_DIR", QCoreApplication::applicationDirPath())
                           + QStringLiteral("/translation/Management/");
    return { folder + QStringLiteral("m_"), folder + QStringLiteral("vw_"), folder + QStringLiteral("qt_") };
}

class Walk
{
public:
    explicit Walk(const QString& language)
        : m_texts(language, programTexts())
        , m_boxes(ModalAnswerer::CloseUnexpected)
        , m_language(language)
    {
    }

    QString language() const { return m_language; }
    // Windows of this class the walk opens itself: not unexpected.
    void expect(const QString& className) { m_boxes.ignore(className); }
    bool textsLoaded() const { return m_texts.ok(); }
    QString textsError() const { return m_texts.error(); }

    // Shows a window as the user opens it, then checks it.
    void check(QWidget* window, const QString& name)
    {
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            m_faults << name + QStringLiteral(" [") + m_language + QStringLiteral("]: not shown");
        QTest::qWait(20);
        checkShown(window, name);
    }

    // Checks a shown widget, a window or a page inside one.
    void checkShown(QWidget* widget, const QString& name)
    {
        const QString faults = LayoutPicture::checkAndSave(widget, name, m_language);
        if (!faults.isEmpty())
            m_faults << faults;
    }

    // Every fault found so far, a message box nobody expected among them.
    QStringList faults() const
    {
        QStringList out = m_faults;
        for (const ModalAnswerer::Seen& box : m_boxes.seen())
            out << QStringLiteral("unexpected window \"%1\": %2").arg(box.title, box.text);
        return out;
    }

private:
    LanguageGuard m_texts;
    ModalAnswerer m_boxes;
    QString m_language;
    QStringList m_faults;
};

} // namespace LayoutRun

#endif
