#ifndef WIDGETTESTING_H
#define WIDGETTESTING_H

#include "layoutpicture.h"

#include <QDir>
#include <QTableWidget>
#include <QtTest>

// Small shared steps of the tests of the library's smaller widgets.
namespace WidgetTesting {

// Clicks a table cell as a user would, on the table's viewport.
inline void clickCell(QTableWidget* table, int row, int column)
{
    const QRect r = table->visualRect(table->model()->index(row, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

// Checks the shown widget's layout (no text cut, nothing covered or out of
// place) and leaves its picture for looking at (see LayoutPicture): what is
// wrong, empty when nothing is.
inline QString saveScreenshot(QWidget& w, const QString& name, const QString& language = QStringLiteral("en_US"))
{
    return LayoutPicture::checkAndSave(&w, name, language);
}

// A "language" column with a row for each language the client carries.
inline void addClientLanguages()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en_US") << QStringLiteral("en_US");
    QTest::newRow("zh_CN") << QStringLiteral("zh_CN");
}

// The library's compiled texts of a language, as the client installs them.
inline QStringList translationBases()
{
    return {qEnvironmentVariable("TRELLIS_QM_DIR") + QStringLiteral("/trellis_")};
}

inline bool showAndWait(QWidget& w)
{
    w.show();
    return QTest::qWaitForWindowExposed(&w);
}

} // namespace WidgetTesting

#endif
