// The set-camera wizard's paths page: recording and archiving folders, stream
// and retention of every camera, with a template row. Rows are edited in
// memory; the wizard's Finish writes them.
#ifndef RECORDSET_H
#define RECORDSET_H

#include "recordarchiverow.h"

#include <QWidget>

#include <memory>
#include <vector>

class CRADelegate;
class CRAModel;
class CSavePathModel;
class QTableView;
class QTableWidget;

class CRecordSet : public QWidget
{
    Q_OBJECT

public:
    explicit CRecordSet(QWidget* parent = nullptr);
    ~CRecordSet() override;

    CRAModel* model() const { return m_model; }
    QTableView* cameraTable() const { return m_cameraTable; }
    CSavePathModel* templateRow() const { return m_template; }
    // False when the rows could not be read: the page has none then.
    bool isRead() const { return m_read; }

public slots:
    void SelectSAllItem();
    void ClearSAllItem();
    void ApplySItem();

private:
    void loadRows();

    CSavePathModel* m_template = nullptr;
    CRAModel* m_model = nullptr;
    CRADelegate* m_delegate = nullptr;
    QTableView* m_cameraTable = nullptr;
    QTableWidget* m_templateTable = nullptr;
    std::vector<std::unique_ptr<RecordArchiveRow>> m_rows;
    bool m_read = false;
};

#endif
