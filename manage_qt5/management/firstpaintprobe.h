// For the start-up benchmark: tells on standard output when a window has
// been painted for the first time, then closes it.
#ifndef FIRSTPAINTPROBE_H
#define FIRSTPAINTPROBE_H

#include <QObject>

class QDialog;

class FirstPaintProbe : public QObject
{
    Q_OBJECT

public:
    // Owned by the dialog; the dialog is rejected after its first paint.
    explicit FirstPaintProbe(QDialog* dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QDialog* m_dialog;
    bool m_seen = false;
};

#endif
