// The set-camera wizard's camera page: devices with their cameras; a chosen
// camera shows its live picture and opens the camera properties dialog.
#ifndef CAMERAINFO_H
#define CAMERAINFO_H

#include <QWidget>

class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class VideoWnd;

class CCameraInfo : public QWidget
{
    Q_OBJECT

public:
    explicit CCameraInfo(QWidget* parent = nullptr);
    ~CCameraInfo() override;

    void stopPreview();
    QTreeWidget* tree() const { return m_tree; }
    QStackedWidget* innerPages() const { return m_pages; }
    // True once the properties dialog reported a change.
    bool changed() const { return m_changed; }

public slots:
    void setCamera();
    void showChangeItem(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void refreshData();

private:
    void loadTree();

    VideoWnd* m_preview = nullptr;
    QTreeWidget* m_tree = nullptr;
    QStackedWidget* m_pages = nullptr;
    bool m_changed = false;
};

#endif
