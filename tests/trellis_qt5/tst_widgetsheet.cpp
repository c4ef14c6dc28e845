// One picture of the control buttons, sliders, lamp and small widgets, in
// the "screens" folder beside the test programs, for a person to look at.
#include "alarmflashwidget.h"
#include "flexibleslider.h"
#include "indicatorlabel.h"
#include "mainwindowbase.h"
#include "myitemdelegate.h"
#include "myslider.h"
#include "ringcontrolbutton.h"
#include "textprogressbar.h"
#include "treeviewcombobox.h"
#include "zoombutton.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

// Lays out the widgets in one window, brings some of them into a visible state by hand, and saves
// a grab of the window. The few checks make sure that the picture shows the intended state before
// it is written.
class TestWidgetSheet : public QObject
{
    Q_OBJECT
private slots:
    void sheet();
};

void TestWidgetSheet::sheet()
{
    MainWindowBase sheet;
    // The second rule matches by object name, so it colours just the labels that the add helper
    // names "caption".
    sheet.setStyleSheet(QStringLiteral("MainWindowBase{background: rgb(45, 48, 52);} QLabel#caption{color: white;}"));
    auto* grid = new QGridLayout(&sheet);
    int row = 0;
    // Captures row by reference, so each call fills the next grid row and the order of calls is
    // the order in the picture. AlignLeft keeps a widget at its own width instead of stretching it
    // across the column.
    auto add = [&](const QString& name, QWidget* widget) {
        auto* caption = new QLabel(name, &sheet);
        caption->setObjectName(QStringLiteral("caption"));
        grid->addWidget(caption, row, 0);
        grid->addWidget(widget, row, 1, Qt::AlignLeft);
        ++row;
    };

    auto* ring9 = new RingControlButton(&sheet);
    ring9->createButtons(9, 3, 10, 0, 50, 25);
    ring9->createMask();
    add(QStringLiteral("RingControlButton (9, upper right lit)"), ring9);
    auto* ring5 = new RingControlButton(&sheet);
    ring5->createButtons(5, 3, 8, 2, 40, 20);
    add(QStringLiteral("RingControlButton (5)"), ring5);

    auto* zoom = new ZoomButton(QStringLiteral("Zoom"), true, QString(), QString(), &sheet);
    zoom->setFixedWidth(120);
    add(QStringLiteral("ZoomButton"), zoom);

    auto* flexible = new FlexibleSlider(Qt::Horizontal, &sheet);
    flexible->setFixedWidth(200);
    add(QStringLiteral("FlexibleSlider"), flexible);
    auto* stepping = new MySlider(Qt::Horizontal, &sheet);
    stepping->setRange(0, 10);
    stepping->setValue(3);
    stepping->setFixedWidth(200);
    add(QStringLiteral("MySlider"), stepping);

    auto* indicators = new QWidget(&sheet);
    auto* row4 = new QHBoxLayout(indicators);
    // The numbers 0 to 3 are cast to directions; the caption below lists them in the same order.
    for (int d = 0; d < 4; ++d)
        row4->addWidget(new IndicatorLabel(IndicatorLabel::IndicatorDirection(d), indicators));
    add(QStringLiteral("IndicatorLabel up, down, left, right"), indicators);

    auto* lamp = new AlarmFlashWidget(&sheet);
    lamp->setFixedSize(24, 24);
    add(QStringLiteral("AlarmFlashWidget (lit)"), lamp);

    // setModel() does not take the model over, so it must live as long as the views are used. Both
    // the list and the combo box show this one model.
    QStandardItemModel model;
    auto* group = new QStandardItem(QStringLiteral("Hall"));
    group->appendRow(new QStandardItem(QStringLiteral("Door")));
    model.appendRow(group);
    model.appendRow(new QStandardItem(QStringLiteral("Yard")));
    auto* list = new QListView(&sheet);
    auto* delegate = new MyItemDelegate(list);
    list->setItemDelegate(delegate);
    list->setModel(&model);
    list->setFixedSize(200, 100);
    add(QStringLiteral("MyItemDelegate"), list);

    auto* bar = new TextProgressBar(&sheet);
    bar->setTextVisible(false);
    bar->setValue(40);
    bar->setMyText(QStringLiteral("Exporting 4 of 10"));
    bar->setFixedWidth(200);
    add(QStringLiteral("TextProgressBar"), bar);

    auto* combo = new TreeViewComboBox(&sheet);
    combo->setModel(&model);
    combo->setView(new QTreeView(combo));
    // The inner index is the first top-level row, "Hall", and the outer one its first child,
    // "Door". The text check further down relies on this choice.
    combo->setTreeViewCurrentIndex(model.index(0, 0, model.index(0, 0)));
    combo->setFixedWidth(200);
    add(QStringLiteral("TreeViewComboBox (nested item chosen)"), combo);

    sheet.show();
    // Showing the window also runs its layout, so the positions used from here on are final.
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    // Light one arc and the lamp, as a user would see them.
    const QPoint upperRight(50 + 27, 50 - 27);
    // The point (77, 23) lies 27 right of and 27 above (50, 50), about 38 pixels away, which is
    // between the 25 and 50 passed to createButtons(). Sending the event directly keeps the result
    // independent of where the real mouse pointer is.
    QMouseEvent move(QEvent::MouseMove, upperRight, ring9->mapToGlobal(upperRight), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(ring9, &move);
    QCOMPARE(ring9->hoveredButton(), 1);
    // Calls the slot by name instead of waiting for a timer. The loop stops at the first lit
    // state, since a further call may change it again, and gives up after 20 tries so that a lamp
    // that stays dark fails the next check.
    for (int i = 0; i < 20 && !lamp->isLit(); ++i)
        QMetaObject::invokeMethod(lamp, "onTimer", Qt::DirectConnection);
    QVERIFY(lamp->isLit());
    QCOMPARE(combo->currentText(), QStringLiteral("Door"));
    QTest::qWait(50);

    const QImage image = sheet.grab().toImage();
    // The lamp lies directly on the sheet, so its geometry is already in the coordinates of the
    // grabbed picture.
    QCOMPARE(image.pixelColor(lamp->geometry().center()), QColor(255, 0, 0));
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/screens");
    // mkpath() also succeeds when the folder exists, so the test can be run again; save() then
    // replaces the earlier picture.
    QVERIFY(QDir().mkpath(dir));
    QVERIFY(image.save(dir + QStringLiteral("/trellis-widgets.png")));
}

QTEST_MAIN(TestWidgetSheet)
#include "tst_widgetsheet.moc"
