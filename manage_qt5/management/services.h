// The services page.
#ifndef SERVICES_H
#define SERVICES_H

#include <QWidget>

// A plain widget that adds no state beyond what its constructor builds.
class CServices : public QWidget
{
    Q_OBJECT

public:
    explicit CServices(QWidget* parent = nullptr);
};

#endif
