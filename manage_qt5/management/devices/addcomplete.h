// Last page of the add-hardware wizard: adds the chosen devices with their
// channels, storage and rights, and says what was added.
#ifndef ADDCOMPLETE_H
#define ADDCOMPLETE_H

#include "addplan.h"
#include "zkrecords.h"

#include <QList>
#include <QWidget>

#include <vector>

class CDeviceTable;
class CManualDeviceTable;
class CP2PCheckTable;
class QLabel;
class QProgressBar;
class QScrollArea;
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
    // The chosen devices that were not added, and why.
    const QList<AddPlan::LeftOut>& leftOut() const { return m_leftOut; }
    // The added devices stored under another name than they came with.
    const QList<AddPlan::Renamed>& renamed() const { return m_renamed; }

signals:
    void addFinish(bool a, bool b);

public slots:
    void changeProgress(int result);

private:
    // Plans and writes the chosen devices in one transaction, reports a
    // refusal and restarts the recording service when it refused; always
    // ends with the result shown.
    void write(const std::vector<__tagZkDeviceParam>& chosen);
    void showResult(int result);
    // What the user may look for in vain otherwise: the devices left out
    // and the names the added ones are stored under.
    QString notesText() const;

    QVBoxLayout* m_layout;
    QLabel* m_title;
    QLabel* m_text;
    QProgressBar* m_progress;
    QLabel* m_notesLabel;
    QScrollArea* m_notesArea;
    QList<AddPlan::LeftOut> m_leftOut;
    QList<AddPlan::Renamed> m_renamed;
    int m_deviceCount = 0;
    int m_channelCount = 0;
    int m_expectedResults = 0;
    int m_finishedResults = 0;
};

#endif
