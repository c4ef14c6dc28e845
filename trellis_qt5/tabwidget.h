#ifndef TABWIDGET_H
#define TABWIDGET_H

#include "trellis_qt5_global.h"

#include <QTabWidget>

class QPushButton;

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

protected slots:
    void onTabLayoutChanged();

private:
    QPushButton* m_addBtn = nullptr;
};

#endif
