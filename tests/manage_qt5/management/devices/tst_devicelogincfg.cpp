// The default credentials dialog and the array it keeps in the settings file.
#include "defaultcredentials.h"
#include "devlogincfg.h"
#include "loginconfigdelegate.h"
#include "loginconfigmodel.h"
#include "settingsarray.h"
#include "findwidgets.h"

#include "layoutcheck.h"
#include "layoutrun.h"
#include "screengrab.h"
#include "testworkdir.h"
#include "tiptext.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QHeaderView>
#include <QTableView>
#include <QtTest>

namespace {

// Reads the raw file instead of going through QSettings, so the tests can pin exact key spelling
// and line order. A file that cannot be opened gives an empty list, which then fails any
// comparison with expected lines.
QStringList fileLines()
{
    QFile file(DefaultCredentials::settingsFile());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Empty parts are dropped, so the newline that ends the file adds no extra entry to compare.
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines;
}

// Replaces the whole file. Call it before the dialog is constructed, as the tests look at the
// table straight after that. A failed QVERIFY returns from this helper only: the failure is
// recorded, but the calling test runs on. The text is flushed when the local QFile is destroyed.
void writeFile(const QByteArray& text)
{
    QFile file(DefaultCredentials::settingsFile());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// Gives one "user/password" string per row, in row order, read from the model and not from painted
// cells. A pair with both values empty therefore appears as "/", and one without a password as
// "guest/".
QStringList shown(QTableView* table)
{
    QStringList cells;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        cells << table->model()->index(row, 0).data().toString() + QLatin1Char('/')
                     + table->model()->index(row, 1).data().toString();
    return cells;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with init before and cleanup
// after each one, so no test may count on a file that another one left behind.
class tst_DeviceLoginCfg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyFile_okWritesSizeZero();
    void loadsInOrder_andShowsPasswordsInClear();
    void absurdSize_isCapped();
    void addThenOk_storesAnEmptyPair();
    void removeSecondOfThree_keepsOrder();
    void removeWithoutCurrentCell_doesNothing();
    void cancel_writesNothing();
    void typedValues_areWrittenExactly();
    void editor_refusesBlanksAndPunctuation_stopsAt31();
    void model_answers();
    void reader_roundTrip_data();
    void reader_roundTrip();
    void screenshot();
    void typedLongNamesReadWhole();

private:
    // Owned here: created in init and deleted in cleanup, so it lives for one test function or one
    // data row and is null in between.
    TestWorkDir* m_work = nullptr;
};

// Runs before every data row as well as before every plain test. Tests that write no file, such as
// emptyFile_okWritesSizeZero, count on starting without stored pairs.
void tst_DeviceLoginCfg::init()
{
    m_work = new TestWorkDir;
    QVERIFY(m_work->isValid());
}

// Also runs after a test that returned early at a failed check, so the work directory object does
// not leak into the next test.
void tst_DeviceLoginCfg::cleanup()
{
    delete m_work;
    m_work = nullptr;
}

// With nothing stored the dialog has no rows, yet OK still writes the group with an explicit size
// of 0.
void tst_DeviceLoginCfg::emptyFile_okWritesSizeZero()
{
    CDevLoginCfg dialog;
    auto* table = dialog.findChild<QTableView*>(QStringLiteral("tbDefault"));
    QVERIFY(table);
    QCOMPARE(table->model()->rowCount(), 0);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Default User Names and Passwords"));
    // QTest delivers the click straight to the button widget, so the dialog need not be shown
    // first.
    QTest::mouseClick(buttonByText(&dialog, QStringLiteral("OK")), Qt::LeftButton);
    QCOMPARE(fileLines(), QStringList({ "[DefaultUserInfo]", "size=0" }));
    QVERIFY(!dialog.isVisible());
}

// The backslash is how QSettings spells array elements in an INI file, counted from 1. The third
// pair has no Password key on purpose: a missing key must load as empty text, giving "guest/", and
// must not drop the row.
void tst_DeviceLoginCfg::loadsInOrder_andShowsPasswordsInClear()
{
    writeFile("[DefaultUserInfo]\n1\\Username=admin\n1\\Password=12345\n2\\Username=root\n2\\Password=pass\n"
              "3\\Username=guest\nsize=3\n");
    CDevLoginCfg dialog;
    auto* table = dialog.findChild<QTableView*>(QStringLiteral("tbDefault"));
    QCOMPARE(shown(table), QStringList({ "admin/12345", "root/pass", "guest/" }));
    QCOMPARE(table->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("User Name"));
    QCOMPARE(table->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Password"));
    // 100 pixels, or wider where the header's text needs more.
    for (int c = 0; c < 2; ++c)
        QCOMPARE(table->columnWidth(c), qMax(100, table->horizontalHeader()->sectionSizeHint(c)));
}

void tst_DeviceLoginCfg::absurdSize_isCapped()
{
    // The file is the user's to edit; two billion pairs of 160 bytes each
    // must not be allocated, neither by the dialog nor by the automatic check.
    writeFile("[DefaultUserInfo]\n1\\Username=admin\n1\\Password=12345\n2\\Username=root\n2\\Password=pass\n"
              "size=2000000000\n");
    // The reader is checked by itself first and the dialog after it, since both take the size from
    // the file.
    const QVector<LoginConfigEntry> stored = DefaultCredentials::read();
    QCOMPARE(stored.size(), int(SettingsArray::kMaxEntries));
    QCOMPARE(DefaultCredentials::userName(stored.at(0)), QStringLiteral("admin"));
    QCOMPARE(DefaultCredentials::password(stored.at(1)), QStringLiteral("pass"));
    // The last entry lies far beyond the two pairs that have keys, so it must come back empty and
    // not as a repeat of an earlier pair.
    QCOMPARE(DefaultCredentials::userName(stored.last()), QString());

    CDevLoginCfg dialog;
    auto* table = dialog.findChild<QTableView*>(QStringLiteral("tbDefault"));
    QCOMPARE(table->model()->rowCount(), int(SettingsArray::kMaxEntries));
    QCOMPARE(shown(table).mid(0, 2), QStringList({ "admin/12345", "root/pass" }));

    // A negative size counts as no entries at all, even though the first pair has a key in the
    // file.
    writeFile("[DefaultUserInfo]\n1\\Username=admin\nsize=-5\n");
    QVERIFY(DefaultCredentials::read().isEmpty());
}

// The new row goes below the loaded one and is stored although both of its values are empty, so
// the size grows from 1 to 2.
void tst_DeviceLoginCfg::addThenOk_storesAnEmptyPair()
{
    writeFile("[DefaultUserInfo]\n1\\Username=admin\n1\\Password=12345\nsize=1\n");
    CDevLoginCfg dialog;
    QTest::mouseClick(buttonByText(&dialog, QStringLiteral("Add")), Qt::LeftButton);
    auto* table = dialog.findChild<QTableView*>(QStringLiteral("tbDefault"));
    QVERIFY(table->isEnabled());
    QCOMPARE(shown(table), QStringList({ "admin/12345", "/" }));
    QTest::mouseClick(buttonByText(&dialog, QStringLiteral("OK")), Qt::LeftButton);
    // Keys are expected in alphabetical order, Password before Username, although the loaded file
    // had them the other way round. OK rewrites the array; it does not patch the old lines.
    QCOMPARE(fileLines(), QStringList({ "[DefaultUserInfo]", "1\\Password=12345", "1\\Username=admin",
                                        "2\\Password=", "2\\Username=", "size=2" }));
}

void tst_DeviceLoginCfg::removeSecondOfThree_keepsOrder()
{
    writeFile("[DefaultUserInfo]\n1\\Username=a\n1\\Password=1\n2\\Username=b\n2\\Password=2\n"
              "3\\Username=c\n3\\Password=3\nsize=3\n");
    CDevLoginCfg dialog;
    dialog.show();
    auto* table = dialog.findChild<QTableView*>(QStringLiteral("tbDefault"));
    // Remove works on the row of the current cell. Row 1 counts from zero, so this is the pair
    // b/2, which the file calls element 2.
    table->setCurrentIndex(table->model()->index(1, 0));
    QTest::mouseClick(buttonByText(&dialog, QStringLiteral("Remove")), Qt::LeftButton);
    QCOMPARE(shown(table), QStringList({ "a/1", "c/3" }));
    QTest::mouseClick(buttonByText(&dialog, QStringLiteral("OK")), Qt::LeftButton);
    // The third pair moved up; no key of the old third pair is left behind.
    QCOMPARE(fileLines(), QStringList({ "[DefaultUserInfo]", "1\\Password=1", "1\\Username=a", "2\\Password=3",
                                        "2\\Username=c", "size=2" }));
}

void tst_DeviceLoginCfg::removeWithoutCurrentCell_doesNothing()
{
    writeFile("[DefaultUserInfo]\n1\\Username=a\n1\\Password=1\nsize=1\n");
    CDevLoginCfg dialog;
    auto* table = dialog.findChild<QTableView*>(QStringLiteral("tbDefault"));
    // Clears the current cell explicitly, so that the check does not depend on which cell the
    // table makes current by itself.
    table->setCurrentIndex(QModelIndex());
    QTest::mouseClick(buttonByText(&dialog, QStringLiteral("Remove")), Qt::LeftButton);
    QCOMPARE(shown(table), QStringList({ "a/1" }));
}

// Leaves the dialog in two ways, by the Cancel button and by closing the window, each time after
// Add so that there is an unsaved change to lose.
void tst_DeviceLoginCfg::cancel_writesNothing()
{
    // Username stands before Password here, while OK writes them in the opposite order. Even a
    // rewrite of the same values would therefore change the bytes and fail the final comparison.
    const QByteArray before = "[DefaultUserInfo]\n1\\Username=a\n1\\Password=1\nsize=1\n";
    writeFile(before);
    {
        // The inner scope destroys the dialog before the file is read, so a write made during
        // destruction would be noticed too.
        CDevLoginCfg dialog;
        dialog.show();
        QTest::mouseClick(buttonByText(&dialog, QStringLiteral("Add")), Qt::LeftButton);
        QTest::mouseClick(buttonByText(&dialog, QStringLiteral("Cancel")), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
    }
    {
        CDevLoginCfg dialog;
        dialog.show();
        QTest::mouseClick(buttonByText(&dialog, QStringLiteral("Add")), Qt::LeftButton);
        dialog.close();
    }
    QFile file(DefaultCredentials::settingsFile());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void tst_DeviceLoginCfg::typedValues_areWrittenExactly()
{
    CDevLoginCfg dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(buttonByText(&dialog, QStringLiteral("Add")), Qt::LeftButton);
    auto* table = dialog.findChild<QTableView*>(QStringLiteral("tbDefault"));
    // Typing into a cell as a user does: the editor opens on the current cell.
    table->setCurrentIndex(table->model()->index(0, 0));
    // indexWidget also returns the editor the delegate opened for a cell, and null when none is
    // open. The check that follows thus proves that making a cell current is enough to start
    // editing it.
    auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(table->model()->index(0, 0)));
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("operator"));
    // Moving to the password cell ends editing of the name and commits it. The first editor must
    // not be used after this, so the pointer is fetched again for the new cell.
    table->setCurrentIndex(table->model()->index(0, 1));
    editor = qobject_cast<QLineEdit*>(table->indexWidget(table->model()->index(0, 1)));
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("Pa55word"));
    // "OK" while the password editor is still open takes its text too.
    QTest::mouseClick(buttonByText(&dialog, QStringLiteral("OK")), Qt::LeftButton);
    // Read back from the file, not from the table, so the check covers the commit of the open
    // editor as well as the write.
    const QVector<LoginConfigEntry> stored = DefaultCredentials::read();
    QCOMPARE(stored.size(), 1);
    QCOMPARE(DefaultCredentials::userName(stored.at(0)), QStringLiteral("operator"));
    QCOMPARE(DefaultCredentials::password(stored.at(0)), QStringLiteral("Pa55word"));
}

// Drives delegate and model directly, without the dialog. The parent widget is declared first and
// owns the editor, which is thereby deleted with it at the end.
void tst_DeviceLoginCfg::editor_refusesBlanksAndPunctuation_stopsAt31()
{
    QWidget parent;
    QLoginConfigDelegate delegate;
    QLoginConfigModel model({ "User Name", "Password" });
    // Inserting through the model goes round the editor's rules, just as a value loaded from a
    // hand-edited file does.
    model.insertEntry(0, DefaultCredentials::entry(QStringLiteral("a b!"), QString()), QModelIndex());
    auto* editor = qobject_cast<QLineEdit*>(delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0)));
    QVERIFY(editor);
    QCOMPARE(editor->maxLength(), 31);
    // A loaded value is shown unchanged, whatever it holds.
    delegate.setEditorData(editor, model.index(0, 0));
    QCOMPARE(editor->text(), QStringLiteral("a b!"));
    editor->clear();
    // The blank, dot, hyphen and underscore are refused one keystroke at a time while the typing
    // goes on, so "ab c.d-e_f9" ends as "abcdef9".
    QTest::keyClicks(editor, QStringLiteral("ab c.d-e_f9"));
    QCOMPARE(editor->text(), QStringLiteral("abcdef9"));
    editor->clear();
    QTest::keyClicks(editor, QString(40, QLatin1Char('x')));
    QCOMPARE(editor->text(), QString(31, QLatin1Char('x')));
    // The editor was created for column 0 but is written to column 1: the target is the index
    // passed here, not the one the editor was made for.
    delegate.setModelData(editor, &model, model.index(0, 1));
    QCOMPARE(model.index(0, 1).data().toString(), QString(31, QLatin1Char('x')));
}

void tst_DeviceLoginCfg::model_answers()
{
    QLoginConfigModel model({ "User Name", "Password" });
    QCOMPARE(model.columnCount(), 2);
    // With no rows, index(0, 0) is itself invalid, and data must answer that with an invalid
    // QVariant instead of reading an entry.
    QVERIFY(!model.data(model.index(0, 0), Qt::DisplayRole).isValid());
    model.insertEntry(0, DefaultCredentials::entry(QStringLiteral("u"), QStringLiteral("p")), QModelIndex());
    QCOMPARE(model.data(model.index(0, 1), Qt::DisplayRole).toString(), QStringLiteral("p"));
    // A value longer than its column is read whole in the tool tip.
    QCOMPARE(tipAsShown(model.data(model.index(0, 1), Qt::ToolTipRole).toString()), QStringLiteral("p"));
    // Section 5 lies beyond the two titles and must give empty text, not an access past the end of
    // the title list.
    QCOMPARE(model.headerData(5, Qt::Horizontal, Qt::DisplayRole).toString(), QString());
    // ItemIsSelectable is missing from the expected flags, so code that needs a row has to ask for
    // the current cell, not for a selection.
    QCOMPARE(model.flags(model.index(0, 0)), Qt::ItemIsEnabled | Qt::ItemIsEditable);
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
    // A value longer than the 80-byte field is cut, never overflows it.
    QVERIFY(model.setData(model.index(0, 0), QString(100, QLatin1Char('n')), Qt::EditRole));
    QCOMPARE(model.data(model.index(0, 0), Qt::DisplayRole).toString(), QString(79, QLatin1Char('n')));
    QVERIFY(model.removeEntry(0, QModelIndex()));
    QCOMPARE(model.rowCount(), 0);
}

void tst_DeviceLoginCfg::reader_roundTrip_data()
{
    QTest::addColumn<QStringList>("pairs");    // user, password, user, password, ...
    QTest::newRow("none") << QStringList();
    QTest::newRow("one") << QStringList({ "admin", "12345" });
    // The empty pair sits in the middle on purpose: if it were skipped on writing or reading,
    // "root" would move up and the size would be 2 instead of 3.
    QTest::newRow("three, one empty") << QStringList({ "admin", "", "", "", "root", "toor" });
}

void tst_DeviceLoginCfg::reader_roundTrip()
{
    QFETCH(QStringList, pairs);
    // Written by the dialog, read by the reader the login check uses.
    QVector<LoginConfigEntry> entries;
    // Takes the strings two at a time: six strings give i = 0, 2 and 4, hence three entries, and
    // an empty list gives none.
    for (int i = 0; i + 1 < pairs.size(); i += 2)
        entries.append(DefaultCredentials::entry(pairs.at(i), pairs.at(i + 1)));
    DefaultCredentials::write(entries);
    // The dialog loads what was just written and OK stores it again unchanged, so each pair passes
    // through two writes before it is read back.
    CDevLoginCfg dialog;
    QTest::mouseClick(buttonByText(&dialog, QStringLiteral("OK")), Qt::LeftButton);
    const QVector<LoginConfigEntry> back = DefaultCredentials::read();
    QStringList got;
    for (const LoginConfigEntry& e : back)
        got << DefaultCredentials::userName(e) << DefaultCredentials::password(e);
    QCOMPARE(got, pairs);
    // Looks at the file with plain QSettings too. A key name changed in both write and read would
    // still pass the comparison above, but not this one.
    QSettings settings(DefaultCredentials::settingsFile(), QSettings::IniFormat);
    QCOMPARE(settings.value(QStringLiteral("DefaultUserInfo/size")).toInt(), pairs.size() / 2);
    if (!pairs.isEmpty())
        QCOMPARE(settings.value(QStringLiteral("DefaultUserInfo/1/Username")).toString(), pairs.at(0));
}

void tst_DeviceLoginCfg::screenshot()
{
    // In each shipped language, with a user name and a password as long as
    // a camera keeps (31 characters): nothing cut, covered or out of place,
    // and a picture to look at.
    QVERIFY(ScreenGrab::applySkin());
    // Clears the application-wide style sheet on every way out, including a failed check, so that
    // the tests after this one run unstyled.
    const auto plain = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    writeFile("[DefaultUserInfo]\n1\\Username=admin\n1\\Password=12345\n"
              "2\\Username=Wartungszugangfuerkameratechnik\n2\\Password=Kx9#mQ2!vL7wR4zT8pN3hB6jF1sD5gY\n"
              "3\\Username=root\n3\\Password=pass\nsize=3\n");
    // Faults are gathered over all languages and judged after the loop, so one run reports every
    // language that has a problem.
    QStringList faults;
    for (const QString& language : LayoutRun::languages()) {
        // The walk comes before the dialog, so that the dialog is built with the texts of that
        // language already loaded.
        LayoutRun::Walk walk(language);
        QVERIFY2(walk.textsLoaded(), qPrintable(walk.textsError()));
        CDevLoginCfg dialog;
        auto* table = dialog.findChild<QTableView*>(QStringLiteral("tbDefault"));
        // Makes sure the long pair really is in the table; without it the layout check could pass
        // on short texts alone.
        QCOMPARE(shown(table).at(1), QStringLiteral("Wartungszugangfuerkameratechnik/Kx9#mQ2!vL7wR4zT8pN3hB6jF1sD5gY"));
        walk.check(&dialog, QStringLiteral("default credentials"));
        faults << walk.faults();
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// A name and a password of 31 characters typed into a new row, the columns
// as the dialog opened them: nothing cut without its whole text as tool tip.
void tst_DeviceLoginCfg::typedLongNamesReadWhole()
{
    writeFile("[DefaultUserInfo]\n1\\Username=admin\n1\\Password=12345\nsize=1\n");
    const QString user = QStringLiteral("Wartungszugangfuerkameratechnik");
    const QString password = QStringLiteral("Kx9mQ2vL7wR4zT8pN3hB6jF1sD5gYq0");
    CDevLoginCfg dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::mouseClick(buttonByText(&dialog, QStringLiteral("Add")), Qt::LeftButton);
    auto* table = dialog.findChild<QTableView*>(QStringLiteral("tbDefault"));
    // Add appends at the bottom, so the new row is the last one: two rows, index 1.
    const int row = table->model()->rowCount() - 1;
    for (int column : { 0, 1 }) {
        table->setCurrentIndex(table->model()->index(row, column));
        auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(table->model()->index(row, column)));
        QVERIFY(editor);
        QTest::keyClicks(editor, column == 0 ? user : password);
    }
    // Out of the editors: the cells show what was typed.
    table->setCurrentIndex(table->model()->index(0, 0));
    // Making cell (0, 0) current committed the password but may have opened an editor there.
    // Clearing the current cell closes that one as well, so no editor covers a cell during the
    // layout check.
    table->setCurrentIndex(QModelIndex());
    QCOMPARE(shown(table).at(row), user + QLatin1Char('/') + password);
    const QList<LayoutFinding> findings = LayoutCheck::check(&dialog);
    const QString report = LayoutCheck::report(QStringLiteral("default credentials"), QStringLiteral("en_US"), findings);
    QVERIFY2(findings.isEmpty(), qPrintable(report));
    // The tool tips are compared for both columns whether or not the cell text was cut, since the
    // layout check reports only what it finds at the present widths.
    for (int column : { 0, 1 })
        QCOMPARE(tipAsShown(table->model()->index(row, column).data(Qt::ToolTipRole).toString()),
                 column == 0 ? user : password);
}

// Creates the QApplication that widgets need. The moc file is included below because the class
// with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_DeviceLoginCfg)
#include "tst_devicelogincfg.moc"
