// Holds a dialog's pages. It asks for the pages' whole size, so the dialog
// opens as it is laid out wherever the screen holds it; on a screen too
// small for the dialog (see WindowOnScreen) the pages scroll, and the
// dialog's buttons stay on the screen.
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
};

#endif
