// The template row of the recording-and-archiving page: folders, stream and
// retention that "Set" copies into the checked camera rows.
#ifndef RECORDANDARCHIVEMODEL_H
#define RECORDANDARCHIVEMODEL_H

#include <QString>
#include <QWidget>

class QComboBox;
class QEditBox;
class QPathEditButton;
class QTableWidget;

class CRecordAndArchiveModel : public QWidget
{
    Q_OBJECT

public:
    CRecordAndArchiveModel(const QString& channelGuid, const QString& caption, QTableWidget* table,
                           QWidget* parent = nullptr);

    QString recordPath() const;
    QString archivePath() const;
    int streamIndex() const;
    QString retentionMinutes() const;

private:
    QString m_channelGuid;
    QString m_caption;
    QPathEditButton* m_recordPath = nullptr;
    QPathEditButton* m_archivePath = nullptr;
    QComboBox* m_stream = nullptr;
    QEditBox* m_retention = nullptr;
};

#endif
