#ifndef EXPANDER_H
#define EXPANDER_H

#include "trellis_qt5_global.h"

#include <QPointer>
#include <QWidget>

class DragThumb;
class ExpanderHeader;
class QLayout;

// A collapsible panel: a header bar that opens and closes the content below
// it. Setting new content always collapses it.
class TRELLIS_QT5_EXPORT Expander : public QWidget
{
    Q_OBJECT

public:
    Expander(QString iconName, QString title, QWidget* parent = nullptr);

    // Replaces the content widget; the old one is deleted later. A null
    // widget only removes the old one and leaves the state as it was.
    void addContentWidget(QWidget* w);
    // Replaces the content with a layout; a null layout is ignored.
    void setContentLayout(QLayout* layout);
    void expand(bool on);
    // The header's second colour scheme.
    virtual void enableSetting(bool on);
    bool isSetting() const { return m_setting; }

protected slots:
    void onHeaderClicked();

private:
    // Removes the current content widget from its layout and deletes it.
    void dropContentWidget();

    ExpanderHeader* m_header = nullptr;
    QWidget* m_contentArea = nullptr;
    // Guarded: the host may delete its content itself.
    QPointer<QWidget> m_contentWidget;
    DragThumb* m_dragThumb = nullptr;
    bool m_expanded = false;
    bool m_setting = false;
};

#endif
