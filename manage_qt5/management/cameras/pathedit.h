// A line edit that tells when it gains and loses the keyboard focus.
#ifndef PATHEDIT_H
#define PATHEDIT_H

#include <QLineEdit>

class CPathEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit CPathEdit(QWidget* parent = nullptr);

signals:
    void focusIn();
    void focusOut();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

#endif
