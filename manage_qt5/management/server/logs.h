// The log query page: a log kind, an event of that kind and a time range.
// The query itself belongs to a log source this installation does not have
// yet: Search reads the choice and the result table stays empty.
#ifndef LOGS_H
#define LOGS_H

#include <QWidget>

class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;

class CLogs : public QWidget
{
    Q_OBJECT

public:
    explicit CLogs(QWidget* parent = nullptr);

public slots:
    void setTypeSelect(int kind);
    void searchLog();

private:
    void createWidgets();
    void layOut();
    QLabel* fieldLabel(const QString& text);

    QLabel* m_header = nullptr;
    QGroupBox* m_form = nullptr;
    QComboBox* m_kind = nullptr;
    QComboBox* m_event = nullptr;
    QDateTimeEdit* m_start = nullptr;
    QDateTimeEdit* m_end = nullptr;
    QPushButton* m_search = nullptr;
    QLabel* m_gap = nullptr;
    QTableWidget* m_results = nullptr;
};

#endif
