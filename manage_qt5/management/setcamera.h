// The set-camera wizard; writes its own settings.
#ifndef SETCAMERA_H
#define SETCAMERA_H

#include <QDialog>

class CSetCamera : public QDialog
{
    Q_OBJECT

public:
    explicit CSetCamera(QWidget* parent = nullptr);
};

#endif
