// Editors of the storage page's camera table; "Edit" in a schedule cell asks
// for the schedule editor of that row's camera.
#ifndef CAMERADELEGATE_H
#define CAMERADELEGATE_H

#include <QItemDelegate>
#include <QString>
#include <QStringList>

class CCameraDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit CCameraDelegate(QObject* parent = nullptr);

    void setScheduleList(const QStringList& schedules);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

signals:
    void showSchedule(const QString& cameraName);

public slots:
    void stateChange(int index);
    void initInfo();
    void setchnName(const QString& name);

private slots:
    void commitChoice();

private:
    QStringList m_schedules;
    QString m_cameraName;
    QString m_lastChosen;
};

#endif
