#ifndef WIDGETTESTING_H
#define WIDGETTESTING_H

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

// Saves a grab of the widget beside the test program, for looking at.
inline bool saveScreenshot(QWidget& w, const QString& name)
{
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots");
    if (!QDir().mkpath(dir))
        return false;
    const QImage image = w.grab().toImage();
    const QString file = dir + QLatin1Char('/') + name + QStringLiteral(".png");
    return !image.isNull() && image.save(file) && QImage(file).size() == image.size();
}

inline bool showAndWait(QWidget& w)
{
    w.show();
    return QTest::qWaitForWindowExposed(&w);
}

} // namespace WidgetTesting

#endif
