// The bar a summary page shows while it holds unsaved changes: when the change
// was made, and Yes or No to saving it. It keeps its room in the page while
// hidden and never asks for more width than the page has, so showing or
// hiding it never moves what lies beside it.
#ifndef SAVETIP_H
#define SAVETIP_H

#include <QWidget>

class QLabel;
class QPushButton;

class CSaveTip : public QWidget
{
    Q_OBJECT

public:
    explicit CSaveTip(QWidget* parent = nullptr);

    // Shows the bar stamped with the current time; every further edit stamps it again.
    void showTip();
    // The width at which the bar shows its whole question.
    int wholeWidth() const;

signals:
    void saveCfg(bool save);

public slots:
    void selSave();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Elides the message to its label's width; the whole text is the tool tip then.
    void fitMessage();

    QLabel* m_time;
    QPushButton* m_yes;
    QPushButton* m_no;
    QLabel* m_message;
    QString m_messageText;
};

#endif
