// The editor of one camera: name, switch and live picture; record mode,
// schedule and pre/post recording; folders and retention. OK writes the
// camera's storage row and its device with the channel.
#ifndef CAMERAPROPERTIES_H
#define CAMERAPROPERTIES_H

#include "missingschedule.h"
#include "zkrecords.h"

#include <QDialog>
#include <QSet>
#include <QString>

class CGeneral;
class CRAPathSet;
class CRecordProperties;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

class CCameraProperties : public QDialog
{
    Q_OBJECT

public:
    CCameraProperties(const QString& cameraName, QWidget* parent = nullptr);
    ~CCameraProperties() override;

signals:
    void dataChange();

public slots:
    // A camera that could not be read is not offered for editing: the user
    // is told why and the dialog does not open.
    int exec() override;
    void showSelectItem(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void setInfo();

private:
    void createTree();
    void createPages();
    void layOut();
    // False, after telling the user, when a folder the paths page changed
    // cannot be recorded into.
    bool foldersUsable();
    // Over the channel and storage row read again, what the pages changed.
    // Writes nothing, and names them in *found, when the merged storage row
    // would record without a schedule and its camera is not in confirmed.
    void write(const __tagZkChannelParam& channel, const __tagZkStorageInfo& recording,
               const __tagZkStorageInfo& paths, const QSet<QString>& confirmed, MissingSchedule::Found* found,
               int* storageResult, int* deviceResult);
    void report(int storageResult, int deviceResult);

    QString m_cameraName;
    CGeneral* m_general = nullptr;
    CRecordProperties* m_record = nullptr;
    CRAPathSet* m_paths = nullptr;
    QTreeWidget* m_tree = nullptr;
    QStackedWidget* m_stack = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

#endif
