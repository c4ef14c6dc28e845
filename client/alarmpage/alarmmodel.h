#ifndef ALARMMODEL_H
#define ALARMMODEL_H

#include "alertdesk_global.h"
#include "zkalarmdata.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

// The alarm table: one row per alarm, oldest first. The model keeps its
// own copy of the rows, so that a view only ever sees them change through
// the model's signals, however the store changes in between.
class ALERTDESK_EXPORT AlarmModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // How the rows follow the store: drop the oldest rows, then append the
    // newest alarms. A model that does not know how its rows relate to the
    // store is reset instead.
    struct Step {
        bool reset = false;
        int drop = 0;   // rows removed at the top
        int append = 0; // the store's last alarms added at the bottom
    };
    // rows and shown: the model's row count and the number of the last alarm
    // it shows (0 for none); stored and received: the store's (see
    // AlarmDataManager::received).
    static Step stepTowards(int rows, quint64 shown, int stored, quint64 received);

    explicit AlarmModel(QObject* parent = nullptr);
    ~AlarmModel() override;

    // Copies the alarms, resetting the model. A null vector is ignored.
    void setAlarmData(QVector<__tagZkAlarmData>* alarms);
    // Brings the rows level with the store's newest alarms by removing and
    // inserting rows, so that selections and the scroll position survive.
    void followAlarms(const QVector<__tagZkAlarmData>& stored, quint64 received);
    // Empties the model, for when its store goes away.
    void clearAlarmData();
    // Rows whose processing status is the given one.
    int countWithStatus(int status) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    static QString typeText(int alarmType);
    static QString statusText(int status);

private:
    QVector<__tagZkAlarmData> m_rows;
    quint64 m_shown = 0;     // number of the last alarm in m_rows
    bool m_following = true; // m_rows came from followAlarms
    QStringList m_titles;
};

#endif
