// The set-camera wizard's recording page: record mode, schedule and pre/post
// recording of every camera, with a template row. Rows are edited in memory;
// the wizard's Finish writes them.
#ifndef WIZARDSTORAGEINFO_H
#define WIZARDSTORAGEINFO_H

#include "videorecordrow.h"

#include <QPointer>
#include <QWidget>

#include <memory>
#include <vector>

class CStorageModel;
class CTimetable;
class CVRDelegate;
class CVRModel;
class QTableView;
class QTableWidget;

class CStorageInfo : public QWidget
{
    Q_OBJECT

public:
    explicit CStorageInfo(QWidget* parent = nullptr);
    ~CStorageInfo() override;

    CVRModel* model() const { return m_model; }
    QTableView* cameraTable() const { return m_cameraTable; }
    CStorageModel* templateRow() const { return m_template; }
    // False when the rows or the schedules could not be read.
    bool isRead() const { return m_read; }

public slots:
    void SelectSAllItem();
    void ClearSAllItem();
    void ApplySItem();
    void showSchedule(const QString& cameraName);
    void initInfo();

private:
    QStringList scheduleList(bool* read) const;
    bool loadRows();

    CStorageModel* m_template = nullptr;
    CVRModel* m_model = nullptr;
    QPointer<CTimetable> m_editor;
    CVRDelegate* m_delegate = nullptr;
    QTableWidget* m_templateTable = nullptr;
    QTableView* m_cameraTable = nullptr;
    std::vector<std::unique_ptr<VideoRecordRow>> m_rows;
    bool m_read = false;
};

#endif
