// Room for what the recording windows show, in every shipped language and
// styled as the program styles them: the recording and storage dialog opens
// with all its columns in view, no header, caption, cell or combo text is
// wider than the room it is drawn in (a cell whose tool tip holds its whole
// text excepted), the drive page's legend has the pie's
// colours, and the set-camera wizard's table pages keep their heading off
// the banner's picture. Measured with each widget's own font metrics.
#include "tiptext.h"
#include "allstorageset.h"
#include "columnfit.h"
#include "hardinfo.h"
#include "recordandarchive.h"
#include "recordset.h"
#include "setcamera.h"
#include "videorecord.h"
#include "wizardstorageinfo.h"

#include "languageguard.h"
#include "managementskin.h"
#include "opfixture.h"
#include "zkclientsdk.h"

#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

namespace {

// Where the management program's compiled texts lie, one file a language.
QStringList managementTexts()
{
    return { qEnvironmentVariable("ORVEL_BIN_DIR") + QStringLiteral("/translation/Management/m_") };
}

// Every text of a table that does not get its room: header sections, cells
// drawn by the delegate (between its two text margins; shortened ones must
// hold their whole text as tool tip) and combo boxes
// standing in cells (each of their items). "where: text (needed > room)".
QStringList cutTexts(const QTableView* table, const QString& where)
{
    QStringList cut;
    const QHeaderView* header = table->horizontalHeader();
    const QAbstractItemModel* model = table->model();
    const int margin = table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1;
    for (int c = 0; c < model->columnCount(); ++c) {
        if (header->sectionSizeHint(c) > header->sectionSize(c))
            cut << QStringLiteral("%1 header %2: %3 > %4")
                       .arg(where, model->headerData(c, Qt::Horizontal).toString().replace(QLatin1Char('\n'), QLatin1Char(' ')))
                       .arg(header->sectionSizeHint(c)).arg(header->sectionSize(c));
        for (int r = 0; r < model->rowCount(); ++r) {
            const QModelIndex index = model->index(r, c);
            if (auto* box = qobject_cast<const QComboBox*>(table->indexWidget(index))) {
                const int room = ColumnFit::comboTextRoom(box, box->size());
                for (int i = 0; i < box->count(); ++i) {
                    const int needed = box->fontMetrics().horizontalAdvance(box->itemText(i));
                    if (needed > room)
                        cut << QStringLiteral("%1 combo %2: %3 > %4").arg(where, box->itemText(i)).arg(needed).arg(room);
                }
                continue;
            }
            const QString text = index.data().toString();
            if (text.isEmpty() || table->indexWidget(index))
                continue;
            const int needed = table->fontMetrics().horizontalAdvance(text) + 2 * margin;
            // A name or path may be shown shortened, whole in its tool tip.
            if (needed > table->columnWidth(c) && tipAsShown(index.data(Qt::ToolTipRole).toString()) != text)
                cut << QStringLiteral("%1 cell %2: %3 > %4").arg(where, text).arg(needed).arg(table->columnWidth(c));
        }
    }
    return cut;
}

// Columns of a table not wholly in its viewport as it is shown.
QStringList columnsOutOfView(const QTableView* table, const QString& where)
{
    QStringList out;
    for (int c = 0; c < table->model()->columnCount(); ++c) {
        const int left = table->columnViewportPosition(c);
        if (left < 0 || left + table->columnWidth(c) > table->viewport()->width())
            out << QStringLiteral("%1 column %2 at %3+%4 of %5")
                       .arg(where, table->model()->headerData(c, Qt::Horizontal).toString())
                       .arg(left).arg(table->columnWidth(c)).arg(table->viewport()->width());
    }
    return out;
}

// The template table and the camera table of a page.
QStringList tableProblems(QWidget* page, const QString& where)
{
    QStringList problems;
    const QList<QTableWidget*> templates = page->findChildren<QTableWidget*>();
    QTableView* cameras = nullptr;
    for (QTableView* view : page->findChildren<QTableView*>()) {
        if (!qobject_cast<QTableWidget*>(view))
            cameras = view;
    }
    if (templates.size() != 1 || !cameras)
        return { where + QStringLiteral(": tables not found") };
    QTableWidget* templateTable = templates.first();
    const QString caption = QCoreApplication::translate(page->metaObject()->className(), "Template->");
    if (templateTable->item(0, 1) == nullptr || templateTable->item(0, 1)->text() != caption)
        problems << where + QStringLiteral(": no template caption ") + caption;
    problems << cutTexts(templateTable, where + QStringLiteral(" template"))
             << cutTexts(cameras, where + QStringLiteral(" cameras"))
             << columnsOutOfView(cameras, where + QStringLiteral(" cameras"));
    return problems;
}

// The banner's picture as the style sheet puts it: at the label's top left.
QStringList headingProblems(QWidget* page, const QString& where)
{
    auto* heading = page->findChild<QLabel*>(QStringLiteral("top"));
    if (!heading)
        return { where + QStringLiteral(": no heading") };
    const QPixmap banner(QStringLiteral("Skin/Management/banner.png"));
    if (banner.isNull())
        return { where + QStringLiteral(": no banner picture") };
    QStringList problems;
    const QRect picture(QPoint(0, 0), banner.size());
    if (heading->contentsRect().intersects(picture))
        problems << QStringLiteral("%1: the heading's room %2,%3 %4x%5 overlaps the picture")
                        .arg(where).arg(heading->contentsRect().x()).arg(heading->contentsRect().y())
                        .arg(heading->contentsRect().width()).arg(heading->contentsRect().height());
    if (heading->height() < heading->sizeHint().height() || heading->width() < heading->sizeHint().width())
        problems << QStringLiteral("%1: the heading is cut: %2x%3 for %4x%5")
                        .arg(where).arg(heading->width()).arg(heading->height())
                        .arg(heading->sizeHint().width()).arg(heading->sizeHint().height());
    return problems;
}

} // namespace

class CameraRoomTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup() { m_fx.tearDown(); }

    void storageDialogShowsItsColumns_data();
    void storageDialogShowsItsColumns();
    void legendHasThePiesColours_data();
    void legendHasThePiesColours();
    void wizardTablePages_data();
    void wizardTablePages();

private:
    void languages();
    // "Recorder" with four cameras, one in each record mode.
    void seed();

    QString m_previousDir;
    OpFixture m_fx;
};

void CameraRoomTest::initTestCase()
{
    ZkInitClientSDK();
    m_previousDir = QDir::currentPath();
    QVERIFY2(ManagementSkin::apply(), "the skin is not beside the test");
}

void CameraRoomTest::cleanupTestCase()
{
    ZkClientSDKCleanup();
    QDir::setCurrent(m_previousDir);
}

void CameraRoomTest::init()
{
    QVERIFY2(m_fx.setUp(QStringLiteral("cameraroom")), qPrintable(m_fx.error()));
    // The fixture has its own working folder; the skin's pictures are beside the test.
    QVERIFY(ManagementSkin::apply());
}

void CameraRoomTest::languages()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en_US";
    QTest::newRow("German") << "de_DE";
    QTest::newRow("Chinese") << "zh_CN";
}

void CameraRoomTest::seed()
{
    const __tagZkSchedulesInfo weekdays = makeSchedule(QStringLiteral("Weekdays"), QStringLiteral("1,28800,64800"));
    QCOMPARE(m_fx.info()->SetSchedulesInfo(ZK_REQ_RECORD_SCHEDULE_ADD, &weekdays, 1), 0);
    TestDevice device = makeDevice(QStringLiteral("Recorder"), QStringLiteral("127.0.0.50"), 8000, 4);
    QVERIFY(m_fx.storeDevice(device));
    std::vector<__tagZkStorageInfo> rows;
    for (std::size_t c = 0; c < device.channels.size(); ++c) {
        auto row = makeStorage(RecordField::text(device.channels[c].channelGuid), QStringLiteral("/srv/Orvel/Record"));
        RecordField::setText(row.archivePath, QStringLiteral("/srv/Orvel/Archives"));
        row.recordMode = int(c);
        if (c >= 2)
            row.schedule = weekdays;
        row.retentionMinutes = 10080;
        row.streamIndex = int(c % 3);
        rows.push_back(row);
    }
    QCOMPARE(m_fx.info()->SetStorageInfo(ZK_REQ_STORAGE_ADD, rows.data(), int(rows.size())), 0);
}

void CameraRoomTest::storageDialogShowsItsColumns_data()
{
    languages();
}

// As it opens, without a size given: both editable pages show every column
// of the camera table, and nothing on them is cut; the drive page shows its
// columns.
void CameraRoomTest::storageDialogShowsItsColumns()
{
    QFETCH(QString, language);
    const LanguageGuard texts(language, managementTexts());
    QVERIFY2(texts.ok(), qPrintable(texts.error()));
    seed();
    CAllStorageSet dialog { QString() };
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* tree = dialog.findChild<QTreeWidget*>();
    QStringList problems;
    const QList<QWidget*> pages { dialog.findChild<CRecordAndArchive*>(), dialog.findChild<CVideoRecord*>() };
    for (int page = 0; page < pages.size(); ++page) {
        tree->setCurrentItem(tree->topLevelItem(page));
        QTest::qWait(20);
        problems << tableProblems(pages.at(page), QString::fromLatin1(pages.at(page)->metaObject()->className()));
    }
    // The drive page's columns too.
    tree->setCurrentItem(tree->topLevelItem(2));
    QTest::qWait(20);
    auto* drives = dialog.findChild<CHardInfo*>()->findChild<QTableWidget*>();
    QVERIFY(drives);
    problems << columnsOutOfView(drives, QStringLiteral("CHardInfo"));
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

void CameraRoomTest::legendHasThePiesColours_data()
{
    languages();
}

// "Free space" and "Other space" each have a swatch of their slice's
// colour before their words, and the words have their room.
void CameraRoomTest::legendHasThePiesColours()
{
    QFETCH(QString, language);
    const LanguageGuard texts(language, managementTexts());
    QVERIFY2(texts.ok(), qPrintable(texts.error()));
    CHardInfo page({ DriveInfo { QStringLiteral("/"), 100, 50, 50 } });
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Half used, half free: just below three o'clock is the used (first,
    // clockwise) slice, just above it the free one.
    const QImage pie = CHardInfo::pie(100, 50, 50).toImage();
    const QColor used = pie.pixelColor(150, 100);
    const QColor free = pie.pixelColor(150, 85);
    QVERIFY(used != free);
    const struct {
        const char* name;
        const char* text;
        QColor colour;
    } legend[] = { { "lbr2", "Free space", free }, { "lbr3", "Other space", used } };
    for (const auto& entry : legend) {
        auto* label = page.findChild<QLabel*>(QString::fromLatin1(entry.name));
        QVERIFY(label);
        QCOMPARE(label->text(), QCoreApplication::translate("CHardInfo", entry.text));
        const QRect words = label->contentsRect();
        QVERIFY2(words.left() >= 8, qPrintable(QStringLiteral("%1: no room for a swatch").arg(entry.text)));
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= words.width(), entry.text);
        const QImage shown = label->grab().toImage();
        QCOMPARE(shown.pixelColor(words.left() / 2, label->height() / 2), entry.colour);
    }
}

void CameraRoomTest::wizardTablePages_data()
{
    languages();
}

// The set-camera wizard's recording and paths pages as the wizard shows
// them: the heading below the banner's picture, whole, and the tables whole.
void CameraRoomTest::wizardTablePages()
{
    QFETCH(QString, language);
    const LanguageGuard texts(language, managementTexts());
    QVERIFY2(texts.ok(), qPrintable(texts.error()));
    seed();
    CSetCamera wizard;
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    QStringList problems;
    QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
    for (int page = 0; page < 2; ++page) {
        QTest::mouseClick(wizard.nextButton(), Qt::LeftButton);
        QWidget* shown = wizard.pages()->currentWidget();
        QVERIFY(page == 0 ? qobject_cast<CStorageInfo*>(shown) != nullptr : qobject_cast<CRecordSet*>(shown) != nullptr);
        QTest::qWait(20);
        const QString where = QString::fromLatin1(shown->metaObject()->className());
        problems << headingProblems(shown, where) << tableProblems(shown, where);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(CameraRoomTest)
#include "tst_cameraroom.moc"
