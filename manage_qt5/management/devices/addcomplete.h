// Last page of the add-hardware wizard: adds the chosen devices with their
// channels, storage and rights, and says what was added.
#ifndef ADDCOMPLETE_H
#define ADDCOMPLETE_H

#include <QWidget>

class AddPlan;
class CDeviceTable;
class CManualDeviceTable;
class CP2PCheckTable;
class QLabel;
class QProgressBar;
class QVBoxLayout;

class CAddComplete : public QWidget
{
    Q_OBJECT

public:
    explicit CAddComplete(QWidget* parent = nullptr);

    // The scan road: the checked rows of the found-device table.
    void addDevices(CDeviceTable* table);
    // The manual road: passed and checked rows, peer-to-peer devices first.
    void addDevices(CManualDeviceTable* addressTable, CP2PCheckTable* p2pTable);

    int deviceCount() const { return m_deviceCount; }
    int channelCount() const { return m_channelCount; }

signals:
    void addFinish(bool a, bool b);

public slots:
    void changeProgress(int result);

private:
    // Writes the plan, reports a refusal and restarts the recording service
    // when it refused; always ends with the result shown.
    void write(AddPlan& plan, bool writeEmpty);
    void showResult();

    QVBoxLayout* m_layout;
    QLabel* m_title;
    QLabel* m_text;
    QProgressBar* m_progress;
    int m_deviceCount = 0;
    int m_channelCount = 0;
    int m_expectedResults = 0;
    int m_finishedResults = 0;
};

#endif
