// A retention time edited as a number and a unit (day, hour, minute) and
// handed out in minutes.
#ifndef EDITBOX_H
#define EDITBOX_H

#include <QWidget>

class CBoundedIntValidator;
class QComboBox;
class QLineEdit;

class QEditBox : public QWidget
{
    Q_OBJECT

public:
    explicit QEditBox(QWidget* parent = nullptr);

    // Shows the minutes in the largest unit that divides them.
    void setText(const QString& minutes);
    // The value in minutes, as decimal text.
    QString text() const;

signals:
    // The number field's new text, or the new unit's text; ask text() for minutes.
    void textChanged(const QString& text);

public slots:
    void textCheck();
    void textCheck(const QString& text);
    void lengthChange(int unitIndex);

protected:
    void changeEvent(QEvent* event) override;

private:
    void fitUnit();

    QLineEdit* m_number = nullptr;
    CBoundedIntValidator* m_validator = nullptr;
    QComboBox* m_unit = nullptr;
};

#endif
