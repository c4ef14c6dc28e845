// A choice box that keeps the width its column gives it: a current text too
// long for the box is shown shortened, and its whole text is the tool tip.
#ifndef ELIDINGCOMBOBOX_H
#define ELIDINGCOMBOBOX_H

#include <QComboBox>
#include <QVariantList>

class ElidingComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit ElidingComboBox(QWidget* parent = nullptr);

    // Items never shortened: the column the box stands in makes room for
    // them (see ColumnFit), while a longer one shows shortened.
    void keepWhole(const QStringList& texts);

    // What the box paints as its text and where (the layout tests measure it).
    Q_INVOKABLE QVariantList paintedTexts() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QRect textRoom() const;
    QString shownText() const;
    void followCurrent();
};

#endif
