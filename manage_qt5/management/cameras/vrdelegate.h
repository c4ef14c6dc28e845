// Editors of the video-recording table's cells; "Open" opens the camera's
// properties dialog, "Edit" in a schedule cell asks the page for the editor.
#ifndef VRDELEGATE_H
#define VRDELEGATE_H

#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>

class CVRDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CVRDelegate(QObject* parent = nullptr);

    void setScheduleList(const QStringList& schedules);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

signals:
    void showSchedule(const QString& cameraName);
    // "Open" stored the camera's settings. Sent from the cell's button:
    // whoever refreshes the rows does it queued, after the button is done.
    void cameraChanged(const QString& cameraName);

public slots:
    void stateChange(int index);
    void chnRASet();

private:
    QStringList m_schedules;
    mutable QString m_cameraName;
};

#endif
