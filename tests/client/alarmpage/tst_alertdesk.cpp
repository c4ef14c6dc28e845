#include "alarmdatamanager.h"
#include "alarmmodel.h"
#include "alarmprocesswidget.h"
#include "alertdesk.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

#include <cstring>

namespace {

QStringList g_debugLines;
QtMessageHandler g_previous = nullptr;

void keepDebug(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtDebugMsg && text.startsWith("addAlarm()"))
        g_debugLines << text;
    else if (g_previous)
        g_previous(type, context, text);
}

__tagZkAlarmData alarm(int id, int type = 1)
{
    __tagZkAlarmData a;
    std::memset(&a, 0, sizeof a);
    a.id = id;
    a.alarmType = type;
    const QByteArray guid = QString("GUID-%1").arg(id).toLatin1();
    std::memcpy(a.guid, guid.constData(), size_t(guid.size()));
    return a;
}

} // namespace

class TestAlertdesk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void storeKeepsTheNewest200InOrder();
    void nullAlarmDoesNothing();
    void guidIsReadWithinItsField();
    void releaseTwiceIsHarmless();
    void modelHeadersAndRows();
    void modelForgetsAStoreThatIsGone();
    void pageRefreshesOnlyWhenShown();
    void pageLayout();
    void processPanelStartsCollapsed();
};

void TestAlertdesk::initTestCase()
{
    g_previous = qInstallMessageHandler(keepDebug);
}

void TestAlertdesk::cleanupTestCase()
{
    qInstallMessageHandler(g_previous);
}

void TestAlertdesk::init()
{
    g_debugLines.clear();
}

void TestAlertdesk::cleanup()
{
    AlarmDataManager::ReleaseInstance();
}

void TestAlertdesk::storeKeepsTheNewest200InOrder()
{
    AlarmDataManager* store = AlarmDataManager::instance();
    QSignalSpy changed(store, &AlarmDataManager::alarmDataChanged);
    for (int i = 1; i <= 200; ++i) {
        const auto a = alarm(i);
        store->addAlarm(&a);
    }
    QCOMPARE(store->count(), 200);
    QCOMPARE(store->alarmDatas()->size(), 200);
    const auto last = alarm(201, 3);
    store->addAlarm(&last);
    QCOMPARE(changed.count(), 201);
    QCOMPARE(store->count(), 200);
    QCOMPARE(g_debugLines.last(), QString("addAlarm(),size:200,guid:GUID-201,type:3"));
    QCOMPARE(g_debugLines.first(), QString("addAlarm(),size:0,guid:GUID-1,type:1"));
    // The vector the page reads follows the list: oldest dropped, arrival order.
    const QVector<__tagZkAlarmData>& shown = *store->alarmDatas();
    QCOMPARE(shown.size(), 200);
    QCOMPARE(shown.first().id, 2);
    QCOMPARE(shown.last().id, 201);
    for (int i = 1; i < shown.size(); ++i)
        QCOMPARE(shown.at(i).id, shown.at(i - 1).id + 1);
    QCOMPARE(std::memcmp(&shown.last(), &last, sizeof last), 0);
}

void TestAlertdesk::nullAlarmDoesNothing()
{
    AlarmDataManager* store = AlarmDataManager::instance();
    QSignalSpy changed(store, &AlarmDataManager::alarmDataChanged);
    store->addAlarm(nullptr);
    QCOMPARE(changed.count(), 0);
    QVERIFY(g_debugLines.isEmpty());
    QCOMPARE(store->count(), 0);
}

void TestAlertdesk::guidIsReadWithinItsField()
{
    auto a = alarm(1);
    std::memset(a.guid, 'G', sizeof a.guid); // no terminator in the field
    std::memcpy(a.deviceName, "NEXT", 5);
    AlarmDataManager::instance()->addAlarm(&a);
    QCOMPARE(g_debugLines.size(), 1);
    QCOMPARE(g_debugLines.first(), QString("addAlarm(),size:0,guid:%1,type:1").arg(QString(48, 'G')));
}

void TestAlertdesk::releaseTwiceIsHarmless()
{
    const auto a = alarm(1);
    AlarmDataManager::instance()->addAlarm(&a);
    AlarmDataManager::ReleaseInstance();
    AlarmDataManager::ReleaseInstance();
    QCOMPARE(AlarmDataManager::instance()->count(), 0);
    QVERIFY(AlarmDataManager::instance()->alarmDatas()->isEmpty());
}

void TestAlertdesk::modelHeadersAndRows()
{
    AlarmModel model;
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 6);
    const QStringList titles{"ID", "Processing Status", "Alarm Type", "Alarm Time", "Device", "Channel"};
    for (int c = 0; c < 6; ++c) {
        QCOMPARE(model.headerData(c, Qt::Horizontal).toString(), titles.at(c));
        QCOMPARE(model.headerData(c, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 132);
        QCOMPARE(model.headerData(c, Qt::Horizontal, Qt::SizeHintRole).toSize(), QSize(150, 30));
        QVERIFY(!model.headerData(c, Qt::Horizontal, Qt::ToolTipRole).isValid());
    }
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model.headerData(6, Qt::Horizontal).isValid());

    QVector<__tagZkAlarmData> alarms{alarm(7, 2)};
    std::memcpy(alarms[0].deviceName, "Gate", 5);
    std::memset(alarms[0].channelName, 'C', sizeof alarms[0].channelName); // unterminated
    model.setAlarmData(nullptr); // ignored
    QCOMPARE(model.rowCount(), 0);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    model.setAlarmData(&alarms);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.data(model.index(0, 0)).toInt(), 7);
    QCOMPARE(model.data(model.index(0, 2)).toString(), QString("Video loss"));
    QCOMPARE(model.data(model.index(0, 4)).toString(), QString("Gate"));
    QCOMPARE(model.data(model.index(0, 5)).toString(), QString(64, 'C'));
    QCOMPARE(model.flags(model.index(0, 1)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QVERIFY(!model.setData(model.index(0, 0), 1));
}

void TestAlertdesk::modelForgetsAStoreThatIsGone()
{
    Alertdesk page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const auto a = alarm(1);
    AlarmDataManager::instance()->addAlarm(&a);
    QCOMPARE(page.model()->rowCount(), 1);
    AlarmDataManager::ReleaseInstance();
    QCOMPARE(page.model()->rowCount(), 0);
    QVERIFY(!page.model()->data(page.model()->index(0, 0)).isValid());
}

void TestAlertdesk::pageRefreshesOnlyWhenShown()
{
    Alertdesk page;
    QSignalSpy reset(page.model(), &QAbstractItemModel::modelReset);
    const auto first = alarm(1);
    AlarmDataManager::instance()->addAlarm(&first);
    QCOMPARE(reset.count(), 0); // hidden: the model is left alone
    QCOMPARE(page.model()->rowCount(), 0);

    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    const int afterShow = reset.count();
    const auto second = alarm(2);
    AlarmDataManager::instance()->addAlarm(&second);
    QCOMPARE(reset.count(), afterShow + 1);
    QCOMPARE(page.model()->rowCount(), 2);

    page.hide();
    const auto third = alarm(3);
    AlarmDataManager::instance()->addAlarm(&third);
    QCOMPARE(reset.count(), afterShow + 1);
}

void TestAlertdesk::pageLayout()
{
    Alertdesk page;
    QCOMPARE(page.palette().color(QPalette::Window), QColor(30, 30, 30));
    QVERIFY(page.autoFillBackground());
    QStringList boxes;
    for (QCheckBox* box : page.findChildren<QCheckBox*>())
        boxes << box->text();
    QCOMPARE(boxes, (QStringList{"Show Linkage Window", "Show Suspension Window", "Pause Refreshing"}));
    // The two counters show their images, cut to 58 x 23.
    int counters = 0;
    for (QLabel* label : page.findChildren<QLabel*>()) {
        const QPixmap pixmap = label->pixmap(Qt::ReturnByValue);
        if (label->size() == QSize(58, 23) && !pixmap.isNull()) {
            QCOMPARE(pixmap.size(), QSize(58, 23));
            ++counters;
        }
    }
    QCOMPARE(counters, 2);
    QCOMPARE(page.table()->model(), static_cast<QAbstractItemModel*>(page.model()));
    for (const char* image : {":/Resources/Unsettled.png", ":/Resources/Settled.png", ":/Resources/down-arrow.png",
                              ":/Resources/down-arrow_hover.png", ":/Resources/up-arrow.png", ":/Resources/up-arrow_hover.png"})
        QVERIFY2(!QPixmap(image).isNull(), image);
}

void TestAlertdesk::processPanelStartsCollapsed()
{
    Alertdesk page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    AlarmProcessWidget* panel = page.processWidget();
    QPushButton* collapse = panel->collapseButton();
    QVERIFY(collapse->isChecked());
    QVERIFY(!panel->content()->isVisible());
    QCOMPARE(collapse->toolTip(), QString("Expand"));
    QCOMPARE(collapse->size(), QSize(24, 13));
    QTest::mouseClick(collapse, Qt::LeftButton);
    QVERIFY(!collapse->isChecked());
    QVERIFY(panel->content()->isVisible());
    QCOMPARE(collapse->toolTip(), QString("Callapse"));
    QStringList buttons;
    for (QPushButton* b : panel->content()->findChildren<QPushButton*>()) {
        QCOMPARE(b->objectName(), QString("normalBtn"));
        QCOMPARE(b->size(), QSize(50, 22));
        buttons << b->text();
    }
    QCOMPARE(buttons, (QStringList{"OK", "Reset"}));
}

QTEST_MAIN(TestAlertdesk)
#include "tst_alertdesk.moc"
