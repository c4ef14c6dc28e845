/*
 * Puts one row of combo boxes, check boxes and seconds fields into a table and keeps them
 * consistent with one another. Changes of the boxes arrive at one slot, stateChange, which tells
 * them apart by sender(); finished seconds texts go to textCheck. The record mode leads: 0 and 1
 * clear the schedule and disable the other fields, while 2 and above enable them and pick a
 * schedule. initInfo refills the schedule list and restores the defaults, partly by letting these
 * signals run.
 */
#include "videorecordmodel.h"

#include "elidingcombobox.h"

#include "boundedintvalidator.h"
#include "camerarecords.h"
#include "cameratexts.h"
#include "recordfield.h"
#include "templaterows.h"
#include "timetable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>

CVideoRecordModel::CVideoRecordModel(const QString& channelGuid, const QString& caption, QTableWidget* table,
                                     QWidget* parent)
    : QWidget(parent)
    , m_channelGuid(channelGuid)
    , m_caption(caption)
{
    // The row's widgets live in the table; this object only drives them.
    hide();
    const int row = TemplateRows::appendRow(table, caption);

    m_mode = new QComboBox;
    m_mode->setStyleSheet(QStringLiteral("QComboBox{border-radius:0;}"));
    m_mode->addItems(CameraTexts::recordModes());
    m_mode->setCurrentIndex(-1);
    // A schedule name of any length keeps the column as wide as it is.
    auto* schedule = new ElidingComboBox;
    schedule->keepWhole({ tr("Edit"), CameraRecords::shownScheduleName(QStringLiteral("ALWAYS")) });
    m_schedule = schedule;
    m_schedule->setStyleSheet(QStringLiteral("QComboBox{border-radius:0;}"));
    m_pre = new QCheckBox;
    m_preSeconds = new QLineEdit;
    // The lower bound is 0, not 3: textCheck raises smaller numbers once editing finishes.
    m_preSeconds->setValidator(new CBoundedIntValidator(0, 255, m_preSeconds));
    m_post = new QCheckBox;
    m_postSeconds = new QLineEdit;
    m_postSeconds->setValidator(new CBoundedIntValidator(0, 255, m_postSeconds));
    // Columns 2 to 7 carry the same fields as in CVRModel. setCellWidget hands the widgets to the
    // table, which deletes them.
    table->setCellWidget(row, 2, m_mode);
    table->setCellWidget(row, 3, m_schedule);
    table->setCellWidget(row, 4, m_pre);
    table->setCellWidget(row, 5, m_preSeconds);
    table->setCellWidget(row, 6, m_post);
    table->setCellWidget(row, 7, m_postSeconds);

    connect(m_mode, qOverload<int>(&QComboBox::currentIndexChanged), this, &CVideoRecordModel::stateChange);
    connect(m_schedule, qOverload<int>(&QComboBox::currentIndexChanged), this, &CVideoRecordModel::stateChange);
    connect(m_pre, &QCheckBox::stateChanged, this, &CVideoRecordModel::stateChange);
    connect(m_post, &QCheckBox::stateChanged, this, &CVideoRecordModel::stateChange);
    connect(m_preSeconds, &QLineEdit::editingFinished, this, &CVideoRecordModel::textCheck);
    connect(m_postSeconds, &QLineEdit::editingFinished, this, &CVideoRecordModel::textCheck);
    // Must follow the connections: choosing mode 2 in there runs stateChange, which gives the
    // seconds fields their first enabled state.
    initInfo();
}

// The combo index is itself the mode number used in the camera rows; -1 means nothing is chosen.
int CVideoRecordModel::recordMode() const { return m_mode->currentIndex(); }
QString CVideoRecordModel::scheduleName() const { return m_schedule->currentText(); }
bool CVideoRecordModel::preRecordEnabled() const { return m_pre->isChecked(); }
QString CVideoRecordModel::preRecordText() const { return m_preSeconds->text(); }
bool CVideoRecordModel::postRecordEnabled() const { return m_post->isChecked(); }
QString CVideoRecordModel::postRecordText() const { return m_postSeconds->text(); }

void CVideoRecordModel::initInfo()
{
    {
        const QSignalBlocker quiet(m_schedule);   // filling is not choosing
        m_schedule->clear();
        m_schedule->addItem(tr("Edit"));
        for (const __tagZkSchedulesInfo& schedule : CameraRecords::recordingSchedules())
            m_schedule->addItem(CameraRecords::shownScheduleName(RecordField::text(schedule.name)));
        m_schedule->setCurrentIndex(-1);
    }
    // The mode goes first. When it changes, stateChange puts the schedule on item 1, and the next
    // line replaces that with ALWAYS; in the other order item 1 would win.
    m_mode->setCurrentIndex(2);
    m_schedule->setCurrentIndex(m_schedule->findText(CameraRecords::shownScheduleName(QStringLiteral("ALWAYS"))));
    m_pre->setChecked(false);
    m_post->setChecked(false);
    m_preSeconds->setText(QStringLiteral("3"));
    m_postSeconds->setText(QStringLiteral("3"));
}

void CVideoRecordModel::stateChange(int index)
{
    QObject* from = sender();
    if (from == m_schedule) {
        if (m_schedule->currentText() == tr("Edit")) {
            // exec() returns only when the editor closes, so a listener of upSch may call initInfo
            // and refill the box meanwhile. Afterwards the box goes back to m_lastSchedule, or to
            // no item if that name is gone.
            CTimetable editor(false, this);
            connect(&editor, &CTimetable::isChange, this, &CVideoRecordModel::upSch);
            editor.setInfo(false);
            editor.exec();
            const QSignalBlocker quiet(m_schedule);
            m_schedule->setCurrentIndex(m_schedule->findText(m_lastSchedule));
        } else {
            m_lastSchedule = m_schedule->currentText();
        }
    } else if (from == m_mode) {
        if (index == 0 || index == 1) {
            m_schedule->setEnabled(false);
            // If a schedule was chosen, this runs the slot again for m_schedule with an empty
            // text, so m_lastSchedule becomes empty too.
            m_schedule->setCurrentIndex(-1);
            for (QWidget* w : { static_cast<QWidget*>(m_pre), static_cast<QWidget*>(m_preSeconds),
                                static_cast<QWidget*>(m_post), static_cast<QWidget*>(m_postSeconds) })
                w->setEnabled(false);
        } else if (index >= 2) {
            m_schedule->setEnabled(true);
            m_schedule->setCurrentIndex(scheduleIndexFor(index));
            m_pre->setEnabled(true);
            m_post->setEnabled(true);
            m_preSeconds->setEnabled(m_pre->isChecked());
            m_postSeconds->setEnabled(m_post->isChecked());
        }
        // Set last, because scheduleIndexFor compares the new mode with the previous one.
        m_rememberedMode = index;
    } else if (from == m_pre) {
        m_preSeconds->setEnabled(m_pre->isChecked());
    } else if (from == m_post) {
        m_postSeconds->setEnabled(m_post->isChecked());
    }
}

int CVideoRecordModel::scheduleIndexFor(int mode) const
{
    if (m_rememberedMode == mode)
        return m_schedule->findText(m_lastSchedule);
    // Item 0 is "Edit", which would open the editor, so the first real schedule is item 1. Going
    // from mode 1 to 3 with two schedules gives count 3 and index 1; with "Edit" alone the result
    // is -1.
    return m_schedule->count() > 1 ? 1 : -1;
}

// An empty text converts to 0 and so becomes 3, as does 2, while 200 stays. setText does not emit
// editingFinished, so the slot does not trigger itself.
void CVideoRecordModel::textCheck()
{
    auto* field = qobject_cast<QLineEdit*>(sender());
    if (field && field->text().toInt() <= 2)
        field->setText(QStringLiteral("3"));
}
