// A folder field with a browse button shown while the field has the focus;
// a folder the user picks is taken only when the program can write there.
#ifndef PATHEDITBUTTON_H
#define PATHEDITBUTTON_H

#include <QString>
#include <QWidget>

class CPathEdit;
class QPushButton;

class QPathEditButton : public QWidget
{
    Q_OBJECT

public:
    explicit QPathEditButton(const QString& path, QWidget* parent = nullptr);

    QString text() const;
    // Shows a stored folder as it is: nothing is made or written on display.
    void setText(const QString& path);

signals:
    // A new folder passed the write check.
    void textChanged(const QString& path);
    // The user typed in the field; the folder is checked when the typing ends.
    void textEdited(const QString& path);
    // What was typed or chosen was not taken: the field shows the folder it
    // had again.
    void textReverted(const QString& path);

public slots:
    void selPath();
    void setBtnShow();
    void setBtnHide();
    // Takes the folder when it can be made and written, else warns and keeps the old one.
    void validPath(const QString& path);

private slots:
    void checkTyped();

private:
    CPathEdit* m_path;
    QString m_accepted;   // the folder shown or taken last
    QPushButton* m_browse;
};

#endif
