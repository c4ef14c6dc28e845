// Editors of the recording-and-archiving table's cells; "Open" opens the
// camera's properties dialog.
#ifndef RADELEGATE_H
#define RADELEGATE_H

#include <QString>
#include <QStyledItemDelegate>

// Works by fixed column numbers: 0 check, 1 camera name, 2 and 3 folders, 4 stream, 5 retention, 6
// button. A model used with it must keep that order.
class CRADelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit CRADelegate(QObject* parent = nullptr);
    ~CRADelegate() override;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

public slots:
    void chnRASet();

private:
    // Name from the row whose editor was filled last; mutable because setEditorData is const.
    mutable QString m_cameraName;
};

#endif
