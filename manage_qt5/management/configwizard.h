// The getting-started page: three panels that open the wizards of a new
// installation. dataChange() follows every wizard run, whatever its outcome.
#ifndef CONFIGWIZARD_H
#define CONFIGWIZARD_H

#include <QWidget>

class QLabel;
class QPushButton;

class CConfigWizard : public QWidget
{
    Q_OBJECT

public:
    explicit CConfigWizard(QWidget* parent = nullptr);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void dataChange();

private:
    void createWidgets();
    void layOut();
    template <typename Wizard> void runWizard();

    QLabel* m_hardware;
    QLabel* m_storage;
    QLabel* m_user;
    QLabel* m_tutorials;
    QPushButton* m_viewTutorials;
    QWidget* m_bottom;
};

#endif
