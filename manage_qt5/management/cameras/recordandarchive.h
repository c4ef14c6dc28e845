// Recording and archiving paths page of the recording and storage dialog:
// folders, stream and retention per camera, with a template row.
#ifndef RECORDANDARCHIVE_H
#define RECORDANDARCHIVE_H

#include "recordarchiverow.h"

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class CRADelegate;
class CRAModel;
class CRecordAndArchiveModel;
class QTableView;
class QTableWidget;

class CRecordAndArchive : public QWidget
{
    Q_OBJECT

public:
    explicit CRecordAndArchive(const QString& cameraName, QWidget* parent = nullptr);
    ~CRecordAndArchive() override;

    QTableView* cameraTable() const { return m_cameraTable; }
    CRAModel* model() const { return m_model; }
    CRecordAndArchiveModel* templateRow() const { return m_template; }
    // False when the rows could not be read: the page has none then.
    bool isRead() const { return m_read; }
    // The camera's rows show what is stored now, the user's other changes
    // kept; false, rows untouched, when the database could not answer.
    bool refreshCamera(const QString& cameraName);

public slots:
    void SelectSAllItem();
    void ClearSAllItem();
    void ApplySItem();

private:
    void buildTables();
    void layOut();
    void loadRows(const QString& cameraName);

    QTableWidget* m_templateTable = nullptr;
    CRecordAndArchiveModel* m_template = nullptr;
    QTableView* m_cameraTable = nullptr;
    CRAModel* m_model = nullptr;
    CRADelegate* m_delegate = nullptr;
    std::vector<std::unique_ptr<RecordArchiveRow>> m_rows;
    bool m_read = false;
};

#endif
