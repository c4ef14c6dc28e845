/*
 * Loads one compiled translation, installs it on the application, then builds library widgets and
 * compares the texts they show. The translator goes in before any widget is constructed, because a
 * text fetched with tr() in a constructor does not change by itself later. The Chinese test goes
 * through calendars, a tool box and tabs, while the English one samples two widgets. Both find the
 * translations through the TRELLIS_QM_DIR environment variable.
 */
#include "calendar.h"
#include "calendarpicker.h"
#include "tabwidget.h"
#include "toolbox.h"
#include "twocalendarpicker.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

// The library's compiled translations reach its widgets.
class TestTrellisTranslations : public QObject
{
    Q_OBJECT

private slots:
    void chineseReachesTheWidgets();
    void englishKeepsTheSourceTexts();

private:
    static QString qm(const char* lang)
    {
        // For "zh_CN" this gives the folder followed by "/trellis_zh_CN.qm". With the variable
        // unset the path starts at the root, and load() fails unless a file lies there.
        return qEnvironmentVariable("TRELLIS_QM_DIR") + QStringLiteral("/trellis_%1.qm").arg(QLatin1String(lang));
    }
    static QStringList labels(QWidget& w)
    {
        // findChildren() searches the whole tree below the widget, so labels inside nested
        // containers are found too. Callers only ask whether a text is contained, so the order
        // does not matter.
        QStringList texts;
        for (QLabel* l : w.findChildren<QLabel*>())
            texts << l->text();
        return texts;
    }
};

void TestTrellisTranslations::chineseReachesTheWidgets()
{
    QTranslator translator;
    QVERIFY2(translator.load(qm("zh_CN")), qPrintable(qm("zh_CN")));
    QCoreApplication::installTranslator(&translator);

    Calendar calendar(false, nullptr);
    QDateTime dt(QDate(2023, 5, 10), QTime(9, 0));
    QVERIFY(calendar.SetCurSelDateTime(dt));
    QCOMPARE(calendar.findChild<QPushButton*>(QStringLiteral("viewSwitchBtn"))->text(),
             QStringLiteral("2023年5月"));
    auto* months = calendar.findChild<QTableWidget*>(QStringLiteral("monthTableWidget"));
    // January is at (0, 0) and a row holds four months, so this cell is 2 * 4 + 3 = 11 counted
    // from zero: December.
    QCOMPARE(months->item(2, 3)->text(), QStringLiteral("12月"));
    auto* days = calendar.findChild<QTableWidget*>(QStringLiteral("dayTableWidget"));
    // The week starts on Sunday in column 0 and ends on Saturday in column 6.
    QCOMPARE(days->horizontalHeaderItem(0)->text(), QStringLiteral("日"));
    QCOMPARE(days->horizontalHeaderItem(6)->text(), QStringLiteral("六"));

    CalendarPicker picker(nullptr);
    QVERIFY(labels(picker).contains(QStringLiteral("跳转")));
    TwoCalendarPicker two(nullptr);
    QVERIFY(labels(two).contains(QStringLiteral("开始时间")));
    QVERIFY(labels(two).contains(QStringLiteral("结束时间")));

    ToolBox box;
    box.addItem(QStringLiteral("x"), new QLabel, ToolBoxItemHeadSearchButton);
    QVERIFY(labels(box).contains(QStringLiteral("搜索")));

    TabWidget tabs;
    tabs.addTab(new QLabel, QStringLiteral("x"));
    QCOMPARE(tabs.findChild<QPushButton*>(QStringLiteral("addNewTabBtn"))->toolTip(), QStringLiteral("新建标签页"));
    QCOMPARE(tabs.findChild<QPushButton*>(QStringLiteral("closeTabBtn"))->toolTip(), QStringLiteral("关闭标签页"));
    QCOMPARE(tabs.findChild<QPushButton*>(QStringLiteral("independentBtn"))->toolTip(), QStringLiteral("独立窗口"));

    // If a check above returns early, the translator's destructor takes it off the application
    // instead.
    QCoreApplication::removeTranslator(&translator);
}

void TestTrellisTranslations::englishKeepsTheSourceTexts()
{
    QTranslator translator;
    QVERIFY(translator.load(qm("en_US")));
    QCoreApplication::installTranslator(&translator);
    Calendar calendar(false, nullptr);
    auto* months = calendar.findChild<QTableWidget*>(QStringLiteral("monthTableWidget"));
    QCOMPARE(months->item(0, 0)->text(), QStringLiteral("Jan"));
    TwoCalendarPicker two(nullptr);
    QVERIFY(labels(two).contains(QStringLiteral("Start time")));
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestTrellisTranslations)
#include "tst_trellistranslations.moc"
