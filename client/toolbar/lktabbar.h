#ifndef LKTABBAR_H
#define LKTABBAR_H

#include <QList>
#include <QTabBar>

#include <memory>

class QPixmap;

// The tool bar's tabs, each painted with its image for the state it is in:
// disabled, hovered, selected or normal.
class LkTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit LkTabBar(QWidget* parent = nullptr);
    ~LkTabBar() override;

    // The bar takes the four images and frees them.
    int insertTab(int index, const QString& text, QPixmap* normal, QPixmap* hover, QPixmap* selected,
                  QPixmap* disabled);

    int hoverIndex() const { return m_hoverIndex; }
    // The image a tab is painted with now; null when it has none.
    const QPixmap* imageOf(int index) const;
    // Where that image is painted, in the bar; empty when it has none.
    QRect imageRect(int index) const;

protected:
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct TabImages {
        std::unique_ptr<QPixmap> normal;
        std::unique_ptr<QPixmap> hover;
        std::unique_ptr<QPixmap> selected;
        std::unique_ptr<QPixmap> disabled;
    };

    int m_hoverIndex = -1;
    QList<std::shared_ptr<TabImages>> m_images;
};

#endif
