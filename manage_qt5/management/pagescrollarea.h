// Holds a dialog's pages. It asks for the pages' whole size, and the dialog
// opens at its laid-out size wherever the screen holds it (not at the two
// thirds of the screen Qt gives a window at most); on a screen too small
// for the dialog the pages scroll, and its buttons stay on the screen.
#ifndef PAGESCROLLAREA_H
#define PAGESCROLLAREA_H

#include <QScrollArea>

class PageScrollArea : public QScrollArea
{
    Q_OBJECT

public:
    // Takes pages as its widget.
    explicit PageScrollArea(QWidget* pages, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_opened = false;
};

#endif
