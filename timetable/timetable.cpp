/*
 * Runs a dialog in which the user picks, draws, renames, adds and deletes weekly schedules. The
 * store fills m_schedules, the working records, and m_loaded, the same records as read, both tied
 * to the profile box by GUID. Switching profiles first moves the grid's text into the record of
 * m_previousIndex, then loads the new one, so that index must name the profile the grid shows.
 * Drawn periods and added profiles wait in m_schedules until "OK", while renaming or deleting a
 * stored profile is written at once. One of the setInfo calls must come first, because it builds
 * the page.
 */
#include "timetable.h"

#include "elidingcombobox.h"
#include "recordfield.h"
#include "schedulenamerules.h"
#include "scheduleset.h"
#include "scheduletext.h"
#include "steward.h"
#include "systeminfo.h"
#include "textcapvalidator.h"

#include <QComboBox>
#include <QDebug>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStackedLayout>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

namespace {

// The name as stored in the record. The profile box shows its translation instead, so lookups by
// shown text have to map between the two.
const char kAlways[] = "ALWAYS";
const char kServerService[] = "Orvel_Server";

using RecordField::zeroed;

QString guidOf(const __tagZkSchedulesInfo& record) { return RecordField::text(record.guid); }
QString nameOf(const __tagZkSchedulesInfo& record) { return RecordField::text(record.name); }
QByteArray textOf(const __tagZkSchedulesInfo& record)
{
    // The length stops at the field's size, so a text that fills the field without a terminator is
    // not read past its end.
    return QByteArray(record.scheduleText, int(qstrnlen(record.scheduleText, sizeof record.scheduleText)));
}

// Asks for a schedule name; the field takes no more than the record's name
// field holds, in whole characters, so what is stored is what was typed.
QString askName(QWidget* parent, const QString& title, const QString& label, bool* accepted)
{
    // The line edit belongs to QInputDialog and is reached through findChild, which is why the
    // text mode is set before the search. A cancelled dialog returns an empty string and sets
    // accepted to false.
    QInputDialog dialog(parent);
    dialog.setWindowTitle(title);
    dialog.setLabelText(label);
    dialog.setInputMode(QInputDialog::TextInput);
    if (auto* field = dialog.findChild<QLineEdit*>())
        CTextCapValidator::cap(field, 0, int(sizeof(__tagZkSchedulesInfo::name)));
    *accepted = dialog.exec() == QDialog::Accepted;
    return *accepted ? dialog.textValue() : QString();
}

} // namespace

// Builds the outer frame alone. The right side stays empty until setInfo adds a page, and "OK"
// before that simply closes the dialog.
CTimetable::CTimetable(bool online, QWidget* parent)
    : QDialog(parent)
    , m_online(online)
    , m_store(online)
{
    buildFrame();
}

CTimetable::~CTimetable() = default;

void CTimetable::buildFrame()
{
    setObjectName(QStringLiteral("CTimetable"));
    // If the resource cannot be opened, the dialog goes on without a style sheet.
    QFile css(QStringLiteral(":/CSS/css"));
    if (css.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(css.readAll()));

    auto* top = new QLabel;
    top->setObjectName(QStringLiteral("top"));

    auto* tree = new QTreeWidget;
    tree->setHeaderHidden(true);
    tree->setFocusPolicy(Qt::NoFocus);
    auto* item = new QTreeWidgetItem(tree, QStringList(m_online ? tr("Online Period") : tr("Record Period")));
    tree->setCurrentItem(item);

    m_rightArea = new QWidget;
    m_rightArea->setObjectName(QStringLiteral("rWidget"));
    m_rightArea->setContentsMargins(0, 0, 0, 0);
    m_pages = new QStackedLayout(m_rightArea);
    m_pages->setContentsMargins(0, 0, 0, 0);

    auto* splitter = new QSplitter;
    splitter->setHandleWidth(0);
    splitter->setContentsMargins(0, 0, 0, 0);
    splitter->addWidget(tree);
    splitter->addWidget(m_rightArea);
    splitter->setChildrenCollapsible(false);
    splitter->setCollapsible(0, false);
    splitter->setCollapsible(1, false);

    auto* ok = new QPushButton(tr("OK"));
    ok->setObjectName(QStringLiteral("btnOK"));
    auto* cancel = new QPushButton(tr("Cancel"));
    cancel->setObjectName(QStringLiteral("btnCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(5, 5, 10, 5);
    buttons->setSpacing(10);
    buttons->addStretch(10);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    connect(ok, &QPushButton::clicked, this, &CTimetable::saveSchedule);
    // Closing without saving drops the edits held in m_schedules. Renames and deletions of stored
    // profiles are already written by then and stay.
    connect(cancel, &QPushButton::clicked, this, &CTimetable::close);

    auto* frame = new QVBoxLayout(this);
    frame->setContentsMargins(0, 0, 0, 0);
    frame->setSpacing(0);
    frame->addWidget(top);
    frame->addWidget(splitter);
    frame->addLayout(buttons);
}

// The store is given the camera before the page is built, because building the page already reads
// the schedules from it.
void CTimetable::setInfo(const QString& cameraName, const QString& scheduleName, const QString& channelId,
                         int recordMode)
{
    setWindowTitle(tr("Schedule Properties - %1").arg(cameraName));
    m_store.setCamera(channelId, scheduleName, recordMode);
    m_pages->addWidget(initOnlinePeriod(scheduleName));
}

// No camera is passed to the store here, and the empty schedule name makes the page open on the
// first profile.
void CTimetable::setInfo(bool templateUse)
{
    setWindowTitle(tr("Schedule Properties"));
    m_template = templateUse;
    m_pages->addWidget(initOnlinePeriod(QString()));
}

// Builds the editing page, fills the profile box and selects the starting profile. The order at
// the end matters: the box is filled before its signal is connected, and the selection is made
// after it, so that one change loads the grid through schChange.
QWidget* CTimetable::initOnlinePeriod(const QString& scheduleName)
{
    // A second setInfo replaces the page; the old one must not answer any more.
    if (m_profiles)
        m_profiles->disconnect(this);
    // Removing a widget from the layout does not delete it, so each old page is also handed to
    // deleteLater, which frees it once control is back in the event loop.
    while (m_pages->count() > 0) {
        QWidget* old = m_pages->widget(0);
        m_pages->removeWidget(old);
        old->deleteLater();
    }
    // The new grid shows no profile yet. With -1, the first schChange finds no record to keep
    // edits into; an index left from the old page would put the empty grid's text into a real
    // schedule.
    m_previousIndex = -1;

    auto* page = new QWidget;
    auto* box = new QGroupBox(m_online ? tr("Online schedule") : tr("Record schedule"));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    pageLayout->addWidget(box);

    // Header: the profiles on the left, the legend and event choices on the right.
    // A schedule name may take its whole field: the box keeps its width and
    // shows such a name shortened, whole as the tool tip.
    m_profiles = new ElidingComboBox;
    m_profiles->setObjectName(QStringLiteral("cbSchedule"));
    m_profiles->setMinimumWidth(180);
    m_rename = new QPushButton(tr("Rename"));
    m_rename->setObjectName(QStringLiteral("btnRename"));
    m_delete = new QPushButton(tr("Delete"));
    m_delete->setObjectName(QStringLiteral("btnDelete"));
    auto* profileRow = new QHBoxLayout;
    profileRow->addWidget(m_profiles);
    profileRow->addWidget(m_rename);
    profileRow->addWidget(m_delete);
    profileRow->addStretch(1);

    m_startEvent = new QComboBox;
    m_stopEvent = new QComboBox;
    m_eventKind = new QComboBox;
    m_eventKind->addItems({ tr("Manual events"), tr("Hardware input events") });
    m_eventKind->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_open = new QPushButton(tr("Open"));
    m_open->setObjectName(QStringLiteral("btnOpen"));
    auto* eventRow = new QHBoxLayout;
    eventRow->addWidget(new QLabel(tr("Start event:")));
    eventRow->addWidget(m_startEvent);
    eventRow->addWidget(new QLabel(tr("Stop event:")));
    eventRow->addWidget(m_stopEvent);
    eventRow->addWidget(m_eventKind);
    eventRow->addWidget(m_open);
    eventRow->addStretch(1);

    auto* profileColumn = new QVBoxLayout;
    profileColumn->addWidget(new QLabel(m_online ? tr("Online schedule:") : tr("Record schedule:")));
    profileColumn->addLayout(profileRow);
    profileColumn->addStretch(1);

    // The right-to-left direction puts the button's circle after its text, next to the picture in
    // the second column.
    m_onTime = new QRadioButton(tr("Set camera to start/stop on time"));
    m_onTime->setLayoutDirection(Qt::RightToLeft);
    m_onTime->setChecked(true);
    m_onEvent = new QRadioButton(tr("Set camera to start/stop on event"));
    m_onEvent->setLayoutDirection(Qt::RightToLeft);
    auto* timePicture = new QLabel;
    timePicture->setObjectName(QStringLiteral("lbTime"));
    auto* eventPicture = new QLabel;
    eventPicture->setObjectName(QStringLiteral("lbEvent"));
    auto* legend = new QGridLayout;
    legend->addWidget(new QLabel(tr("Schedule legend:")), 0, 0, 1, 2);
    legend->addWidget(m_onTime, 1, 0);
    legend->addWidget(timePicture, 1, 1);
    legend->addWidget(m_onEvent, 2, 0);
    legend->addWidget(eventPicture, 2, 1);

    auto* header = new QHBoxLayout;
    header->addLayout(profileColumn);
    header->addStretch(1);
    header->addLayout(legend);

    m_grid = new CScheduleSet;

    // Typed periods.
    m_startTime = new QTimeEdit(QTime(0, 0));
    m_startTime->setObjectName(QStringLiteral("teStart"));
    m_startTime->setDisplayFormat(QStringLiteral("hh:mm"));
    // A time edit cannot show 24:00, so 23:59 is the latest end. setSchedule rounds it up to
    // 24:00, which makes the preset values a full day.
    m_endTime = new QTimeEdit(QTime(23, 59));
    m_endTime->setObjectName(QStringLiteral("teEnd"));
    m_endTime->setDisplayFormat(QStringLiteral("hh:mm"));
    m_days = new QComboBox;
    m_days->setObjectName(QStringLiteral("cbDay"));
    m_days->addItems({ tr("All"), tr("Monday"), tr("Tuesday"), tr("Wednesday"), tr("Thursday"), tr("Friday"),
                       tr("Saturday"), tr("Sunday") });
    m_setPeriod = new QPushButton(tr("Set Period"));
    m_setPeriod->setObjectName(QStringLiteral("btnSetPeriod"));
    // Kept with the editing widgets; nothing offers it on this page.
    m_changePeriod = new QPushButton(tr("Change Period"), page);
    // The button is in no layout. Its parent, the page, deletes it, and hiding it keeps it from
    // appearing at the page's corner.
    m_changePeriod->hide();
    auto* timeRow = new QHBoxLayout;
    timeRow->addWidget(new QLabel(tr("Start time:")));
    timeRow->addWidget(m_startTime);
    timeRow->addSpacing(10);
    timeRow->addWidget(new QLabel(tr("End time:")));
    timeRow->addWidget(m_endTime);
    timeRow->addSpacing(10);
    timeRow->addWidget(new QLabel(tr("Day:")));
    timeRow->addWidget(m_days);
    timeRow->addStretch(1);
    timeRow->addWidget(m_setPeriod);

    auto* boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(6, 0, 6, 6);
    boxLayout->addLayout(header, 1);
    // The event choices get a row of their own: beside the legend their
    // labels and kinds were cut in longer languages.
    boxLayout->addLayout(eventRow);
    boxLayout->addWidget(m_grid, 10);
    boxLayout->addLayout(timeRow, 1);

    // This entry must stay at index 0, as recordAt and schChange rely on records starting at 1.
    // Adding it to an empty box makes it current, and since the signal is not connected yet, no
    // name is asked for.
    m_profiles->addItem(tr("Add new..."));
    getAllSchedule();

    connect(m_profiles, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { schChange(m_profiles->itemText(index)); });
    connect(m_rename, &QPushButton::clicked, this, &CTimetable::renameCurrentSchedule);
    connect(m_delete, &QPushButton::clicked, this, &CTimetable::deleteCurrentSchedule);
    connect(m_setPeriod, &QPushButton::clicked, this, &CTimetable::setSchedule);

    // The box holds the translated text for this profile, so the stored name has to be translated
    // before the search. A name that is missing or not found ends at index 1, the first profile.
    const QString shown = scheduleName == QLatin1String(kAlways) ? tr("ALWAYS") : scheduleName;
    int index = scheduleName.isEmpty() ? -1 : m_profiles->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index <= 0)
        index = 1;
    // Without any schedule there is no position 1: nothing is shown, and
    // "Add new..." stays a choice that can be made.
    m_profiles->setCurrentIndex(index < m_profiles->count() ? index : -1);
    return page;
}

// Fills both record lists and appends a row per record to the box, with the GUID as item data. It
// does not clear the box, so it needs a fresh one that already holds "Add new...". After a failed
// read the lists stay empty and that entry stands alone.
void CTimetable::getAllSchedule()
{
    m_schedules.clear();
    m_loaded.clear();
    std::vector<__tagZkSchedulesInfo> stored;
    if (!m_store.readAll(stored))
        return;
    for (const __tagZkSchedulesInfo& record : stored) {
        m_schedules.push_back(record);
        m_loaded.insert(guidOf(record), record);
        const QString name = nameOf(record);
        m_profiles->addItem(name == QLatin1String(kAlways) ? tr("ALWAYS") : name, guidOf(record));
    }
}

// The profile box is left out on purpose of use: with a read-only profile shown, the user must
// still be able to switch to another.
void CTimetable::setGuiEnabled(bool enabled)
{
    QWidget* const editors[] = { m_rename,   m_delete,    m_onTime,  m_onEvent, m_startEvent,
                                 m_stopEvent, m_eventKind, m_open,    m_startTime, m_endTime,
                                 m_days,     m_changePeriod, m_setPeriod };
    for (QWidget* widget : editors)
        widget->setEnabled(enabled);
    m_grid->setEnabled(enabled);
}

// The result points into m_schedules, so adding or erasing records can make it invalid. An empty
// GUID matches nothing, which also covers rows without item data.
__tagZkSchedulesInfo* CTimetable::recordByGuid(const QString& guid)
{
    if (guid.isEmpty())
        return nullptr;
    for (__tagZkSchedulesInfo& record : m_schedules)
        if (guidOf(record) == guid)
            return &record;
    return nullptr;
}

// Gives null for -1 (nothing selected), for 0 ("Add new...") and for an index past the end, so
// callers can pass the box's index unchecked.
__tagZkSchedulesInfo* CTimetable::recordAt(int listIndex)
{
    if (!m_profiles || listIndex < 1 || listIndex >= m_profiles->count())
        return nullptr;
    return recordByGuid(m_profiles->itemData(listIndex).toString());
}

// Shown texts and stored names are both compared, because they differ for the translated profile;
// this also refuses the text of "Add new...". The comparison is case-sensitive. In a rename the
// profile's own present name counts as taken too.
bool CTimetable::nameTaken(const QString& name) const
{
    for (int i = 0; i < m_profiles->count(); ++i)
        if (m_profiles->itemText(i) == name)
            return true;
    return std::any_of(m_schedules.begin(), m_schedules.end(),
                       [&name](const __tagZkSchedulesInfo& record) { return nameOf(record) == name; });
}

// Warns and returns true when name cannot be a schedule's.
bool CTimetable::nameRefused(const QString& name)
{
    const QString refusal = ScheduleNameRules::refusal(name);
    if (refusal.isEmpty())
        return false;
    warn(refusal, tr("OK"));
    return true;
}

// Moves the grid's text into the record it belongs to. It returns false in one case, when the text
// is too long for the field, and the record is then unchanged. Callers must stop there, or the
// drawn periods are lost.
bool CTimetable::keepGridEdits()
{
    // The previous index is used because, during a switch, the box already stands on the new
    // profile while the grid still shows the old one.
    __tagZkSchedulesInfo* record = recordAt(m_previousIndex);
    // Only an editable profile takes edits; others are shown read-only.
    if (!record || !m_grid || record->kind != 3)
        return true;
    const QString week = m_grid->weekText();
    // A stored text may say the same week in other words ("(0,2016)"):
    // showing a profile must not rewrite it.
    const QString stored = QString::fromLatin1(textOf(*record));
    // The second comparison brings the stored text into the writer's form. "(0,2016)" is read as
    // seven full days and written as "(0,288);(288,576);" and so on up to "(1728,2016)", so an
    // untouched grid counts as unchanged.
    if (week == stored || week == ScheduleText::weekText(ScheduleText::readWeek(stored)))
        return true;
    // Never cut a schedule short: a cut text would be another schedule.
    if (!ScheduleText::fitsRecord(week))
        return false;
    RecordField::setText(record->scheduleText, week);
    return true;
}

// A quiet change moves the box and leaves the grid alone, for when the grid holds edits that must
// survive. The other way lets the signal run schChange, which loads the profile again.
void CTimetable::reselect(int index, bool quietly)
{
    if (quietly) {
        const QSignalBlocker blocker(m_profiles);
        m_profiles->setCurrentIndex(index);
    } else {
        m_profiles->setCurrentIndex(index);
    }
}

void CTimetable::warn(const QString& text, const QString& button)
{
    QMessageBox box(QMessageBox::Warning, tr("Orvel"), text, QMessageBox::NoButton, this);
    box.addButton(button, QMessageBox::AcceptRole);
    box.exec();
}

bool CTimetable::askYesNo(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, tr("Orvel"), text, QMessageBox::NoButton, this);
    QPushButton* yes = box.addButton(tr("Yes"), QMessageBox::YesRole);
    box.addButton(tr("No"), QMessageBox::NoRole);
    box.exec();
    // Any way of leaving the box other than the "Yes" button counts as a no.
    return box.clickedButton() == yes;
}

// Runs on each index change of the profile box. It keeps the old profile's edits, then either adds
// a profile or loads the chosen one, and last notes which profile the grid shows.
void CTimetable::schChange(const QString& text)
{
    if (!keepGridEdits()) {
        warn(tr("The schedule has too many periods to be stored. Remove some periods first."), tr("OK"));
        // The box goes back quietly, since a reload would replace the periods the user is asked to
        // thin out.
        reselect(m_previousIndex, true);
        return;
    }

    // The index is tested along with the text, so a profile that happens to carry the same name is
    // loaded like any other.
    if (text == tr("Add new...") && m_profiles->currentIndex() == 0) {
        bool accepted = false;
        const QString name = askName(this, tr("Add profile"), tr("Name:"), &accepted);
        if (!accepted || name.isEmpty()) {
            // The signal is wanted here: the nested call loads the previous profile again and
            // enables the editors to suit it.
            reselect(m_previousIndex, false);
            return;
        }
        if (nameRefused(name)) {
            reselect(m_previousIndex, false);
            return;
        }
        if (nameTaken(name)) {
            warn(tr("Name already exists"), tr("OK"));
            reselect(m_previousIndex, false);
            return;
        }
        // The entry of "Add new..." carries no record: the load below keeps nothing into another profile.
        m_previousIndex = m_profiles->currentIndex();
        // The grid is emptied first because its text becomes the new record's schedule a few lines
        // below.
        m_grid->setWeekText(ScheduleText::newWeek());
        setGuiEnabled(true);
        __tagZkSchedulesInfo record = zeroed<__tagZkSchedulesInfo>();
        CSystemInfo::GetGuid(record.guid, int(sizeof record.guid));
        RecordField::setText(record.name, name);
        RecordField::setText(record.scheduleText, m_grid->weekText());
        record.kind = 3;
        // The record must be in the list before its row is selected, as the nested schChange looks
        // it up by GUID. It is not put into m_loaded, and that absence marks it as not yet stored.
        m_schedules.push_back(record);
        m_profiles->addItem(name, guidOf(record));
        // This selection runs schChange again, which loads the new record and sets m_previousIndex
        // to its row. Nothing is left to do here afterwards.
        m_profiles->setCurrentIndex(m_profiles->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
        return;
    }

    // The shown entry's own record; names are unique, its GUID is surer still.
    const int current = m_profiles->currentIndex();
    __tagZkSchedulesInfo* record = recordAt(current);
    // Without a match by GUID the name decides. The shown translation is turned back into the
    // stored name first, and an empty text, as with index -1, matches no record.
    if (!record) {
        const QString wanted = text == tr("ALWAYS") ? QString::fromLatin1(kAlways) : text;
        for (__tagZkSchedulesInfo& candidate : m_schedules)
            if (!wanted.isEmpty() && nameOf(candidate) == wanted) {
                record = &candidate;
                break;
            }
    }
    if (record) {
        m_grid->setWeekText(QString::fromLatin1(textOf(*record)));
        // Records of another kind are shown but locked, in line with keepGridEdits, which takes no
        // edits from them.
        setGuiEnabled(record->kind == 3);
    } else {
        m_grid->setWeekText(ScheduleText::newWeek());
        setGuiEnabled(false);
    }
    // Set last, once the grid really holds this profile, because the next switch writes the grid's
    // text into the record at this index.
    m_previousIndex = current;
}

void CTimetable::setSchedule()
{
    const QTime start = m_startTime->time();
    const QTime end = m_endTime->time();
    // More than 299999 ms means at least five minutes: 08:00 to 08:05 is 300000 and passes. An end
    // before the start gives a negative number and is refused by the same test.
    if (!(start.msecsTo(end) > 299999)) {
        warn(tr("Start time can not be less than the end time, and the interval can not be less than 5 minutes"),
             tr("Ok"));
        return;
    }
    // The grid takes times down to their 5-minute step, so the end goes up first.
    int hours = end.hour();
    // Adding 5 is enough because the grid rounds down later: 10:57 becomes 11:02 and lands on
    // 11:00. 23:59 becomes hour 24 with 4 minutes left over, which would lie past the end of the
    // day, so the text is then fixed at "24:00".
    int minutes = end.minute();
    if (minutes % 5 != 0) {
        minutes += 5;
        if (minutes >= 60) {
            minutes -= 60;
            ++hours;
        }
    }
    const QString endText = hours >= 24 ? QStringLiteral("24:00") : ScheduleText::timeText(hours * 60 + minutes);
    // The day goes over as the box's index, where 0 is "All" and 1 to 7 are Monday to Sunday.
    m_grid->setPeriod(start.toString(QStringLiteral("hh:mm")), endText, m_days->currentIndex());
}

// Renames a stored profile in the store right away and changes the dialog's copies after that
// succeeded, so a failed rename leaves the old name everywhere in the dialog.
void CTimetable::renameCurrentSchedule()
{
    __tagZkSchedulesInfo* record = recordAt(m_profiles->currentIndex());
    if (!record)
        return;
    bool accepted = false;
    const QString name = askName(this, tr("Rename profile"), tr("Name:"), &accepted);
    if (!accepted || name.isEmpty() || nameRefused(name))
        return;
    if (nameTaken(name)) {
        warn(tr("Name already exists"), tr("OK"));
        return;
    }

    const QString guid = guidOf(*record);
    const QString oldName = nameOf(*record);
    // A profile added here is stored by "OK", under the name it has then.
    const int result = m_loaded.contains(guid) ? m_store.writeRename(guid, name) : 0;
    if (result == ScheduleStore::kGone) {
        warn(tr("The schedule %1 was removed elsewhere; its changes were not saved.").arg(oldName), tr("OK"));
        return;
    }
    if (result == ScheduleStore::kNameTaken) {
        warn(tr("Name already exists"), tr("OK"));
        return;
    }
    if (result == -1 || result == ScheduleStore::kUnread) {
        warn(tr("Rename the schedule failed!"), tr("OK"));
        return;
    }
    // The name alone: periods drawn here still wait for "OK", and are told
    // from the stored ones by the periods read at the start.
    RecordField::setText(record->name, name);
    // A profile added in this dialog has no entry here, so for it the working record alone is
    // changed.
    const auto loaded = m_loaded.find(guid);
    if (loaded != m_loaded.end())
        RecordField::setText(loaded->name, name);
    // The index stays the same, so schChange does not run and periods drawn but not saved remain
    // in the grid.
    m_profiles->setItemText(m_profiles->currentIndex(), name);
    // With -2 the new name is kept and the server is restarted, unlike the results above, which
    // end the rename.
    if (result == -2)
        restartServer();
    emit isChange();
}

// Deletes the shown profile from the store first and from the dialog afterwards. Use by a camera
// is checked before the user is asked, and writeDelete can still report it, as time passes while
// the question is open.
void CTimetable::deleteCurrentSchedule()
{
    const int index = m_profiles->currentIndex();
    __tagZkSchedulesInfo* record = recordAt(index);
    const int use = m_store.checkUse(record ? guidOf(*record) : QString());
    if (use == ScheduleStore::kInUse) {
        warn(tr("Schedule is in use, you can not delete"), tr("OK"));
        return;
    }
    if (use < 0) {
        // Without the storage rows nobody can tell whether a camera still uses it.
        warn(tr("Delete schedule failed!"), tr("OK"));
        return;
    }
    if (!askYesNo(tr("Are you sure to delete the current schedule?")) || !record)
        return;

    // A copy is taken because the record is erased from m_schedules below, while its GUID is still
    // needed to find the row and the loaded copy.
    const __tagZkSchedulesInfo key = *record;
    const int result = m_store.writeDelete(key);
    if (result == ScheduleStore::kInUse) {
        warn(tr("Schedule is in use, you can not delete"), tr("OK"));
        return;
    }
    if (result < 0) {
        warn(tr("Delete schedule failed!"), tr("OK"));
        return;
    }
    const QString guid = guidOf(key);
    // Show the profile above; the first profile has only "Add new..." above
    // it, so the one below is shown instead, or none when it was the last.
    const int neighbour = index > 1 ? index - 1 : (index + 1 < m_profiles->count() ? index + 1 : -1);
    // With rows 0 to 3, deleting row 3 shows row 2 and deleting row 1 shows row 2. With rows 0 and
    // 1 alone, deleting row 1 selects nothing.
    m_profiles->setCurrentIndex(neighbour);
    m_schedules.erase(std::remove_if(m_schedules.begin(), m_schedules.end(),
                                     [&guid](const __tagZkSchedulesInfo& r) { return guidOf(r) == guid; }),
                      m_schedules.end());
    m_loaded.remove(guid);
    {
        // Removing a row above the shown one shifts its index, and an unblocked signal would run
        // schChange with the old number. Deleting row 1 while row 2 is shown moves that profile to
        // row 1, but m_previousIndex would still say 2, so the grid's text would go into the
        // profile that followed it.
        const QSignalBlocker blocker(m_profiles);
        m_profiles->removeItem(m_profiles->findData(guid));
    }
    // Read again after the removal, since the shown profile may have moved up by one.
    m_previousIndex = m_profiles->currentIndex();
    emit isChange();
}

// The dialog stays open when saving fails, so the edits can be corrected or saved again.
void CTimetable::saveSchedule()
{
    if (saveCurrentSchedule())
        close();
}

// Returns true when the dialog may close: after a successful save, after a result of -2, or when
// no page was built.
bool CTimetable::saveCurrentSchedule()
{
    if (!m_profiles || !m_grid)
        return true;
    // The shown profile's edits are still in the grid alone, so they must reach m_schedules before
    // the records are written.
    if (!keepGridEdits()) {
        warn(tr("The schedule has too many periods to be stored. Remove some periods first."), tr("OK"));
        return false;
    }

    QStringList gone;
    // The store gets the working records together with the copies as read, and the record now
    // shown. The names it puts into gone are joined into one message below.
    const int result = m_store.writeSchedules(m_schedules, m_loaded, recordAt(m_profiles->currentIndex()), &gone);
    if (result == ScheduleStore::kUnread) {
        warn(tr("Invalid modify,Connect to the database fails!"), tr("Ok"));
        return false;
    }
    // Nothing was kept: what the dialog holds as stored stays as it was, and
    // the user's edits stay on screen, to be saved again or dropped.
    if (result == ScheduleStore::kGone) {
        warn(tr("The schedule %1 was removed elsewhere; its changes were not saved.")
                 .arg(gone.join(QStringLiteral(", "))),
             tr("OK"));
        return false;
    }
    if (result == ScheduleStore::kNameTaken) {
        warn(tr("Name already exists"), tr("OK"));
        return false;
    }
    if (result == -1) {
        warn(tr("Database error modify Schedule failure!"), tr("OK"));
        return false;
    }
    // -2 does not count as a failed save: the server is restarted, the change is announced and the
    // dialog may close.
    if (result == -2)
        restartServer();
    emit isChange();
    return true;
}

// Tells the user, then stops and starts the service. It returns no result, so callers go on as
// after a success even if the restart failed.
void CTimetable::restartServer()
{
    warn(tr("Server error, restart the server!"), tr("OK"));
    // Success stays silent; a failure names the service.
    const QString name = QString::fromLatin1(kServerService);
    // The start is tried only after a successful stop, and each failure has its own message, so
    // the user knows whether the service was left stopped.
    if (!StopSevice(kServerService)) {
        qWarning().noquote() << "Service" << name << "stop: failed";
        warn(tr("The service %1 could not be stopped, so it was not started again.").arg(name), tr("OK"));
    } else if (!StartSevice(kServerService)) {
        qWarning().noquote() << "Service" << name << "start: failed";
        warn(tr("The service %1 was stopped but could not be started again.").arg(name), tr("OK"));
    } else {
        qDebug().noquote() << "Service" << name << "restarted after the recording server refused a schedule";
    }
}
