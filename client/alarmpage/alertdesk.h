#ifndef ALERTDESK_H
#define ALERTDESK_H

#include "alertdesk_global.h"
#include "iclient.h"

#include <QWidget>

class AlarmModel;
class AlarmProcessWidget;
class QCheckBox;
class QLabel;
class QTableView;
class QTimer;

// The alarm page: counters and options above, the alarms of the store in
// a table, the processing panel below. It refreshes only while shown, once
// for a burst of alarms, and keeps the operator's selection and place in
// the table: only a table already at its newest alarm, with nothing
// selected, follows new alarms down.
class ALERTDESK_EXPORT Alertdesk : public QWidget, public IClient
{
    Q_OBJECT

public:
    explicit Alertdesk(QWidget* parent = nullptr);
    ~Alertdesk() override;

    QTableView* table() const { return m_table; }
    AlarmModel* model() const { return m_model; }
    AlarmProcessWidget* processWidget() const { return m_process; }

    // Alarms that arrive within this time show together.
    static const int RefreshDelayMs = 50;

public slots:
    void onAlarmDataChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The number label of a counter, on its picture label named objectName.
    QLabel* counter(const char* objectName);
    void fitColumns();
    void refresh();

    QLabel* m_unsettled = nullptr;
    QLabel* m_settled = nullptr;
    QCheckBox* m_linkage = nullptr;
    QCheckBox* m_suspension = nullptr;
    QCheckBox* m_pause = nullptr;
    QTableView* m_table = nullptr;
    AlarmModel* m_model = nullptr;
    AlarmProcessWidget* m_process = nullptr;
    QTimer* m_refresh = nullptr;
    bool m_columnsFitted = false;
    bool m_atNewest = true;
};

#endif
