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

// The alarm page: counters and options above, the alarms of the store in
// a table, the processing panel below. It refreshes only while shown.
class ALERTDESK_EXPORT Alertdesk : public QWidget, public IClient
{
    Q_OBJECT

public:
    explicit Alertdesk(QWidget* parent = nullptr);
    ~Alertdesk() override;

    QTableView* table() const { return m_table; }
    AlarmModel* model() const { return m_model; }
    AlarmProcessWidget* processWidget() const { return m_process; }

public slots:
    void onAlarmDataChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* counter(const QString& image);

    QLabel* m_unsettled = nullptr;
    QLabel* m_settled = nullptr;
    QCheckBox* m_linkage = nullptr;
    QCheckBox* m_suspension = nullptr;
    QCheckBox* m_pause = nullptr;
    QTableView* m_table = nullptr;
    AlarmModel* m_model = nullptr;
    AlarmProcessWidget* m_process = nullptr;
};

#endif
