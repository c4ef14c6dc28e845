// The view of the found devices. The keyboard goes where the user has
// something to do: Tab runs through the credential fields and "Go" of the
// rows that need credentials, from the last back to the first; Space or
// Enter on "Go" presses it.
#ifndef FOUNDDEVICEVIEW_H
#define FOUNDDEVICEVIEW_H

#include <QTableView>

class FoundDeviceView : public QTableView
{
    Q_OBJECT

public:
    explicit FoundDeviceView(QWidget* parent = nullptr);

signals:
    void goPressed(const QModelIndex& index);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool isStop(const QModelIndex& index) const;
};

#endif
