// Return in a field of a dialog confirms the field, as Tab does, and goes no
// further: the dialog has no default button, and a Return that no field
// took ends at the dialog. So Return never presses OK, Next or Finish, nor
// any other button, behind a user who only meant to end an entry.
#ifndef RETURNCONFIRMSFIELD_H
#define RETURNCONFIRMSFIELD_H

#include <QObject>

class QDialog;
class QWidget;

class ReturnConfirmsField : public QObject
{
    Q_OBJECT

public:
    // For the dialog's whole life; the watcher belongs to the dialog.
    static void install(QDialog* dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit ReturnConfirmsField(QDialog* dialog);
    void quietButtons(QWidget* within);
    // Buttons made later (a table's cell editors) are caught when they get the focus.
    void focusMoved(QWidget* now);

    QDialog* m_dialog;
};

#endif
