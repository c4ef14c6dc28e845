/*
 * Shows the stored recording settings of one camera or of all, the drives and the archiving times,
 * and writes the user's edits back. Each read fills the tables and keeps the values as read beside
 * the shown ones; a save reads the database again, lays just the differences over it and commits
 * camera rows and archiving times together. Two flags steer this: m_dirty says there is something
 * to save, m_pending that the user has still to be asked. The reads must have succeeded before a
 * save writes, so that an emptied page is not taken for the user's wish.
 */
#include "storageinfo.h"

#include "allstorageset.h"
#include "archiverules.h"
#include "cameradelegate.h"
#include "cameramodel.h"
#include "cameratexts.h"
#include "columnfit.h"
#include "columnroom.h"
#include "camerarecords.h"
#include "deviceoperation.h"
#include "drivelist.h"
#include "hardinfo.h"
#include "recordfield.h"
#include "recordingservice.h"
#include "savetip.h"
#include "storagemerge.h"
#include "systeminfo.h"
#include "textmessagebox.h"
#include "timetable.h"
#include "writetransaction.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTableWidget>
#include <QTime>
#include <QTimeEdit>
#include <QVBoxLayout>

CCameraStorageInfo::CCameraStorageInfo(QWidget* parent)
    : QWidget(parent)
{
    // Created without a parent: adding it to the page's layout below makes the page its parent,
    // which then deletes it.
    m_saveTip = new CSaveTip;
    // Has to run before the connects below, which need the table, the model and the delegate it
    // creates.
    createCameraTable();
    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("readNotice"));
    m_notice->setWordWrap(true);
    m_notice->setContentsMargins(30, 0, 30, 0);
    m_notice->hide();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->setSpacing(0);
    layout->addWidget(m_saveTip);
    layout->addWidget(createTitle(tr("Camera Summary:"), Qt::AlignTop));
    layout->addWidget(m_notice);
    layout->addWidget(m_cameraTable);
    layout->addWidget(createTitle(tr("Storage Usage Summary:"), Qt::AlignBottom));
    layout->addLayout(createStorageRow());

    connect(m_saveTip, &CSaveTip::saveCfg, this, &CCameraStorageInfo::saveConfig);
    connect(m_cameraTable, &QTableView::doubleClicked, this, &CCameraStorageInfo::showPropertiesSet);
    connect(m_cameraModel, &CCameraModel::textChanged, this, &CCameraStorageInfo::dataIsChange);
    // Both showSchedule members of the model are overloaded, so qOverload names the one meant. The
    // signal with four values opens the editor; the delegate's request with one string goes to the
    // model first.
    connect(m_cameraModel, qOverload<const QString&, const QString&, const QString&, int>(&CCameraModel::showSchedule),
            this, &CCameraStorageInfo::showSchedule);
    connect(m_cameraDelegate, &CCameraDelegate::showSchedule, m_cameraModel,
            qOverload<const QString&>(&CCameraModel::showSchedule));
    connect(m_driveTable, &QTableWidget::currentItemChanged, this, &CCameraStorageInfo::setPieview);

    // Runs after the connects and after createStorageRow(), since it fills m_driveTable and draws
    // into m_pieLabel. The camera rows are not read here: that waits for loadInfo() or initInfo().
    fillDrives();
    m_cameraDelegate->initInfo();
}

// View, model and delegate are all children of the page. Taking the model off the view first means
// the view holds no model while the children are deleted, whichever of them goes first.
CCameraStorageInfo::~CCameraStorageInfo()
{
    m_cameraTable->setModel(nullptr);
}

QWidget* CCameraStorageInfo::createTitle(const QString& text, Qt::Alignment alignment)
{
    auto* title = new QLabel(this);
    title->setTextFormat(Qt::RichText);
    // The label is set to rich text, so the translated title is escaped: a "<" or "&" in it is
    // shown as it is instead of being read as markup.
    title->setText(QStringLiteral("<br><b><font color=black style=\"font-size:18px\">%1</font></b>").arg(text.toHtmlEscaped()));
    title->setFixedHeight(60);
    title->setContentsMargins(30, 0, 30, 0);
    title->setWordWrap(true);
    title->setAlignment(alignment);
    return title;
}

// Builds model, delegate and view, then settles the column widths in a fixed order: base widths,
// widening for the texts, and last the room rule, which takes the recording path's width as it
// stands by then.
void CCameraStorageInfo::createCameraTable()
{
    m_cameraModel = new CCameraModel({ tr("Camera Name"), tr("Record On"), tr("Schedule"), tr("Retention Time"),
                                       tr("Recording Path"), tr("Archiving Path") },
                                     this);
    m_cameraDelegate = new CCameraDelegate(this);
    m_cameraTable = new QTableView(this);
    m_cameraTable->setModel(m_cameraModel);
    m_cameraTable->setItemDelegate(m_cameraDelegate);
    m_cameraTable->verticalHeader()->hide();
    m_cameraTable->horizontalHeader()->setStretchLastSection(true);
    m_cameraTable->verticalHeader()->setDefaultSectionSize(21);
    m_cameraTable->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // One line a camera: what does not fit is shortened, whole in the tip.
    m_cameraTable->setWordWrap(false);
    // The last column stretches over what the others leave.
    const int widths[] = { 100, 115, 115, 115, 145 };
    for (int c = 0; c < 5; ++c)
        m_cameraTable->setColumnWidth(c, widths[c]);
    // Wider where a language's header or record mode needs it.
    ColumnFit::widen(m_cameraTable);
    // The style is asked for its margin with an option set up from this very table, so that the
    // answer fits the table's font, palette and state.
    QStyleOptionViewItem option;
    option.initFrom(m_cameraTable);
    // The widest recording mode in the current language and font decides the least width of the
    // "Record On" column, because a cell there can show any of them.
    int modes = 0;
    for (const QString& mode : CameraTexts::recordModes())
        modes = qMax(modes, m_cameraTable->fontMetrics().horizontalAdvance(mode));
    const int margin = m_cameraTable->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, m_cameraTable) + 1;
    // The text needs a margin on both sides and one pixel more. With a widest mode of 120 and a
    // style margin of 2, margin is 3 and the column gets at least 120 + 6 + 1 = 127 pixels; a
    // column that is wider already stays as it is.
    m_cameraTable->setColumnWidth(1, qMax(m_cameraTable->columnWidth(1), modes + 2 * margin + 1));
    // On a small screen the recording path gives way, shortened with its tip.
    ColumnRoom::install(m_cameraTable, { { 4, m_cameraTable->columnWidth(4) } }, ColumnRoom::Header);
}

// Creates the lower part of the page, from left to right the drive table, the legend, the pie and
// the archiving times. The widgets belong to the page; the returned layout gets its owner when the
// constructor adds it to the page's layout.
QLayout* CCameraStorageInfo::createStorageRow()
{
    m_driveTable = new QTableWidget(0, 5, this);
    m_driveTable->setHorizontalHeaderLabels({ tr("Drive"), tr("Path"), tr("Drive\nSize"), tr("Other\nData"), tr("Free\nSpace") });
    for (int c = 0; c < 5; ++c)
        m_driveTable->setColumnWidth(c, 80);
    m_driveTable->setMaximumHeight(145);
    m_driveTable->verticalHeader()->hide();
    // Every column in view, however narrow the page leaves the table.
    m_driveTable->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);

    auto* legend = new QVBoxLayout;
    legend->setContentsMargins(10, 0, 0, 0);
    auto* title = new QLabel(tr("Legend:"), this);
    title->setStyleSheet(QStringLiteral("max-height:20;min-height:20;"));
    auto* free = new QLabel(tr("Free space"), this);
    free->setStyleSheet(QStringLiteral("max-height:20;min-height:20;border-width:0 0 0 20;border-style:solid;border-left-color:Lime;"));
    auto* other = new QLabel(tr("Other space"), this);
    other->setStyleSheet(QStringLiteral("max-height:20;min-height:20;border-width:0 0 0 20;border-style:solid;border-left-color:red;"));
    legend->addWidget(title);
    legend->addWidget(free);
    legend->addWidget(other);

    m_pieLabel = new QLabel(this);

    m_archiveTable = new QTableWidget(0, 1, this);
    m_archiveTable->setHorizontalHeaderLabels({ tr("Archiving Times") });
    m_archiveTable->setMaximumSize(100, 80);
    m_archiveTable->verticalHeader()->hide();
    m_archiveTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_archiveTime = new QTimeEdit(QTime::currentTime(), this);
    m_archiveTime->setDisplayFormat(QStringLiteral("hh:mm:ss"));
    m_archiveTime->setMaximumWidth(100);
    auto* add = new QPushButton(tr("Add"), this);
    auto* del = new QPushButton(tr("Delete"), this);
    m_addButton = add;
    m_deleteButton = del;
    // 40 and 100 pixels, or what the texts need in this font and language.
    const auto fitted = [](QPushButton* button) {
        // A text 20 pixels wide gives 36 and is raised to 40, one of 50 gives 66. The width is
        // fixed as well as returned, so that the column below can be sized to hold both buttons.
        const int width = qMax(40, button->fontMetrics().horizontalAdvance(button->text()) + 16);
        button->setFixedWidth(width);
        return width;
    };
    const int buttonRow = fitted(add) + 10 + fitted(del);
    // The header needs its text, both frame edges, the room of a vertical scroll bar and 12 pixels
    // of air, as the bar takes its width from the column once the rows no longer fit.
    const int header = m_archiveTable->horizontalHeader()->fontMetrics().horizontalAdvance(tr("Archiving Times"))
                       + 2 * m_archiveTable->frameWidth() + m_archiveTable->verticalScrollBar()->sizeHint().width() + 12;
    // Table and time field share one width, the largest of 100, the button row and the header.
    // Buttons of 66 and 70 make a row of 146, so with a header of 130 the column is 146 wide.
    const int column = qMax(100, qMax(buttonRow, header));
    m_archiveTable->setMaximumWidth(column);
    m_archiveTime->setMaximumWidth(column);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(10);
    buttons->addWidget(add);
    buttons->addWidget(del);
    auto* archives = new QVBoxLayout;
    archives->setContentsMargins(0, 0, 0, 0);
    archives->addWidget(m_archiveTable);
    archives->addWidget(m_archiveTime);
    archives->addLayout(buttons);

    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(m_driveTable);
    row->addLayout(legend);
    row->addWidget(m_pieLabel);
    row->addLayout(archives);

    connect(add, &QPushButton::clicked, this, &CCameraStorageInfo::addArchive);
    connect(del, &QPushButton::clicked, this, &CCameraStorageInfo::delArchive);
    return row;
}

// The pie of the first drive is drawn by a direct call, so that one is shown before the user picks
// a row. With no drive in the table the label stays without a picture.
void CCameraStorageInfo::fillDrives()
{
    CHardInfo::fillDrives(m_driveTable, DriveList::mounted());
    if (m_driveTable->rowCount() > 0)
        setPieview(m_driveTable->item(0, 1), m_driveTable->item(0, 0));
}

void CCameraStorageInfo::setPieview(QTableWidgetItem* current, QTableWidgetItem*)
{
    // The table reports no current item when the selection goes away, for example when its rows
    // are removed; the last pie then stays.
    if (!current)
        return;
    const int row = current->row();
    // A drive below 1 GiB gets no slice.
    m_pieLabel->setPixmap(CHardInfo::pie(m_driveTable->item(row, 2)->data(Qt::UserRole).toULongLong(),
                                         m_driveTable->item(row, 3)->data(Qt::UserRole).toULongLong(),
                                         m_driveTable->item(row, 4)->data(Qt::UserRole).toULongLong(), 148));
}

// An empty name stands for all cameras. The name is kept, as later reloads after a save, a dialog
// or a dropped edit read the same choice again.
void CCameraStorageInfo::loadInfo(const QString& cameraName)
{
    // Another camera or all of them: what the page held before was saved or
    // dropped on the way here, so nothing is left to save or to ask.
    m_cameraName = cameraName;
    initInfo();
}

// Throws away what is on the page and reads it anew. The flags are cleared before the tables are
// touched, and the archiving times are read only if the rows were: one failed read is enough to
// close the page for editing.
void CCameraStorageInfo::initInfo()
{
    // The page shows what is stored from here on: nothing is left to save.
    m_dirty = false;
    m_pending = false;
    m_saveTip->hide();
    m_cameraDelegate->initInfo();
    const bool rows = reloadRows();
    const bool times = rows && reloadArchives();
    showReadResult(rows && times);
}

void CCameraStorageInfo::showReadResult(bool read)
{
    // saveInfo() looks at this flag before it writes. Without it, tables emptied by a failed read
    // would look like rows and times the user had removed.
    m_readOk = read;
    if (!read) {
        // Nothing half read stays to be edited: the archiving times of a
        // page without them would be saved as none.
        m_cameraTable->reset();
        m_cameraModel->removeAllRows();
        m_cameraModel->refresh();
        m_archiveTable->setRowCount(0);
        // Cleared along with the table: a GUID left here without its row would count as a time the
        // user deleted.
        m_loadedTimes.clear();
        m_notice->setText(tr("Connect to the database fails") + QLatin1Char('\n')
                          + tr("The stored settings could not be read."));
    }
    m_notice->setVisible(!read);
    m_addButton->setEnabled(read);
    m_deleteButton->setEnabled(read);
}

// Replaces the camera rows with what is stored and returns false if either read fails, the table
// being empty then. A camera without storage rows adds no line, one with several adds a line for
// each.
bool CCameraStorageInfo::reloadRows()
{
    // An open cell editor is dropped, not committed: removing the rows moves
    // the current cell, and the view would write the editor's value back and
    // mark the reloaded page changed.
    m_cameraTable->reset();
    m_cameraModel->removeAllRows();
    m_cameraModel->refresh();
    m_allCameras = m_cameraName.isEmpty();
    bool read = false;
    const std::vector<__tagZkChannelParam> channels = CameraRecords::channels(m_cameraName, true, &read);
    // The second read reports through the same flag and is left out if the first one failed. Its
    // result runs parallel to channels: storage[c] holds the rows of channels[c].
    const std::vector<std::vector<__tagZkStorageInfo>> storage =
        read ? CameraRecords::storageRowsOf(channels, &read) : std::vector<std::vector<__tagZkStorageInfo>>();
    if (!read)
        return false;
    for (std::size_t c = 0; c < channels.size(); ++c) {
        for (const __tagZkStorageInfo& record : storage[c]) {
            auto* row = new CameraStorageRow;
            row->cameraName = RecordField::text(channels[c].name);
            row->recordMode = record.recordMode;
            row->scheduleName = CameraRecords::shownScheduleName(RecordField::text(record.schedule.name));
            row->retentionMinutes = record.retentionMinutes;
            row->recordPath = RecordField::text(record.recordPath);
            row->archivePath = RecordField::text(record.archivePath);
            // The whole record as read stays with the row. The merge at save time compares the
            // shown values with this copy and takes over just those that differ, so it must not
            // follow the user's edits.
            row->record = record;
            m_cameraModel->insertCameraRow(m_cameraModel->rowCount(), row);
        }
    }
    m_cameraModel->refresh();
    return true;
}

// A null list is a failed read and gives false; a list with a count of 0 is a valid answer and
// leaves an empty table.
bool CCameraStorageInfo::reloadArchives()
{
    m_archiveTable->setRowCount(0);
    m_loadedTimes.clear();
    CSystemInfo* info = CSystemInfo::GetInstence();
    const auto filter = RecordField::zeroed<__tagZkArchiveinfo>();
    __tagZkArchiveInfoList* list = info->GetArchiveParam(ZK_REQ_ARCHIVE_GET_ALL, &filter, 0, false);
    if (!list)
        return false;
    for (int i = 0; i < list->count; ++i) {
        const int row = m_archiveTable->rowCount();
        m_archiveTable->setRowCount(row + 1);
        m_archiveTable->setRowHeight(row, 21);
        auto* item = new QTableWidgetItem(RecordField::text(list->list[i].time));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        const QString guid = RecordField::text(list->list[i].guid);
        // The GUID on the item marks a time that came from the database. Rows made by addArchive()
        // carry none, and writeChanges() tells stored times from new ones by this.
        item->setData(Qt::UserRole, guid);
        m_archiveTable->setItem(row, 0, item);
        m_loadedTimes << guid;
    }
    // Texts and GUIDs have been copied into the items by now; the list must not be read after this
    // call.
    info->ReleaseArchiveParamList(list);
    return true;
}

// Every edit on the page comes through here, and so does a refused save. m_pending goes up with
// m_dirty so that leaving the page asks first; the bar offers the save meanwhile.
void CCameraStorageInfo::markChanged()
{
    m_dirty = true;
    m_pending = true;
    m_saveTip->showTip();
}

// Puts the chosen time into the table alone; the database is written at the next save. The limit
// is tested before the warning about resources, so a full table does not ask the user for nothing.
void CCameraStorageInfo::addArchive()
{
    if (m_archiveTable->rowCount() >= ArchiveRules::maxTimes) {
        TextMessageBox::warning(this, tr("Orvel"), tr("You can only set maximum 5!"), { tr("OK") });
        return;
    }
    if (TextMessageBox::warning(this, tr("Orvel"),
                                tr("This operation will consume a lot of computer resources, please exercise caution"),
                                { tr("Yes"), tr("No") }, 0, 1) != 0)
        return;
    markChanged();
    QStringList times;
    // The distance is checked against what the table shows, times added but not yet saved
    // included.
    for (int row = 0; row < m_archiveTable->rowCount(); ++row)
        times << m_archiveTable->item(row, 0)->text();
    const QString wanted = m_archiveTime->text();
    if (ArchiveRules::tooClose(times, wanted)) {
        TextMessageBox::information(this, tr("Orvel"), tr("The minimum interval of 3 hours"), { tr("Ok") });
        return;
    }
    const int row = m_archiveTable->rowCount();
    m_archiveTable->setRowCount(row + 1);
    m_archiveTable->setRowHeight(row, 21);
    auto* item = new QTableWidgetItem(wanted);
    // Without the editable flag a time cannot be typed over: it changes by Delete and Add, the two
    // cases the save knows how to write.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    m_archiveTable->setItem(row, 0, item);
}

void CCameraStorageInfo::delArchive()
{
    markChanged();
    // currentRow() is -1 when no row is current. A removed stored time keeps its GUID in
    // m_loadedTimes, and its absence from the table is how the save finds it.
    if (m_archiveTable->currentRow() >= 0)
        m_archiveTable->removeRow(m_archiveTable->currentRow());
}

void CCameraStorageInfo::dataIsChange()
{
    markChanged();
}

// Asks if needed, writes, reports and reloads. True means the caller may go on: nothing to save,
// the user said No, or the changes were kept. The flags are cleared up front, and each refusal
// sets them again through keepEdits().
bool CCameraStorageInfo::saveInfo(bool)
{
    m_saveTip->hide();
    if (!m_dirty)
        return true;
    m_dirty = false;
    // The question is left out when m_pending is already down, as after the bar's own save button,
    // where the click was the answer. Any button but the first counts as No; the tables are not
    // reloaded in that case.
    if (m_pending
        && TextMessageBox::information(this, tr("Orvel"),
                                       tr("You have made changes to the configuration. Save the changes to apply them to the system?"),
                                       { tr("Yes"), tr("No") }, 0, 1) != 0) {
        m_pending = false;
        return true;
    }
    m_pending = false;
    // A page that could not read has nothing of the user's to save.
    if (!m_readOk)
        return true;
    // Declared outside the lambda, as the checks below read it. A run of the lambda replaces it
    // whole, so they see the result of the last attempt.
    SaveOutcome outcome;
    if (!MissingSchedule::saveConfirmed(this, [&](const QSet<QString>& confirmed, MissingSchedule::Found* found) {
            outcome = writeChanges(confirmed, found);
        }))
        return keepEdits();
    if (!outcome.tooLongFolder.isEmpty()) {
        TextMessageBox::information(this, tr("Orvel"), tr("The folder name is too long to be stored: %1").arg(outcome.tooLongFolder),
                                    { tr("OK") });
        return keepEdits();
    }
    if (outcome.tooManyTimes) {
        TextMessageBox::warning(this, tr("Orvel"), tr("You can only set maximum 5!"), { tr("OK") });
        return keepEdits();
    }
    report(outcome);
    // Nothing was kept: the edits stay for another Yes once the database answers.
    if (outcome.failed())
        return keepEdits();
    // The rows are read back so that their copies of the stored records, and the GUIDs of the
    // added times, match the database. The next save is compared with these.
    showReadResult(reloadRows() && reloadArchives());
    return true;
}

bool CCameraStorageInfo::keepEdits()
{
    markChanged();
    return false;
}

// Compares the page with the database and writes the differences, in the order camera rows,
// deleted times, added times, commit. A result of -1 ends it before the commit; -2 lets the
// remaining writes go on. When *found comes back filled, the outcome shows no failure though
// nothing was written.
CCameraStorageInfo::SaveOutcome CCameraStorageInfo::writeChanges(const QSet<QString>& confirmed,
                                                                 MissingSchedule::Found* found)
{
    SaveOutcome outcome;
    // From the first read to the last write one transaction: the rows and the
    // archiving times are kept together or not at all, and the recording
    // server hears only of what was kept.
    WriteTransaction transaction;
    if (!transaction.isOpen()) {
        outcome.storage = -1;
        return outcome;
    }
    CDeviceOperation operation;
    CSystemInfo* info = CSystemInfo::GetInstence();
    bool read = false;
    const QList<__tagZkSchedulesInfo> schedules = CameraRecords::recordingSchedules(&read);
    std::vector<__tagZkStorageInfo> stored;
    const auto filter = RecordField::zeroed<__tagZkStorageInfo>();
    __tagZkStorageInfoList* list = read ? info->GetStorageInfo(ZK_REQ_STORAGE_GET_ALL, &filter, 0, false) : nullptr;
    // Without what is stored nothing can be compared: that is a failed save,
    // not one without changes.
    if (!list) {
        outcome.storage = -1;
        return outcome;
    }
    // Copied before the list is released, since the merge works on these records afterwards.
    stored.assign(list->list, list->list + list->count);
    info->ReleaseStorageInfoList(list);
    // The pointers are borrowed from the model and hold only as long as its rows are not reloaded,
    // which happens after this function has returned.
    QVector<const CameraStorageRow*> rows;
    for (int i = 0; i < m_cameraModel->rowCount(); ++i)
        rows << m_cameraModel->row(i);
    const StorageMerge::Result merged = StorageMerge::merge(stored, rows, schedules);
    if (!merged.tooLongFolder.isEmpty()) {
        outcome.tooLongFolder = merged.tooLongFolder;
        return outcome;
    }
    // Asked after the transaction: nothing is written until the user confirmed.
    *found = merged.unscheduled.unconfirmed(confirmed);
    if (!found->isEmpty())
        return outcome;
    // Remembered for the commit below, which has to tell a write that was lost from one that was
    // not made.
    const bool storageWritten = !merged.changed.empty();
    if (storageWritten) {
        // merged is const and modifyStorage() is handed a pointer to the records, so it gets a
        // copy of its own.
        std::vector<__tagZkStorageInfo> records = merged.changed;
        outcome.storage = operation.modifyStorage(records.data(), int(records.size()));
        for (const __tagZkStorageInfo& r : records)
            qDebug().noquote() << "modify storage" << RecordField::text(r.channelGuid) << RecordField::text(r.recordPath)
                               << r.recordMode << RecordField::text(r.schedule.name);
        if (outcome.storage == -1)
            return outcome;
    }

    // Only the archiving times the user removed or added are written; the
    // others, and any another window stored meanwhile, stay as they are.
    QStringList kept;
    QStringList wanted;
    for (int row = 0; row < m_archiveTable->rowCount(); ++row) {
        const QTableWidgetItem* item = m_archiveTable->item(row, 0);
        const QString guid = item->data(Qt::UserRole).toString();
        // The new time is padded because it is compared as text with the stored ones below; both
        // have to be written the same way to be found equal.
        if (guid.isEmpty())
            wanted << ArchiveRules::padded(item->text());
        else
            kept << guid;
    }
    QStringList removed;
    for (const QString& guid : qAsConst(m_loadedTimes)) {
        if (!kept.contains(guid))
            removed << guid;
    }
    std::vector<__tagZkArchiveinfo> old;
    std::vector<__tagZkArchiveinfo> fresh;
    if (!removed.isEmpty() || !wanted.isEmpty()) {
        const auto archiveFilter = RecordField::zeroed<__tagZkArchiveinfo>();
        // Read again within the transaction, since the times may have changed since the page was
        // loaded. A removed time that is gone already is not found here and so is not deleted a
        // second time.
        __tagZkArchiveInfoList* archives = info->GetArchiveParam(ZK_REQ_ARCHIVE_GET_ALL, &archiveFilter, 0, false);
        if (!archives) {
            outcome.deleted = -1;
            return outcome;
        }
        QStringList remaining;
        for (int i = 0; i < archives->count; ++i) {
            if (removed.contains(RecordField::text(archives->list[i].guid)))
                old.push_back(archives->list[i]);
            else
                remaining << RecordField::text(archives->list[i].time);
        }
        info->ReleaseArchiveParamList(archives);
        for (const QString& time : qAsConst(wanted)) {
            // Stored meanwhile by another window: there already.
            if (remaining.contains(time))
                continue;
            // A new record starts zeroed, then gets a fresh GUID and its time. The time also joins
            // remaining, which counts towards the limit and keeps the same time from being added
            // twice in one save.
            auto record = RecordField::zeroed<__tagZkArchiveinfo>();
            CSystemInfo::GetGuid(record.guid, int(sizeof record.guid));
            RecordField::setText(record.time, time);
            fresh.push_back(record);
            remaining << time;
        }
        // What counts is the number after the deletes. With a limit of 5, five stored times less
        // one removed plus one new make 5 and pass; had another window added one meanwhile, it
        // would be 6 and the save stops before its commit.
        if (remaining.size() > ArchiveRules::maxTimes) {
            outcome.tooManyTimes = true;
            return outcome;
        }
    }
    // Deletes go before additions, so a time that is replaced makes room before the new one
    // arrives.
    if (!old.empty()) {
        qDebug().noquote() << "DELETE Archive";
        outcome.deleted = operation.deleteArchive(old.data(), int(old.size()));
        if (outcome.deleted == -1)
            return outcome;
    }
    if (!fresh.empty()) {
        for (const __tagZkArchiveinfo& record : fresh)
            qDebug().noquote() << "ADD Archive" << RecordField::text(record.guid);
        outcome.added = operation.addArchive(fresh.data(), int(fresh.size()));
        if (outcome.added == -1)
            return outcome;
    }

    outcome.committed = transaction.commit();
    if (outcome.committed == -1) {
        // Refused at the commit: every write made is lost with it.
        if (storageWritten)
            outcome.storage = -1;
        if (!old.empty())
            outcome.deleted = -1;
        if (!fresh.empty())
            outcome.added = -1;
    }
    return outcome;
}

// Gives one message for database errors (-1), naming the writes concerned, and another for server
// errors (-2), which also restarts the recording service. Both can appear for one save, for
// example when storage is -2 and the delete after it returns -1.
void CCameraStorageInfo::report(const SaveOutcome& outcome)
{
    if (outcome.storage == -1 || outcome.deleted == -1 || outcome.added == -1) {
        QString text = tr("Database error, ");
        if (outcome.storage == -1)
            text += tr("modify storage ");
        if (outcome.deleted == -1)
            text += tr(",delete Archive ");
        if (outcome.added == -1)
            text += tr(",add Archive ");
        text += tr("failure!");
        // One transaction: whichever write failed, none of them was kept.
        text += QLatin1Char('\n') + tr("Nothing was saved.");
        TextMessageBox::information(this, tr("Orvel"), text, { tr("OK") });
    }
    if (outcome.committed == -2 || outcome.storage == -2 || outcome.deleted == -2 || outcome.added == -2) {
        TextMessageBox::information(this, tr("Orvel"), tr("Server error, restart the server!"), { tr("OK") });
        RecordingService::restart(this);
    }
}

// Answers the bar: true saves, false drops the edits by reading the stored settings again.
void CCameraStorageInfo::saveConfig(bool save)
{
    if (save) {
        if (m_pending) {
            // Takes the focus from an open editor, so that its value reaches the model.
            m_cameraTable->setEnabled(false);
            m_cameraTable->setEnabled(true);
            // Cleared after the table was switched off and on, not before: a value committed by
            // that step comes back through dataIsChange() and raises m_pending again. The second
            // call then finds it down and goes straight to saveInfo(), which does not ask.
            m_pending = false;
            saveConfig(true);
            return;
        }
        // A refused save keeps the page changed, its bar shown.
        saveInfo(true);
    } else {
        initInfo();
        m_dirty = false;
    }
}

// Opens the settings dialog for the camera in the clicked row, or with an empty name if the page
// shows all cameras. The dialog's result is not looked at: the page is read again either way.
void CCameraStorageInfo::showPropertiesSet(const QModelIndex& index)
{
    const QString name = m_allCameras ? QString() : m_cameraModel->index(index.row(), 0).data().toString();
    CAllStorageSet dialog(name, this);
    dialog.exec();
    initInfo();
}

void CCameraStorageInfo::showSchedule(const QString& cameraName, const QString& scheduleName, const QString& channelId,
                                      int recordMode)
{
    // At most one editor exists at a time. The pointer is a QPointer, so it is null if the editor
    // was deleted elsewhere, and deleting null does nothing.
    delete m_scheduleEditor;
    m_scheduleEditor = new CTimetable(false, this);
    // show() returns at once, unlike exec(), so the reload cannot simply follow it: the page is
    // read again when the editor reports a change.
    connect(m_scheduleEditor, &CTimetable::isChange, this, &CCameraStorageInfo::initInfo);
    m_scheduleEditor->setModal(true);
    m_scheduleEditor->setInfo(cameraName, scheduleName, channelId, recordMode);
    m_scheduleEditor->show();
}
