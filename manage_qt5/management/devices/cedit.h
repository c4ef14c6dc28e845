// The address (or serial) field of a manual row: tells its row when the user
// first enters it.
#ifndef CEDIT_H
#define CEDIT_H

#include <QLineEdit>

class CEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CEdit(QWidget* parent = nullptr);

signals:
    void focusIn();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int m_focusIns = 0;
};

#endif
