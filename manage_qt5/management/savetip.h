// The bar a summary page shows while it holds unsaved changes: when the change
// was made, and Yes or No to saving it.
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

signals:
    void saveCfg(bool save);

public slots:
    void selSave();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLabel* m_time;
    QPushButton* m_yes;
    QPushButton* m_no;
};

#endif
