#ifndef ALARMMODEL_H
#define ALARMMODEL_H

#include "alertdesk_global.h"
#include "zkalarmdata.h"

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

// The alarm table: one row per alarm of the store's vector, which the
// model reads but does not own.
class ALERTDESK_EXPORT AlarmModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit AlarmModel(QObject* parent = nullptr);
    ~AlarmModel() override;

    // A null vector is ignored.
    void setAlarmData(QVector<__tagZkAlarmData>* alarms);
    // Forgets the vector, for when its store goes away.
    void clearAlarmData();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    static QString typeText(int alarmType);
    static QString statusText(int status);

private:
    QVector<__tagZkAlarmData>* m_alarms = nullptr;
    QStringList m_titles;
};

#endif
