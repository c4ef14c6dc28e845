// The found-device table's rows, stacked as a vertical box lays them out:
// each row as tall as it is fixed to be, as wide as the table, a stretch
// below them. A scan adds hundreds of rows and changes them all the time; a
// plain box moves every row on every pass, which with a thousand rows holds
// the GUI thread for tens of milliseconds. This one touches only the rows
// whose place changed: the new ones, or all after a sort; and it sizes
// itself from the rows' cached hints without the box's weighing of every
// row against every other.
#ifndef DEVICEROWSLAYOUT_H
#define DEVICEROWSLAYOUT_H

#include <QVBoxLayout>

class DeviceRowsLayout : public QVBoxLayout
{
public:
    explicit DeviceRowsLayout(QWidget* parent);

    void setGeometry(const QRect& rect) override;
    QSize sizeHint() const override;
    QSize minimumSize() const override;
    QSize maximumSize() const override;
    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override { return false; }

private:
    int rowSpacing() const;
    // The rows shown, stacked: the widest hint (or minimum) and the sum of heights.
    QSize stacked(bool minimum) const;
};

#endif
