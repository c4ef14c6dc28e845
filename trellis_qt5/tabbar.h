#ifndef TABBAR_H
#define TABBAR_H

#include "trellis_qt5_global.h"

#include <QTabBar>

// A tab bar with an independent-window and a close button on every tab;
// presses on them become requests, the host acts on them.
class TRELLIS_QT5_EXPORT TabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit TabBar(QWidget* parent = nullptr);

    // Without tabs the bar keeps the height of one, so that the tab widget
    // keeps the row its "New Tab" button stands in.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void tabIndependentRequested(int index);
    void tabLayoutChanged();

protected:
    // Acts on the press, not the release.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void tabInserted(int index) override;
    void tabRemoved(int index) override;
    void tabLayoutChange() override;

private:
    // The tab under a tab button, or -1.
    int tabOfButton(QWidget* button) const;
    // The height of a tab: as the last one had, or as the style makes one.
    int tabHeight() const;

    int m_tabHeight = 0;
};

#endif
