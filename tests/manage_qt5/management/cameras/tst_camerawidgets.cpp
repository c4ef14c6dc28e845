// The small widgets of the camera pages as a user drives them: the retention
// box, the folder field with its browse button and write check, and the
// wizards' header page.
#include "editbox.h"
#include "folderprobe.h"
#include "modalanswerer.h"
#include "pathedit.h"
#include "patheditbutton.h"
#include "scratchdisk.h"
#include "textinfo.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

#include <unistd.h>

namespace {

// Drives QEditBox, QPathEditButton and CTextInfo through their child widgets and checks what they
// display, return and signal. The retention tests feed minutes in, change the number or the unit,
// then read minutes back through text(). The folder tests separate setText(), which only displays
// a path, from validPath(), which probes it and either takes it with one signal or explains the
// refusal in a message box. Answers to modal boxes are queued before the call that opens them.
// This constant is initialised before main, so ScratchDisk::ownMounts() runs before the
// application object exists.
const bool mountsOfItsOwn = ScratchDisk::ownMounts();

// Finds the number field by type, so the tests can type into it as a user would. The pointer
// belongs to the box and must not outlive it.
QLineEdit* numberOf(QEditBox& box)
{
    return box.findChild<QLineEdit*>();
}

QComboBox* unitOf(QEditBox& box)
{
    return box.findChild<QComboBox*>();
}

QStringList entries(const QString& folder)
{
    // Hidden and System bring in dot files, broken links and special files, so a leftover under
    // such a name still shows up. Sorting by name keeps list comparisons stable.
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

// A folder nobody may write into, root included.
QString unwritableFolder(QTemporaryDir& scratch)
{
    // Root passes ordinary permission bits, so taking away the write bit would refuse it nothing;
    // /proc accepts no new files even from root.
    if (geteuid() == 0)
        return QStringLiteral("/proc");
    const QString folder = scratch.filePath(QStringLiteral("readonly"));
    QDir().mkpath(folder);
    // Read and execute stay, so the folder can still be listed and entered and only creating
    // something inside it fails.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    return folder;
}

} // namespace

// Qt Test runs the private slots in the order declared here, and a slot whose name ends in _data
// supplies the rows for the slot it is named after. The tests build their own widgets, so no state
// passes from one to the next.
class CameraWidgetsTest : public QObject
{
    Q_OBJECT

private slots:
    void editBoxShowsMinutes_data();
    void editBoxShowsMinutes();
    void editBoxUnitChange_data();
    void editBoxUnitChange();
    void editBoxRefusesTyping_data();
    void editBoxRefusesTyping();
    void editBoxEmptyOrZeroBecomesOne_data();
    void editBoxEmptyOrZeroBecomesOne();
    void editBoxSignals();
    void pathButtonShownWithFocus();
    void pathStoredIsShownUnchecked();
    void pathWritableFolder();
    void pathRefused_data();
    void pathRefused();
    void pathChosenThroughButton();
    void textInfo();
};

void CameraWidgetsTest::editBoxShowsMinutes_data()
{
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("back");

    // The expected unit is the largest one that divides the minutes evenly: 7200 / 1440 is 5 days,
    // 1500 is no whole number of days but 25 hours, and 90 is no whole number of hours and stays
    // in minutes.
    QTest::newRow("7200") << "7200" << "5" << "Day(s)" << "7200";
    QTest::newRow("1500") << "1500" << "25" << "Hour(s)" << "1500";
    QTest::newRow("90") << "90" << "90" << "Minute(s)" << "90";
    QTest::newRow("120") << "120" << "2" << "Hour(s)" << "120";
    QTest::newRow("one year") << "525600" << "365" << "Day(s)" << "525600";
    // Past a year: clamped to the unit's year.
    QTest::newRow("52561 minutes") << "52561" << "52560" << "Minute(s)" << "52560";
    // The unit is picked before the limit applies: 540000 is exactly 375 days, cut to 365, while
    // 525660 is 8761 hours and no whole number of days, so it is cut to 8760 hours. Both read back
    // as 525600.
    QTest::newRow("375 days") << "540000" << "365" << "Day(s)" << "525600";
    QTest::newRow("8761 hours") << "525660" << "8760" << "Hour(s)" << "525600";
}

void CameraWidgetsTest::editBoxShowsMinutes()
{
    QFETCH(QString, minutes);
    QFETCH(QString, number);
    QFETCH(QString, unit);
    QFETCH(QString, back);

    QEditBox box;
    box.setText(minutes);
    QCOMPARE(numberOf(box)->text(), number);
    QCOMPARE(unitOf(box)->currentText(), unit);
    QCOMPARE(box.text(), back);
    // Shown again after another unit was on display.
    box.setText(QStringLiteral("59"));
    // The box now comes from minutes, as 59 is no whole hour. The number must not be cut by the
    // limit of the unit shown before.
    box.setText(minutes);
    QCOMPARE(numberOf(box)->text(), number);
    QCOMPARE(box.text(), back);
}

void CameraWidgetsTest::editBoxUnitChange_data()
{
    QTest::addColumn<QString>("minutes");
    QTest::addColumn<QString>("typed");      // typed over the number when not empty
    QTest::addColumn<int>("newUnit");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("back");

    // Unit indexes are 0 for days, 1 for hours and 2 for minutes. Starting from 59 puts the box in
    // minutes, where 9000 can be typed; as days it exceeds 365 and is cut, giving 365 * 1440 =
    // 525600.
    QTest::newRow("9000 minutes to days") << "59" << "9000" << 0 << "365" << "525600";
    QTest::newRow("9000 minutes to hours") << "59" << "9000" << 1 << "8760" << "525600";
    // A unit change keeps the number and does not convert it: 5 days become 5 hours, so the stored
    // value falls from 7200 to 300 minutes.
    QTest::newRow("5 days to hours keeps 5") << "7200" << "" << 1 << "5" << "300";
    QTest::newRow("5 days to minutes keeps 5") << "7200" << "" << 2 << "5" << "5";
    QTest::newRow("25 hours to days") << "1500" << "" << 0 << "25" << "36000";
    // 52560 minutes is 36.5 days, so it shows as 876 hours; 876 is over the limit for days and
    // becomes 365.
    QTest::newRow("876 hours to days") << "52560" << "" << 0 << "365" << "525600";
}

void CameraWidgetsTest::editBoxUnitChange()
{
    QFETCH(QString, minutes);
    QFETCH(QString, typed);
    QFETCH(int, newUnit);
    QFETCH(QString, number);
    QFETCH(QString, back);

    QEditBox box;
    box.setText(minutes);
    if (!typed.isEmpty()) {
        numberOf(box)->clear();
        QTest::keyClicks(numberOf(box), typed);
        // Makes sure the old unit accepted the whole number, so that a cut seen below comes from
        // the unit change and not from refused keys.
        QCOMPARE(numberOf(box)->text(), typed);
    }
    unitOf(box)->setCurrentIndex(newUnit);
    QCOMPARE(numberOf(box)->text(), number);
    QCOMPARE(box.text(), back);
}

void CameraWidgetsTest::editBoxRefusesTyping_data()
{
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");

    // The unit -1 leaves a new box untouched, which checks that the limit for days holds before
    // any unit signal has fired. The third key would make 400, more than 365, so it is dropped and
    // 40 remains.
    QTest::newRow("day 400 before any change") << -1 << "400" << "40";
    QTest::newRow("day 400") << 0 << "400" << "40";
    QTest::newRow("day 365") << 0 << "365" << "365";
    QTest::newRow("hour 9000") << 1 << "9000" << "900";
    QTest::newRow("hour 8760") << 1 << "8760" << "8760";
    // The fifth digit would make 60000, above the 52560 that minutes allow, so the field stops at
    // 6000.
    QTest::newRow("minute 60000") << 2 << "60000" << "6000";
    QTest::newRow("letters") << 2 << "1x2" << "12";
}

void CameraWidgetsTest::editBoxRefusesTyping()
{
    QFETCH(int, unit);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    QEditBox box;
    if (unit >= 0) {
        // Selecting the index a combo box already has emits no change signal, so another unit is
        // chosen first to make the second call a real change.
        unitOf(box)->setCurrentIndex(unit == 0 ? 1 : 0);
        unitOf(box)->setCurrentIndex(unit);
    }
    numberOf(box)->clear();
    QTest::keyClicks(numberOf(box), typed);
    QCOMPARE(numberOf(box)->text(), shown);
}

void CameraWidgetsTest::editBoxEmptyOrZeroBecomesOne_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");
    QTest::newRow("empty") << "" << "1";
    QTest::newRow("zero") << "0" << "1";
    QTest::newRow("three") << "3" << "3";
}

void CameraWidgetsTest::editBoxEmptyOrZeroBecomesOne()
{
    QFETCH(QString, typed);
    QFETCH(QString, after);

    QEditBox box;
    // 7200 minutes puts the box in days, which is why the last check multiplies by 1440: a typed 3
    // must give 4320.
    box.setText(QStringLiteral("7200"));
    numberOf(box)->clear();
    QTest::keyClicks(numberOf(box), typed);
    // Return ends the editing, and the correction to 1 is expected after it, not while the field
    // is still being typed in.
    QTest::keyClick(numberOf(box), Qt::Key_Return);
    QCOMPARE(numberOf(box)->text(), after);
    QCOMPARE(box.text(), QString::number(after.toInt() * 1440));
}

void CameraWidgetsTest::editBoxSignals()
{
    QEditBox box;
    QSignalSpy spy(&box, &QEditBox::textChanged);
    QTest::keyClicks(numberOf(box), QStringLiteral("7"));
    unitOf(box)->setCurrentIndex(1);
    QStringList texts;
    for (const auto& args : spy)
        texts << args.at(0).toString();
    // The signal carries the text of the part that changed, the digits or the unit's name, and not
    // the minutes; those come from text(), here 7 * 60 = 420. The extra parentheses keep the
    // commas in the braces from splitting the macro's arguments.
    QCOMPARE(texts, (QStringList { "7", "Hour(s)" }));
    QCOMPARE(box.text(), QStringLiteral("420"));
}

void CameraWidgetsTest::pathButtonShownWithFocus()
{
    QWidget window;
    // A second field gives the focus somewhere else to be, so the button can be seen to appear and
    // to vanish again.
    auto* other = new QLineEdit(&window);
    auto* field = new QPathEditButton(QStringLiteral("/rec"), &window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(other);
    layout->addWidget(field);
    window.show();
    // Widgets get keyboard focus only in the active window, so the setFocus() calls below would do
    // nothing visible without this wait.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto* button = field->findChild<QPushButton*>();
    QCOMPARE(button->text(), QStringLiteral("..."));
    QCOMPARE(button->width(), 21);
    QVERIFY(button->isHidden());
    field->findChild<CPathEdit*>()->setFocus();
    QTRY_VERIFY(button->isVisible());
    other->setFocus();
    QTRY_VERIFY(button->isHidden());
    // The outer widget takes no focus itself; the path edit inside it does.
    QCOMPARE(field->focusPolicy(), Qt::NoFocus);
}

void CameraWidgetsTest::pathStoredIsShownUnchecked()
{
    QTemporaryDir scratch;
    const QString missing = scratch.filePath(QStringLiteral("not/made/yet"));
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    QPathEditButton field(missing);
    QSignalSpy spy(&field, &QPathEditButton::textChanged);
    QCOMPARE(field.text(), missing);
    field.setText(QStringLiteral("/proc/stored"));
    QCOMPARE(field.text(), QStringLiteral("/proc/stored"));
    // Runs the event loop for a moment, so that a message box opened late by a queued check would
    // still be noticed.
    QTest::qWait(100);
    QVERIFY(answerer.seen().isEmpty());
    QCOMPARE(spy.count(), 0);
    QVERIFY(!QFileInfo::exists(missing));
}

void CameraWidgetsTest::pathWritableFolder()
{
    QTemporaryDir scratch;
    const QString folder = scratch.filePath(QStringLiteral("Orvel/Record"));
    QVERIFY(QDir().mkpath(folder));
    // The user's own file of the name a careless probe would use.
    QFile mine(folder + QStringLiteral("/in.txt"));
    QVERIFY(mine.open(QIODevice::WriteOnly) && mine.write("mine") == 4);
    mine.close();

    QPathEditButton field(QStringLiteral("/old"));
    QSignalSpy spy(&field, &QPathEditButton::textChanged);
    // Unlike setText(), an accepted path here emits textChanged once, with the folder as its
    // argument.
    field.validPath(folder);
    QCOMPARE(field.text(), folder);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toString(), folder);
    // The probe has to remove what it wrote and leave the user's file alone; the contents are
    // compared below because a file overwritten in place would pass this check.
    QCOMPARE(entries(folder), QStringList { "in.txt" });
    QVERIFY(mine.open(QIODevice::ReadOnly));
    QCOMPARE(mine.readAll(), QByteArray("mine"));

    // A missing folder is made.
    const QString fresh = scratch.filePath(QStringLiteral("new/deeper"));
    field.validPath(fresh);
    QCOMPARE(field.text(), fresh);
    QVERIFY(QFileInfo(fresh).isDir());
    QVERIFY(entries(fresh).isEmpty());
}

void CameraWidgetsTest::pathRefused_data()
{
    QTest::addColumn<int>("where");   // 0 a folder of this machine, else a ScratchDisk::Kind + 1
    QTest::addColumn<QString>("below");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("text");
    const QString permission = QStringLiteral("You do not have permission to operate this path!");
    const QString full = QStringLiteral("The disk of this path is full!");
    QTest::newRow("read-only folder") << 0 << "" << int(FolderProbe::NotWritable) << permission;
    // The suffix is appended to the unwritable base, so for root the path is /proc/orvel-none/x.
    // The probe reports a different outcome than for an existing folder, but the user reads the
    // same message.
    QTest::newRow("folder that cannot be made") << 0 << "/orvel-none/x" << int(FolderProbe::CannotCreate) << permission;
    QTest::newRow("read-only disk, folder there") << ScratchDisk::ReadOnly + 1 << "" << int(FolderProbe::NotWritable)
                                                  << permission;
    QTest::newRow("read-only disk, new folder") << ScratchDisk::ReadOnly + 1 << "/new/deeper"
                                                << int(FolderProbe::CannotCreate) << permission;
    // A full disk has its own message, so the outcome must not be mixed up with missing write
    // permission.
    QTest::newRow("full disk, folder there") << ScratchDisk::Full + 1 << "" << int(FolderProbe::Full) << full;
    // The folders can be made, the probe cannot be written: they go again.
    QTest::newRow("full disk, new folder") << ScratchDisk::Full + 1 << "/new/deeper" << int(FolderProbe::Full) << full;
}

// Refused with the reason, the old folder kept, and nothing left on the disk
// that the check made.
void CameraWidgetsTest::pathRefused()
{
    QFETCH(int, where);
    QFETCH(QString, below);
    QFETCH(int, outcome);
    QFETCH(QString, text);
    QTemporaryDir scratch;
    std::unique_ptr<ScratchDisk> disk;
    QString base;
    if (where == 0) {
        base = unwritableFolder(scratch);
    } else {
        // Takes off the 1 that the rows add to the kind to keep 0 free for the local folder.
        disk.reset(new ScratchDisk(ScratchDisk::Kind(where - 1)));
        if (!disk->ok())
            QSKIP(qPrintable(disk->error()));
        base = disk->folder();
    }
    // Taken before both the direct probe and validPath(), so the comparison at the end catches
    // leftovers from either.
    const QStringList onDisk = disk ? disk->entries() : QStringList();
    const QString folder = base + below;

    QCOMPARE(int(FolderProbe::check(folder)), outcome);
    QPathEditButton field(QStringLiteral("/old"));
    QSignalSpy spy(&field, &QPathEditButton::textChanged);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    // Queued before validPath(), because the refusal opens a modal box that has to be answered for
    // the test to go on.
    answerer.answer(QStringLiteral("OK"));
    field.validPath(folder);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.seen().at(0).title, QStringLiteral("Orvel"));
    QCOMPARE(answerer.seen().at(0).text, text);
    QCOMPARE(field.text(), QStringLiteral("/old"));
    QCOMPARE(spy.count(), 0);
    if (disk)
        QCOMPARE(disk->entries(), onDisk);
    // Gives the write permission back before scratch is destroyed and removes its tree. In rows
    // that never made this folder the call fails without effect.
    QFile::setPermissions(scratch.filePath(QStringLiteral("readonly")), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void CameraWidgetsTest::pathChosenThroughButton()
{
    QTemporaryDir scratch;
    const QString folder = scratch.filePath(QStringLiteral("chosen"));
    QVERIFY(QDir().mkpath(folder));
    QPathEditButton field(QStringLiteral("/old"));
    field.show();
    QSignalSpy spy(&field, &QPathEditButton::textChanged);
    ModalAnswerer answerer(ModalAnswerer::CloseUnexpected);
    // The choice has to be waiting before the click, since the click opens a modal dialog.
    answerer.chooseFile(folder);
    QTest::mouseClick(field.findChild<QPushButton*>(), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(field.text(), folder);
    QCOMPARE(spy.count(), 1);

    // Cancelled: nothing changes.
    answerer.chooseFile(QString());
    QTest::mouseClick(field.findChild<QPushButton*>(), Qt::LeftButton);
    QVERIFY(answerer.waitAllAnswered());
    QCOMPARE(field.text(), folder);
    QCOMPARE(spy.count(), 1);
}

void CameraWidgetsTest::textInfo()
{
    CTextInfo page(QStringLiteral("<b>Set cameras</b>"), QStringLiteral("First <i>this</i>, then that."));
    auto* picture = page.findChild<QLabel*>(QStringLiteral("vflb1"));
    auto* separator = page.findChild<QLabel*>(QStringLiteral("vflb4"));
    QVERIFY(picture && separator);
    QVERIFY(picture->text().isEmpty() && picture->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(separator->text().isEmpty());
    QStringList texts;
    QList<QMargins> margins;
    for (QLabel* label : page.findChildren<QLabel*>()) {
        // The picture and the separator carry object names, so the labels without one are the two
        // texts, found in the order they were added.
        if (label->objectName().isEmpty()) {
            texts << label->text();
            margins << label->contentsMargins();
            QCOMPARE(label->textFormat(), Qt::RichText);
        }
    }
    QCOMPARE(texts, (QStringList { "<b>Set cameras</b>", "First <i>this</i>, then that." }));
    QCOMPARE(margins, (QList<QMargins> { QMargins(0, 10, 0, 10), QMargins(20, 0, 0, 0) }));
    // Picture on the left, the texts to its right, top to bottom.
    page.resize(500, 300);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Positions 1 and 3 rely on the order of the child labels: picture, heading, separator,
    // description. A label added in between would shift them.
    auto labels = page.findChildren<QLabel*>();
    QVERIFY(picture->geometry().right() <= labels.at(1)->geometry().left());
    QVERIFY(labels.at(1)->geometry().bottom() <= separator->geometry().top());
    QVERIFY(separator->geometry().bottom() <= labels.at(3)->geometry().top());
}

// Supplies a main() with a QApplication, which widgets need. The moc output is included after it
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(CameraWidgetsTest)
#include "tst_camerawidgets.moc"
