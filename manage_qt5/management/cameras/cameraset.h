// The camera page of the main window: the chosen camera's row and its live
// picture; a double click on the camera's name opens its properties.
#ifndef CAMERASET_H
#define CAMERASET_H

#include "missingschedule.h"

#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

class CCameraStorageModel;
struct CameraStorageRow;
class CSaveTip;
class QLabel;
class QTableWidget;
class QTableWidgetItem;
class VideoWnd;

class CCameraSet : public QWidget
{
    Q_OBJECT

public:
    explicit CCameraSet(QWidget* parent = nullptr);
    ~CCameraSet() override;

    // The camera the tree's item names: read by the channel's identifier,
    // which the item holds (by the name only when it holds none).
    void loadInfo(const QString& channelName, const QString& channelGuid = QString());
    // False when a save was refused and its edits stay on the page, unsaved.
    bool saveInfo();
    void stopPlay();
    // The page width that shows a camera's whole row, every column, without
    // scrolling, in the texts and schedules of now.
    int fullWidth();

signals:
    void dataChange();

public slots:
    void showPropertiesSet(QTableWidgetItem* item);
    void dataIsChange(const QString& text);
    void saveConfig(bool save);

private:
    void createTable();
    void createRow();
    // After a read: a row that shows nothing stored and holds no edits goes,
    // and the page says why; nothing is left to edit then.
    void settleRow();
    void showReadFailure();
    // The row as stored, nothing left to save.
    void showStored();
    // A save that was refused: the edits stay, still to be saved, and
    // leaving asks again. Always false, for saveInfo to return.
    bool keepEdits();
    // False, after telling the user, when a folder the row changed cannot be used.
    bool foldersUsable(const CameraStorageRow& row);
    // Unconfirmed: nothing written, the cameras to ask about in *found.
    enum SaveOutcome { Saved, ServerRefused, DatabaseFailed, TooLong, NotStored, Unconfirmed };
    SaveOutcome writeRow(const CameraStorageRow& row, const QSet<QString>& confirmed, MissingSchedule::Found* found,
                         QString* tooLong);
    // The name the camera has now, after a dialog may have renamed it, in
    // the row and in the picture.
    void followRename();

    QString m_channelId;
    QString m_cameraName;
    CSaveTip* m_saveTip = nullptr;
    // Why the page offers nothing to edit; hidden while a row is shown.
    QLabel* m_notice = nullptr;
    bool m_pending = false;
    bool m_dirty = false;
    QTableWidget* m_cameraTable = nullptr;
    QPointer<CCameraStorageModel> m_row;
    VideoWnd* m_preview = nullptr;
};

#endif
