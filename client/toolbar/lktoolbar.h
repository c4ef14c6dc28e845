#ifndef LKTOOLBAR_H
#define LKTOOLBAR_H

#include "iclientuielement.h"
#include "lktoolbar_global.h"

#include <QWidget>

class LkTabBar;
class LkToolBarAdmin;
class LkToolBarHelp;
class LkToolBarLive;
class LkToolBarRecorded;
class QStackedLayout;

// The client's top tool bar: the tabs Live, Playback, Administration and
// Help over a stack of their bars. A change of tab switches the stack and
// tells the logic; the logic's news switch the tab and update the bars.
class LKTOOLBAR_EXPORT LkToolBar : public QWidget, public IClientUiElement
{
    Q_OBJECT

public:
    explicit LkToolBar(QWidget* parent = nullptr);
    ~LkToolBar() override;

    void createSubControls();
    void setNotify(const LK::_NOTIFY_PARAM* param) override;

    LkTabBar* tabBar() const { return m_tabBar; }
    LkToolBarLive* liveBar() const { return m_live; }
    LkToolBarRecorded* playbackBar() const { return m_playback; }
    LkToolBarAdmin* adminBar() const { return m_admin; }
    LkToolBarHelp* helpBar() const { return m_help; }
    int currentPage() const;

public slots:
    void TabBarIndexChanged(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void chooseTab(int index);
    // The bar's height, with a row for the shown page's sideways scroll bar
    // while it has one, so that the bar's words stay clear of it.
    void fitHeight();

    LkTabBar* m_tabBar = nullptr;
    LkToolBarLive* m_live = nullptr;
    LkToolBarRecorded* m_playback = nullptr;
    LkToolBarAdmin* m_admin = nullptr;
    LkToolBarHelp* m_help = nullptr;
    QStackedLayout* m_stack = nullptr;
};

#endif
