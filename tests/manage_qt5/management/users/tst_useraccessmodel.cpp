// The users page's table model and check-box delegate, without a database:
// check states, which cells toggle, the dependent view columns and the
// signals the page listens to.
#include "checkboxdelegate.h"
#include "useraccessmodel.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QtTest>

namespace {

// The tests address cells by position in this list: 0 is the name, 2 to 6 are the plain check
// columns and 7 is "Access to Cameras". Moving a title shifts every column number below.
const QStringList kUserHeaders { "User Name", "User Type", "Live", "Playback", "Edit Views",
                                 "Edit Shared\nViews", "Edit Private\nViews", "Access to Cameras" };
const QStringList kCameraHeaders { "Camera", "Live", "PTZ", "Manual\nRecording", "Playback", "AVI\nExport",
                                   "Subscribe\nAlarm" };

// Both names are set because the user table shows userName and the camera table shows cameraName,
// so one helper serves both modes. The flags keep their defaults, and the tests count on those
// being ticked.
std::unique_ptr<UserAccessRow> row(const QString& name)
{
    auto made = std::make_unique<UserAccessRow>();
    made->userName = name;
    made->cameraName = name;
    return made;
}

// Hands the delegate a single left-button event directly, with no view or event loop, and returns
// its answer. The default style option has an empty rectangle, so nothing here depends on where
// inside a cell the click lands.
bool release(QCheckBoxDelegate& delegate, QAbstractItemModel* model, const QModelIndex& index,
             QEvent::Type type = QEvent::MouseButtonRelease)
{
    QMouseEvent event(type, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    return delegate.editorEvent(&event, model, QStyleOptionViewItem(), index);
}

} // namespace

// QtTest runs the private slots as separate tests. Each one builds its own model, so they can run
// in any order or alone.
class UserAccessModelTest : public QObject
{
    Q_OBJECT

private slots:
    void headersAndShape();
    void userTable();
    void editViewsCarriesDependents();
    void cameraTable();
    // QtTest pairs this with delegate() by its name and runs delegate() once for each row added
    // here.
    void delegate_data();
    void delegate();
    void rowsAndReset();
};

void UserAccessModelTest::headersAndShape()
{
    QUserAccessModel model(kUserHeaders, false);
    QCOMPARE(model.columnCount(), 8);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.headerData(5, Qt::Horizontal).toString(), QStringLiteral("Edit Shared\nViews"));
    QCOMPARE(model.headerData(8, Qt::Horizontal).toString(), QString());
    QCOMPARE(model.headerData(-1, Qt::Horizontal).toString(), QString());
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
    // An empty model has no row behind this index, so the write has to be refused instead of
    // reaching for a missing row.
    QVERIFY(!model.setData(model.index(0, 2), Qt::Unchecked, Qt::CheckStateRole));
}

void UserAccessModelTest::userTable()
{
    QUserAccessModel model(kUserHeaders, false);
    auto bob = row(QStringLiteral("bob"));
    bob->userTypeText = QStringLiteral("Basic");
    bob->camerasText = QStringLiteral("All Cameras");
    // One cleared flag next to the default ones makes column 3 read unticked while column 2 reads
    // ticked, which would expose a mix-up of the two.
    bob->playback = 0;
    model.insertAccessRow(0, std::move(bob));
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("bob"));
    QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("Basic"));
    QCOMPARE(model.data(model.index(0, 7)).toString(), QStringLiteral("All Cameras"));
    QCOMPARE(model.data(model.index(0, 2), Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(model.data(model.index(0, 3), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // The name column returns an invalid variant, not Unchecked, since a valid state would make a
    // view draw a box beside the name.
    QVERIFY(!model.data(model.index(0, 0), Qt::CheckStateRole).isValid());

    QCOMPARE(model.flags(model.index(0, 0)), Qt::ItemIsEnabled);
    QCOMPARE(model.flags(model.index(0, 1)), Qt::ItemIsEnabled);
    for (int column = 2; column < 8; ++column)
        QCOMPARE(model.flags(model.index(0, column)), Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    // Locking takes away only the enabled flag. The cell stays checkable, so it can still show its
    // box.
    model.setLockedColumn(7);
    QCOMPARE(model.flags(model.index(0, 7)), Qt::ItemIsUserCheckable);

    // The spies start after the insert, so their counts cover the edits below and nothing else.
    QSignalSpy changes(&model, &QUserAccessModel::changeData);
    QSignalSpy selects(&model, &QUserAccessModel::selectAll);
    QVERIFY(model.setData(model.index(0, 3), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(int(model.accessRow(0)->playback), 1);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(selects.count(), 0);
    // Only the check-state value 2 ticks.
    QVERIFY(model.setData(model.index(0, 2), 1, Qt::CheckStateRole));
    // The value 1 is Qt::PartiallyChecked. The write is accepted, yet it stores 0 in a flag that
    // was 1.
    QCOMPARE(int(model.accessRow(0)->live), 0);
    // "Access to Cameras" takes check states only and asks the page to follow.
    QVERIFY(!model.setData(model.index(0, 7), Qt::Unchecked, Qt::EditRole));
    QVERIFY(model.setData(model.index(0, 7), Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(int(model.accessRow(0)->camerasAccess), 0);
    QCOMPARE(selects.count(), 1);
    QCOMPARE(selects.at(0).at(0).toBool(), false);
    QVERIFY(model.setData(model.index(0, 0), QStringLiteral("robert")));
    QCOMPARE(model.accessRow(0)->userName, QStringLiteral("robert"));
    // Four accepted writes make four signals: columns 3, 2, 7 and the rename in column 0. The
    // refused EditRole write adds none.
    QCOMPARE(changes.count(), 4);
}

void UserAccessModelTest::editViewsCarriesDependents()
{
    QUserAccessModel model(kUserHeaders, false);
    model.insertAccessRow(0, row(QStringLiteral("bob")));
    model.insertAccessRow(1, row(QStringLiteral("eve")));
    QVERIFY(model.setData(model.index(0, 4), Qt::Unchecked, Qt::CheckStateRole));
    // The pointer is read again after a second setData, so an edit must change the row in place
    // and not replace it.
    const UserAccessRow* bob = model.accessRow(0);
    QCOMPARE(int(bob->editViews), 0);
    QCOMPARE(int(bob->editSharedViews), 0);
    QCOMPARE(int(bob->editPrivateViews), 0);
    QVERIFY(!(model.flags(model.index(0, 5)) & Qt::ItemIsEnabled));
    QVERIFY(!(model.flags(model.index(0, 6)) & Qt::ItemIsEnabled));
    // Each row answers for itself.
    QVERIFY(model.flags(model.index(1, 5)) & Qt::ItemIsEnabled);
    QVERIFY(model.setData(model.index(0, 4), Qt::Checked, Qt::CheckStateRole));
    // Ticking Edit Views brings both dependents back from 0 to 1, and their cells become enabled
    // again.
    QCOMPARE(int(bob->editSharedViews), 1);
    QCOMPARE(int(bob->editPrivateViews), 1);
    QVERIFY(model.flags(model.index(0, 5)) & Qt::ItemIsEnabled);
}

void UserAccessModelTest::cameraTable()
{
    QUserAccessModel model(kCameraHeaders, true);
    auto front = row(QStringLiteral("Front"));
    front->ptzRight = 0;
    model.insertAccessRow(0, std::move(front));
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("Front"));
    QCOMPARE(model.data(model.index(0, 2), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // In camera mode the name column carries a check box too, for cameraAccess, so column 0 has
    // the same flags as the rights.
    for (int column = 0; column < 7; ++column)
        QCOMPARE(model.flags(model.index(0, column)), Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    QVERIFY(!model.flags(model.index(0, 7)));

    QSignalSpy changes(&model, &QUserAccessModel::changeData);
    QSignalSpy selects(&model, &QUserAccessModel::selectAll);
    // Without a role setData uses EditRole. A camera name cannot be edited here, while the user
    // table accepts a new user name.
    QVERIFY(!model.setData(model.index(0, 0), QStringLiteral("Back")));
    QCOMPARE(changes.count(), 0);
    // Each column is tied to the field it must change through a member pointer, so two swapped
    // columns fail even though both would toggle.
    struct Case { int column; unsigned char UserAccessRow::*flag; };
    const Case cases[] = { { 1, &UserAccessRow::liveRight }, { 2, &UserAccessRow::ptzRight },
                           { 3, &UserAccessRow::manualRecordRight }, { 4, &UserAccessRow::playbackRight },
                           { 5, &UserAccessRow::aviExportRight }, { 6, &UserAccessRow::subscribeAlarmRight } };
    for (const Case& c : cases) {
        // The stored value picks the direction: PTZ starts at 0 and gets ticked, the other five
        // start at 1 and get cleared.
        const unsigned char before = model.accessRow(0)->*c.flag;
        QVERIFY(model.setData(model.index(0, c.column), before ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole));
        QCOMPARE(int(model.accessRow(0)->*c.flag), before ? 0 : 1);
    }
    QCOMPARE(selects.count(), 0);
    QVERIFY(model.setData(model.index(0, 0), Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(int(model.accessRow(0)->cameraAccess), 0);
    QCOMPARE(selects.count(), 1);
    // Six rights plus the camera access box make seven. The refused rename counts for nothing, and
    // only column 0 asked for selectAll.
    QCOMPARE(changes.count(), 7);
}

// The bounds are exclusive: 1 and 8 leave columns 2 to 7, and -1 and 7 leave 0 to 6. A blocked
// column of 7 drops that one as well, while -1 matches no column. With Edit Views off, 5 and 6
// drop out through the model's flags.
void UserAccessModelTest::delegate_data()
{
    QTest::addColumn<bool>("cameraMode");
    QTest::addColumn<int>("lower");
    QTest::addColumn<int>("upper");
    QTest::addColumn<int>("blocked");
    QTest::addColumn<bool>("editViewsOn");
    QTest::addColumn<QList<int>>("toggling");
    QTest::newRow("user table, all users") << false << 1 << 8 << 7 << true << QList<int> { 2, 3, 4, 5, 6 };
    QTest::newRow("user table, one user") << false << 1 << 8 << -1 << true << QList<int> { 2, 3, 4, 5, 6, 7 };
    QTest::newRow("edit views off") << false << 1 << 8 << -1 << false << QList<int> { 2, 3, 4, 7 };
    QTest::newRow("camera table") << true << -1 << 7 << -1 << true << QList<int> { 0, 1, 2, 3, 4, 5, 6 };
}

void UserAccessModelTest::delegate()
{
    QFETCH(bool, cameraMode);
    QFETCH(int, lower);
    QFETCH(int, upper);
    QFETCH(int, blocked);
    QFETCH(bool, editViewsOn);
    QFETCH(QList<int>, toggling);
    QUserAccessModel model(cameraMode ? kCameraHeaders : kUserHeaders, cameraMode);
    auto first = row(QStringLiteral("bob"));
    // Written straight into the row, so the carrying done by setData does not run. Columns 5 and 6
    // have to be refused because Edit Views is off, not because their own flags were cleared.
    first->editViews = editViewsOn ? 1 : 0;
    model.insertAccessRow(0, std::move(first));
    QCheckBoxDelegate delegate(lower, upper);
    delegate.setBlocked(blocked, 1);

    QList<int> toggled;
    for (int column = 0; column < model.columnCount(); ++column) {
        const QModelIndex index = model.index(0, column);
        const QVariant before = model.data(index, Qt::CheckStateRole);
        // A press never toggles; only the release does.
        QVERIFY(!release(delegate, &model, index, QEvent::MouseButtonPress));
        QCOMPARE(model.data(index, Qt::CheckStateRole), before);
        // Every toggle is undone by a second release before the loop moves on. Column 4 is
        // therefore back at its starting state when 5 and 6 are tried, which decides whether those
        // two are enabled.
        if (release(delegate, &model, index)) {
            QVERIFY(model.data(index, Qt::CheckStateRole) != before);
            toggled << column;
            QVERIFY(release(delegate, &model, index));
            // Edit views takes its dependents along, so compare it alone.
            if (column != QUserAccessModel::EditViewsColumn || cameraMode)
                QCOMPARE(model.data(index, Qt::CheckStateRole), before);
        } else {
            QCOMPARE(model.data(index, Qt::CheckStateRole), before);
        }
    }
    QCOMPARE(toggled, toggling);
}

void UserAccessModelTest::rowsAndReset()
{
    QUserAccessModel model(kCameraHeaders, true);
    // Watches the whole test: all inserts and removals and the final reset() together may give a
    // single modelReset.
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    // Position 5 lies past the end of an empty model, so the row is appended. The next two inserts
    // then give a, b, c.
    model.insertAccessRow(5, row(QStringLiteral("b")));
    model.insertAccessRow(0, row(QStringLiteral("a")));
    model.insertAccessRow(2, row(QStringLiteral("c")));
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.accessRow(0)->cameraName, QStringLiteral("a"));
    QCOMPARE(model.accessRow(2)->cameraName, QStringLiteral("c"));
    model.removeAccessRow(1);
    QCOMPARE(model.accessRow(1)->cameraName, QStringLiteral("c"));
    // An index past the end is ignored and both remaining rows stay. accessRow() answers null for
    // such an index, and for a negative one.
    model.removeAccessRow(7);
    QCOMPARE(model.rowCount(), 2);
    QVERIFY(!model.accessRow(2));
    QVERIFY(!model.accessRow(-1));
    model.removeAllRows();
    QCOMPARE(model.rowCount(), 0);
    model.reset();
    QCOMPARE(resets.count(), 1);
}

QTEST_MAIN(UserAccessModelTest)
#include "tst_useraccessmodel.moc"
