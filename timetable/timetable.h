// The schedule dialog: named week schedules (profiles) of one kind, online
// or recording, edited on the week grid and saved to the configuration
// database; opened for a camera, saving also switches that camera's storage
// row to the chosen recording schedule.
#ifndef TIMETABLE_H
#define TIMETABLE_H

#include "schedulestore.h"
#include "timetable_global.h"
#include "zkrecords.h"

#include <QDialog>
#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

class CScheduleSet;
class QComboBox;
class QPushButton;
class QRadioButton;
class QStackedLayout;
class QTimeEdit;

class TIMETABLE_EXPORT CTimetable : public QDialog
{
    Q_OBJECT

public:
    // online: true edits online schedules, false recording schedules.
    explicit CTimetable(bool online = true, QWidget* parent = nullptr);
    ~CTimetable() override;

    // For a camera: its name (in the title), the schedule it uses now, its
    // channel's identifier and the record mode to store with the schedule.
    void setInfo(const QString& cameraName, const QString& scheduleName, const QString& channelId, int recordMode);
    // Without a camera.
    void setInfo(bool templateUse);

signals:
    // After a save, a rename or a delete: the opener reloads what it shows.
    void isChange();

private slots:
    void saveSchedule();
    bool saveCurrentSchedule();
    void renameCurrentSchedule();
    void deleteCurrentSchedule();
    void schChange(const QString& text);
    void setSchedule();

private:
    void buildFrame();
    void getAllSchedule();
    QWidget* initOnlinePeriod(const QString& scheduleName);
    void setGuiEnabled(bool enabled);

    __tagZkSchedulesInfo* recordAt(int listIndex);
    __tagZkSchedulesInfo* recordByGuid(const QString& guid);
    bool nameTaken(const QString& name) const;
    bool keepGridEdits();
    void reselect(int index, bool quietly);
    void warn(const QString& text, const QString& button);
    bool askYesNo(const QString& text);
    bool nameRefused(const QString& name);
    void restartServer();

    std::vector<__tagZkSchedulesInfo> m_schedules;
    int m_previousIndex = -1;
    bool m_template = true;
    bool m_online;
    ScheduleStore m_store;
    CScheduleSet* m_grid = nullptr;
    QStackedLayout* m_pages = nullptr;
    QWidget* m_rightArea = nullptr;
    QComboBox* m_profiles = nullptr;

    QPushButton* m_rename = nullptr;
    QPushButton* m_delete = nullptr;
    QRadioButton* m_onTime = nullptr;
    QRadioButton* m_onEvent = nullptr;
    QComboBox* m_startEvent = nullptr;
    QComboBox* m_stopEvent = nullptr;
    QComboBox* m_eventKind = nullptr;
    QPushButton* m_open = nullptr;
    QTimeEdit* m_startTime = nullptr;
    QTimeEdit* m_endTime = nullptr;
    QComboBox* m_days = nullptr;
    QPushButton* m_changePeriod = nullptr;
    QPushButton* m_setPeriod = nullptr;

    // Each schedule as last read from or written to the database, by GUID:
    // what the user changed is what differs from it, and only that is saved.
    QHash<QString, __tagZkSchedulesInfo> m_loaded;
};

#endif
