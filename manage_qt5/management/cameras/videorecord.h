// Video recording page of the recording and storage dialog: record mode,
// schedule and pre/post recording per camera, with a template row.
#ifndef VIDEORECORD_H
#define VIDEORECORD_H

#include "videorecordrow.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class CVRDelegate;
class CVRModel;
class CVideoRecordModel;
class QTableView;
class QTableWidget;

class CVideoRecord : public QWidget
{
    Q_OBJECT

public:
    explicit CVideoRecord(const QString& cameraName, QWidget* parent = nullptr);
    ~CVideoRecord() override;

    QTableView* cameraTable() const { return m_cameraTable; }
    CVRModel* model() const { return m_model; }
    CVideoRecordModel* templateRow() const { return m_template; }
    // False when the rows or the schedules could not be read.
    bool isRead() const { return m_read; }
    // The camera's rows (every row for an empty name) show what is stored
    // now, the user's other changes kept; false, rows untouched, when the
    // database could not answer.
    bool refreshCamera(const QString& cameraName);

signals:
    // "Open" on a row stored that camera's settings.
    void cameraChanged(const QString& cameraName);

public slots:
    void SelectSAllItem();
    void ClearSAllItem();
    void ApplySItem();
    void showSchedule(const QString& cameraName);
    void initInfo();

private:
    void buildTables();
    void layOut();
    QStringList scheduleList(bool* read) const;
    bool loadRows(bool firstOnly);

    QString m_cameraName;
    QTableWidget* m_templateTable = nullptr;
    CVideoRecordModel* m_template = nullptr;
    QTableView* m_cameraTable = nullptr;
    CVRModel* m_model = nullptr;
    CVRDelegate* m_delegate = nullptr;
    std::vector<std::unique_ptr<VideoRecordRow>> m_rows;
    bool m_read = false;
};

#endif
