#ifndef TOOLBOXITEMHEAD_H
#define TOOLBOXITEMHEAD_H

#include "toolboxitem.h"

#include <QFrame>

class QLineEdit;
class QPushButton;

// The head of a tool-box item: a checkable title bar, an optional search or
// add button over its right end, and a search line shown on demand.
class ToolBoxItemHead : public QFrame
{
    Q_OBJECT

public:
    ToolBoxItemHead(const QString& title, ToolBoxItemHeadButtonRole role, QWidget* parent = nullptr);

    void setSelected(bool selected);

signals:
    void searchTextChanged(const QString& text);
    void buttonClicked(int btnRole);
    void clicked();

protected slots:
    void onBtnClicked();

protected:
    // Presses on the title become clicks of the head, so that the title
    // button never toggles its own checked state.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Shows or hides the search panel; the head's minimum height keeps room for it.
    void showSearchPanel(bool show);

    ToolBoxItemHeadButtonRole m_role;
    QPushButton* m_titleBtn = nullptr;
    QPushButton* m_sideBtn = nullptr;
    QWidget* m_searchPanel = nullptr;
    QLineEdit* m_searchLine = nullptr;
};

#endif
