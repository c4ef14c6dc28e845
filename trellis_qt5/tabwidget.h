#ifndef TABWIDGET_H
#define TABWIDGET_H

#include "trellis_qt5_global.h"

#include <QTabWidget>

class QPushButton;
class QTimer;

// A tab widget whose tabs can be closed or torn out into a window of their
// own, with a "New Tab" button right after the last tab. The host creates,
// closes and detaches the pages in answer to the requests.
class TRELLIS_QT5_EXPORT TabWidget : public QTabWidget
{
    Q_OBJECT

public:
    // Gap between the last tab and the "New Tab" button.
    static constexpr int NewTabGap = 5;

    explicit TabWidget(QWidget* parent = nullptr);

    // Shows or hides the tab bar and the new-tab button together.
    void setTabBarVisible(bool visible);

signals:
    void tabIndependentRequested(int index);
    void tabAddRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

protected slots:
    void onTabLayoutChanged();

private:
    // Ends the hold on the button's place once the pointer has left both
    // the button and the tabs, and the band they lie in: within it, the
    // tabs taking their room again could put a tab's button under it.
    void releaseWhenPointerLeft();

    QPushButton* m_addBtn = nullptr;
    // Asks again while the pointer is in the band but on neither.
    QTimer* m_releaseCheck = nullptr;
    // Where the button is held while the pointer rests on it, or -1.
    int m_heldX = -1;
};

#endif
