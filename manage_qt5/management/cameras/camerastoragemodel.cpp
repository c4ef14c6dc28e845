#include "camerastoragemodel.h"
#include "plaintip.h"

#include "camerarecords.h"
#include "cameratexts.h"
#include "editbox.h"
#include "elidingcombobox.h"
#include "patheditbutton.h"
#include "recordfield.h"
#include "timetable.h"

#include <QComboBox>
#include <QTableWidget>

CCameraStorageModel::CCameraStorageModel(const QString& channelId, const QString& cameraName, QTableWidget* table)
    : m_channelId(channelId)
    , m_cameraName(cameraName)
    , m_record(RecordField::zeroed<__tagZkStorageInfo>())
{
    // The row's widgets live in the table; this object drives them and
    // belongs to the table as well.
    setParent(table);
    hide();
    const int row = table->rowCount();
    table->setRowCount(row + 1);
    table->setRowHeight(row, 21);
    auto* name = new QTableWidgetItem(cameraName);
    name->setFlags(Qt::ItemIsEnabled);
    name->setData(Qt::UserRole, channelId);
    // A long name is shown shortened; the tip holds it whole.
    name->setToolTip(plainTip(cameraName));
    table->setItem(row, 0, name);

    m_recordMode = new QComboBox;
    m_recordMode->setStyleSheet(QStringLiteral("QComboBox{border-radius:0;}"));
    m_recordMode->addItems(CameraTexts::recordModes());
    m_recordMode->setCurrentIndex(-1);
    // Schedule names run to 63 bytes: the column keeps its width, a long
    // name shows shortened with its whole text as tip.
    auto* schedule = new ElidingComboBox;
    schedule->keepWhole({ tr("Edit"), CameraRecords::shownScheduleName(QStringLiteral("ALWAYS")) });
    m_schedule = schedule;
    m_schedule->setStyleSheet(QStringLiteral("QComboBox{border-radius:0;}"));
    m_retention = new QEditBox;
    m_recordPath = new QPathEditButton(QString());
    m_archivePath = new QPathEditButton(QString());
    for (QWidget* editor : { static_cast<QWidget*>(m_retention), static_cast<QWidget*>(m_recordPath),
                             static_cast<QWidget*>(m_archivePath) })
        editor->setContentsMargins(0, 0, 0, 0);
    table->setCellWidget(row, 1, m_recordMode);
    table->setCellWidget(row, 2, m_schedule);
    table->setCellWidget(row, 3, m_retention);
    table->setCellWidget(row, 4, m_recordPath);
    table->setCellWidget(row, 5, m_archivePath);

    connect(m_recordMode, qOverload<int>(&QComboBox::currentIndexChanged), this, &CCameraStorageModel::stateChange);
    connect(m_schedule, qOverload<int>(&QComboBox::currentIndexChanged), this, &CCameraStorageModel::stateChange);
    initInfo();
    connect(m_retention, &QEditBox::textChanged, this, &CCameraStorageModel::textChanged);
    connect(m_recordPath, &QPathEditButton::textChanged, this, &CCameraStorageModel::textChanged);
    connect(m_archivePath, &QPathEditButton::textChanged, this, &CCameraStorageModel::textChanged);
    connect(m_recordPath, &QPathEditButton::textEdited, this, &CCameraStorageModel::textChanged);
    connect(m_archivePath, &QPathEditButton::textEdited, this, &CCameraStorageModel::textChanged);
    connect(m_recordPath, &QPathEditButton::textReverted, this, &CCameraStorageModel::textChanged);
    connect(m_archivePath, &QPathEditButton::textReverted, this, &CCameraStorageModel::textChanged);
}

void CCameraStorageModel::initInfo()
{
    const QSignalBlocker quietSchedule(m_schedule);
    const QSignalBlocker quietMode(m_recordMode);
    const QSignalBlocker quietRetention(m_retention);
    const QSignalBlocker quietRecordPath(m_recordPath);
    const QSignalBlocker quietArchivePath(m_archivePath);
    // A reload while the row holds edits (a schedule editor it opened wrote
    // the camera's row) shows what is stored and keeps what the user changed.
    const CameraStorageRow shown = edited();
    const Edits changed = edits();

    // Both read before anything is shown: a read without an answer leaves
    // the row as it was, and the page says why.
    bool schedulesRead = false;
    bool rowsRead = false;
    const QList<__tagZkSchedulesInfo> schedules = CameraRecords::recordingSchedules(&schedulesRead);
    const std::vector<__tagZkStorageInfo> records =
        schedulesRead ? CameraRecords::storageRowsOf(m_channelId, &rowsRead) : std::vector<__tagZkStorageInfo>();
    m_readFailed = !schedulesRead || !rowsRead;
    if (m_readFailed)
        return;

    m_schedule->clear();
    m_schedule->addItem(tr("Edit"));
    for (const __tagZkSchedulesInfo& schedule : schedules)
        m_schedule->addItem(CameraRecords::shownScheduleName(RecordField::text(schedule.name)));
    m_schedule->setCurrentIndex(-1);
    // A row removed elsewhere leaves nothing to save over.
    if (records.empty())
        m_loaded = false;
    for (const __tagZkStorageInfo& record : records) {
        m_record = record;
        m_loaded = true;
        const int mode = changed.mode ? shown.recordMode : record.recordMode;
        m_recordMode->setCurrentIndex(mode);
        const QString schedule = changed.schedule ? shown.scheduleName : storedShownSchedule(record);
        m_schedule->setCurrentIndex(schedule.isEmpty() ? -1 : m_schedule->findText(schedule));
        m_schedule->setEnabled(mode >= 2);
        m_currentSchedule = m_schedule->currentText();
        // Stored folders are shown as they are: nothing is made or probed on display.
        m_recordPath->setText(changed.recordPath ? shown.recordPath : RecordField::text(record.recordPath));
        m_archivePath->setText(changed.archivePath ? shown.archivePath : RecordField::text(record.archivePath));
        m_retention->setText(QString::number(changed.retention ? shown.retentionMinutes : record.retentionMinutes));
    }
}

CCameraStorageModel::Edits CCameraStorageModel::edits() const
{
    Edits changed;
    if (!m_loaded)
        return changed;
    const CameraStorageRow shown = edited();
    changed.mode = shown.recordMode != m_record.recordMode;
    // No schedule under a mode that wants one is nothing chosen: what is stored shows.
    changed.schedule = shown.scheduleName != storedShownSchedule(m_record)
                       && !(shown.recordMode >= 2 && shown.scheduleName.isEmpty());
    changed.retention = shown.retentionMinutes != m_record.retentionMinutes;
    changed.recordPath = shown.recordPath != RecordField::text(m_record.recordPath);
    changed.archivePath = shown.archivePath != RecordField::text(m_record.archivePath);
    return changed;
}

bool CCameraStorageModel::holdsEdits() const
{
    const Edits changed = edits();
    return changed.mode || changed.schedule || changed.retention || changed.recordPath || changed.archivePath;
}

QString CCameraStorageModel::storedShownSchedule(const __tagZkStorageInfo& record)
{
    if (record.recordMode < 2)
        return QString();
    return CameraRecords::shownScheduleName(RecordField::text(record.schedule.name));
}

void CCameraStorageModel::stateChange(int index)
{
    if (sender() == m_schedule) {
        if (m_schedule->currentIndex() == 0) {
            // "Edit" is a command, not a schedule: the row shows its schedule again.
            {
                const QSignalBlocker quiet(m_schedule);
                m_schedule->setCurrentIndex(m_schedule->findText(m_currentSchedule));
            }
            CTimetable editor(false, this);
            connect(&editor, &CTimetable::isChange, this, &CCameraStorageModel::initInfo);
            if (m_cameraName == tr("Template->"))
                editor.setInfo(false);
            else
                editor.setInfo(m_cameraName, m_currentSchedule, m_channelId, m_recordMode->currentIndex());
            editor.exec();
            // The editor may have written this camera's row, saved or not.
            initInfo();
        } else {
            emit textChanged(QString());
            m_currentSchedule = m_schedule->currentText();
        }
    } else if (sender() == m_recordMode) {
        emit textChanged(QString());
        const QSignalBlocker quiet(m_schedule);
        if (index < 2) {
            m_schedule->setEnabled(false);
            m_schedule->setCurrentIndex(-1);
        } else {
            m_schedule->setEnabled(true);
            m_schedule->setCurrentIndex(m_currentSchedule.isEmpty() ? 1 : m_schedule->findText(m_currentSchedule));
        }
    }
}

CameraStorageRow CCameraStorageModel::edited() const
{
    CameraStorageRow row;
    row.cameraName = m_cameraName;
    row.recordMode = m_recordMode->currentIndex() < 0 ? 1 : m_recordMode->currentIndex();
    row.scheduleName = row.recordMode < 2 ? QString() : m_schedule->currentText();
    row.retentionMinutes = m_retention->text().toInt();
    // An emptied field keeps the stored folder.
    row.recordPath = m_recordPath->text().isEmpty() ? RecordField::text(m_record.recordPath) : m_recordPath->text();
    row.archivePath = m_archivePath->text().isEmpty() ? RecordField::text(m_record.archivePath) : m_archivePath->text();
    row.record = m_record;
    return row;
}
