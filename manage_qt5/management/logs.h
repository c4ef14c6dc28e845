// The log query page.
#ifndef LOGS_H
#define LOGS_H

#include <QWidget>

class CLogs : public QWidget
{
    Q_OBJECT

public:
    explicit CLogs(QWidget* parent = nullptr);
};

#endif
