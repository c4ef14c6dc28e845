/*
 * Shows one camera's storage row as radio buttons, a schedule box and two seconds fields, and
 * turns them back into a storage row. loadInfo reads the row into m_storage and fills the widgets;
 * getInfo later lays the widgets' values over a copy of it, so fields the page does not show
 * survive. User clicks run through changeEnabled, which keeps the widgets' enabled state in step.
 * The schedule box doubles as a command: its item 0 opens the schedule editor, whose change signal
 * loads the page again.
 */
#include "recordproperties.h"

#include "boundedintvalidator.h"
#include "camerarecords.h"
#include "elidingcombobox.h"
#include "recordfield.h"
#include "timetable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {
// The validator admits numbers from 0, so the lower limit is applied later: changeEnabled raises
// the field to 3 when editing ends, and secondsOf bounds the number again on the way out.
const int kMinSeconds = 3;
const int kMaxSeconds = 255;

QLineEdit* secondsField(QWidget* parent)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QStringLiteral("btnOpenRAP"));
    field->setValidator(new CBoundedIntValidator(0, kMaxSeconds, field));
    return field;
}

// "second(s)" after a seconds field, in the plural form of its number.
QLabel* secondsUnit(QLineEdit* field, QWidget* parent)
{
    // The number given to tr picks the plural form. textChanged also fires for setText, so the
    // unit follows a load as well as typing; an empty field counts as 0.
    auto* unit = new QLabel(CRecordProperties::tr("second(s)", nullptr, 0), parent);
    QObject::connect(field, &QLineEdit::textChanged, unit, [unit](const QString& number) {
        unit->setText(CRecordProperties::tr("second(s)", nullptr, number.toInt()));
    });
    return unit;
}

// A field left as read keeps the stored number, even one out of bounds:
// only what the user typed is bounded.
int secondsOf(const QString& text, int stored)
{
    // With 300 stored, an untouched "300" returns 300. With 10 stored, a typed "300" gives 255,
    // and "1" or an empty field gives 3.
    if (text == QString::number(stored))
        return stored;
    return qBound(kMinSeconds, text.toInt(), kMaxSeconds);
}
} // namespace

CRecordProperties::CRecordProperties(QWidget* parent)
    : QWidget(parent)
    , m_storage(RecordField::zeroed<__tagZkStorageInfo>())
{
    auto* box = new QGroupBox(tr("Recording"), this);
    auto* column = new QVBoxLayout(box);
    column->addWidget(new QLabel(tr("Recording settings"), box));
    // Radio buttons exclude each other only among siblings. These three share the box while motion
    // and timer share the panel, so one button of each group can be checked at the same time.
    m_always = new QRadioButton(tr("Always"), box);
    m_never = new QRadioButton(tr("Never"), box);
    m_conditionally = new QRadioButton(tr("Conditionally"), box);
    column->addWidget(m_always);
    column->addWidget(m_never);
    column->addWidget(m_conditionally);
    m_panel = createConditionalPanel();
    m_panel->setParent(box);
    column->addWidget(m_panel);
    column->addStretch(10);

    auto* page = new QHBoxLayout(this);
    page->addWidget(box);

    // Connected after the panel has made its widgets. clicked does not fire for setChecked, so
    // loading a row does not run changeEnabled.
    for (QRadioButton* mode : { m_always, m_never, m_conditionally, m_motion, m_timer })
        connect(mode, &QRadioButton::clicked, this, &CRecordProperties::changeEnabled);
    connect(m_preEnabled, &QCheckBox::clicked, this, &CRecordProperties::changeEnabled);
    connect(m_postEnabled, &QCheckBox::clicked, this, &CRecordProperties::changeEnabled);
    // This signal fires for changes made by code too, so a caller that must not reach
    // editSchedules has to block it.
    connect(m_schedules, qOverload<int>(&QComboBox::currentIndexChanged), this, &CRecordProperties::editSchedules);
    connect(m_preSeconds, &QLineEdit::editingFinished, this, &CRecordProperties::changeEnabled);
    connect(m_postSeconds, &QLineEdit::editingFinished, this, &CRecordProperties::changeEnabled);
}

QWidget* CRecordProperties::createConditionalPanel()
{
    auto* panel = new QWidget(this);
    panel->setEnabled(false);

    m_motion = new QRadioButton(tr("Motion detection"), panel);
    m_timer = new QRadioButton(tr("Timer recording"), panel);
    // A schedule's name may take its whole field: shortened, it leaves the
    // dialog the width of a small screen.
    m_schedules = new ElidingComboBox(panel);
    m_schedules->setEnabled(false);
    auto* modes = new QGridLayout;
    modes->setContentsMargins(30, 0, 200, 0);
    modes->addWidget(m_motion, 0, 0);
    modes->addWidget(m_timer, 1, 0);
    modes->addWidget(m_schedules, 1, 1);

    m_preEnabled = new QCheckBox(tr("Enable pre-recording"), panel);
    m_preEnabled->setObjectName(QStringLiteral("cbTimeRP"));
    m_preSeconds = secondsField(panel);
    m_postEnabled = new QCheckBox(tr("enable post-recording"), panel);
    m_postEnabled->setObjectName(QStringLiteral("cbTimeRP"));
    m_postSeconds = secondsField(panel);
    auto* times = new QGridLayout;
    times->addWidget(m_preEnabled, 0, 0);
    times->addWidget(m_preSeconds, 0, 1);
    times->addWidget(secondsUnit(m_preSeconds, panel), 0, 2);
    times->addWidget(m_postEnabled, 1, 0);
    times->addWidget(m_postSeconds, 1, 1);
    times->addWidget(secondsUnit(m_postSeconds, panel), 1, 2);

    auto* column = new QVBoxLayout(panel);
    column->addLayout(modes);
    column->addLayout(times);
    return panel;
}

// Goes from the camera's name to its channel, and from the channel's guid to the storage row.
// m_storage is replaced only when the channel, the row and the schedule list were all read;
// otherwise it keeps its earlier content and readStatus tells the outcome.
void CRecordProperties::loadInfo(const QString& cameraName)
{
    m_cameraName = cameraName;
    // Filling the box passes over "Edit"; only the user's choice of it opens the editor.
    const QSignalBlocker quiet(m_schedules);
    m_schedules->clear();
    m_schedules->addItem(tr("Edit"));
    bool schedulesRead = false;
    for (const __tagZkSchedulesInfo& schedule : CameraRecords::recordingSchedules(&schedulesRead))
        m_schedules->addItem(CameraRecords::shownScheduleName(RecordField::text(schedule.name)));

    __tagZkChannelParam channel = RecordField::zeroed<__tagZkChannelParam>();
    __tagZkStorageInfo storage = RecordField::zeroed<__tagZkStorageInfo>();
    m_status = CameraRead::channelByName(cameraName, &channel);
    if (m_status == CameraRead::Read)
        m_status = CameraRead::storageOf(RecordField::text(channel.channelGuid), &storage);
    // Without the list, the stored schedule could not be found in the box and would look like none
    // chosen, so the page counts as unreadable.
    if (m_status == CameraRead::Read && !schedulesRead)
        m_status = CameraRead::Unreadable;
    if (m_status != CameraRead::Read) {
        m_schedules->setCurrentIndex(-1);
        m_chosenText.clear();
        return;
    }
    m_storage = storage;
    selectSchedule(scheduleName());

    // Mode 0 is Always and 1 is Never; any other value shows as Conditionally, with 3 as timer and
    // the rest as motion detection.
    const int mode = m_storage.recordMode;
    if (mode == 0 || mode == 1) {
        (mode == 0 ? m_always : m_never)->setChecked(true);
        // Motion is checked beforehand so that a later switch to Conditionally finds one of the
        // two kinds chosen.
        m_motion->setChecked(true);
        m_panel->setEnabled(false);
        m_schedules->setEnabled(false);
    } else {
        m_conditionally->setChecked(true);
        m_panel->setEnabled(true);
        (mode == 3 ? m_timer : m_motion)->setChecked(true);
        m_schedules->setEnabled(true);
    }

    m_preEnabled->setChecked(m_storage.preRecordEnabled != 0);
    m_preSeconds->setEnabled(m_storage.preRecordEnabled != 0);
    m_postEnabled->setChecked(m_storage.postRecordEnabled != 0);
    m_postSeconds->setEnabled(m_storage.postRecordEnabled != 0);
    m_preSeconds->setText(QString::number(m_storage.preRecordSeconds));
    m_postSeconds->setText(QString::number(m_storage.postRecordSeconds));
}

// Runs while the schedule editor is still open, so the box lists the schedules as they are now. A
// successful read also puts the stored mode and times back into the widgets.
void CRecordProperties::initInfo()
{
    loadInfo(m_cameraName);
}

QString CRecordProperties::scheduleName() const
{
    return RecordField::text(m_storage.schedule.name);
}

// Shows no schedule when the name is empty or not in the list; findText gives -1 for the latter.
void CRecordProperties::selectSchedule(const QString& storedName)
{
    const int index = storedName.isEmpty() ? -1 : m_schedules->findText(CameraRecords::shownScheduleName(storedName));
    // Index 0 is "Edit": never chosen on the user's behalf.
    m_schedules->setCurrentIndex(index > 0 ? index : -1);
    // Noted here as well as in editSchedules, because loadInfo blocks the signal that would lead
    // there.
    m_chosenText = m_schedules->currentText();
}

// One slot for all the controls, told apart by sender(). The last branch serves the five radio
// buttons, and also a direct call, where sender() is null.
void CRecordProperties::changeEnabled()
{
    QObject* from = sender();
    if (from == m_preEnabled) {
        m_preSeconds->setEnabled(m_preEnabled->isChecked());
    } else if (from == m_postEnabled) {
        m_postSeconds->setEnabled(m_postEnabled->isChecked());
    } else if (from == m_preSeconds || from == m_postSeconds) {
        auto* field = static_cast<QLineEdit*>(from);
        if (field->text().toInt() < kMinSeconds)
            field->setText(QString::number(kMinSeconds));
    } else {
        // A disabled panel disables its children whatever their own state, so the schedule box
        // enabled below is usable only under Conditionally.
        m_panel->setEnabled(m_conditionally->isChecked());
        if (m_motion->isChecked() || m_timer->isChecked()) {
            m_schedules->setEnabled(true);
            // The stored schedule is preferred. Without one, and with nothing chosen, the first
            // real schedule at index 1 is taken; a count of 1 means that the list holds only
            // "Edit".
            if (!scheduleName().isEmpty())
                selectSchedule(scheduleName());
            else if (m_schedules->currentIndex() < 0 && m_schedules->count() > 1)
                m_schedules->setCurrentIndex(1);
        } else {
            m_schedules->setEnabled(false);
        }
    }
}

// The order of the tests matters: under Always or Never a button in the disabled panel is still
// checked, so the outer modes must be asked first. Always with motion checked gives 0,
// Conditionally with motion gives 2.
int CRecordProperties::checkedMode() const
{
    if (m_always->isChecked())
        return 0;
    if (m_never->isChecked())
        return 1;
    if (m_motion->isChecked())
        return 2;
    if (m_timer->isChecked())
        return 3;
    return -1;
}

void CRecordProperties::editSchedules(int index)
{
    // Remembers each real choice, so that there is something to go back to when "Edit" is picked;
    // index -1 clears the memory.
    if (index != 0) {
        m_chosenText = index > 0 ? m_schedules->itemText(index) : QString();
        return;
    }
    // "Edit" is a command, not a schedule: the box shows the schedule it showed.
    {
        const QSignalBlocker quiet(m_schedules);
        m_schedules->setCurrentIndex(m_chosenText.isEmpty() ? -1 : m_schedules->findText(m_chosenText));
    }
    CTimetable editor(false, this);
    connect(&editor, &CTimetable::isChange, this, &CRecordProperties::initInfo);
    // Only a page that failed to load has no mode checked: hand over the stored one.
    const int mode = checkedMode();
    // The editor gets its data before exec, which does not return until it is closed. The schedule
    // and mode stored for the camera come from m_storage, not from the box.
    editor.setInfo(m_cameraName, scheduleName(), RecordField::text(m_storage.channelGuid),
                   mode >= 0 ? mode : m_storage.recordMode);
    editor.exec();
}

void CRecordProperties::getInfo(__tagZkStorageInfo* out)
{
    // The row as read stays apart: the dialog compares the two.
    __tagZkStorageInfo edited = m_storage;
    const int mode = checkedMode();
    if (mode >= 0)
        edited.recordMode = mode;
    edited.preRecordEnabled = m_preEnabled->isChecked() ? 1 : 0;
    edited.postRecordEnabled = m_postEnabled->isChecked() ? 1 : 0;
    edited.preRecordSeconds = secondsOf(m_preSeconds->text(), m_storage.preRecordSeconds);
    edited.postRecordSeconds = secondsOf(m_postSeconds->text(), m_storage.postRecordSeconds);

    // A conditional mode with nothing chosen in the box matches neither branch and keeps the
    // schedule as it was read.
    if (edited.recordMode == 0 || edited.recordMode == 1) {
        // These modes carry no schedule.
        edited.schedule = RecordField::zeroed<__tagZkSchedulesInfo>();
    } else if (m_schedules->currentIndex() > 0) {
        // The choice by its name alone: the save takes the schedule as it
        // reads it then, and finds it gone if it was deleted meanwhile.
        edited.schedule = RecordField::zeroed<__tagZkSchedulesInfo>();
        RecordField::setText(edited.schedule.name, CameraRecords::storedScheduleName(m_schedules->currentText()));
    }
    *out = edited;
}
