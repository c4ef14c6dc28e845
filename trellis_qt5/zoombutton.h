// Two round buttons, "+" and "-", with a label between them; presses and
// releases of either come through one signal so that a host can zoom for as
// long as a button is held.
#ifndef ZOOMBUTTON_H
#define ZOOMBUTTON_H

#include "trellis_qt5_global.h"

#include <QWidget>

class QLabel;
class QPushButton;

class TRELLIS_QT5_EXPORT ZoomButton : public QWidget
{
    Q_OBJECT

public:
    // The third and fourth arguments are accepted for callers that pass them;
    // both buttons exist whatever they hold.
    explicit ZoomButton(const QString& text = QString(), bool masked = false, const QString& zoomIn = QString(),
                        const QString& zoomOut = QString(), QWidget* parent = nullptr);

    void setBtnSize(const QSize& size);
    void createMask();

    QPushButton* zoomInButton() const { return m_zoomIn; }
    QPushButton* zoomOutButton() const { return m_zoomOut; }

signals:
    // zoomType: 0 in, 1 out; operationType: 0 pressed, 1 released.
    void zoomButtonClicked(int zoomType, int operationType);

protected slots:
    void onZoomInBtnPressed();
    void onZoomInBtnReleased();
    void onZoomOutBtnPressed();
    void onZoomOutBtnReleased();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* m_label;
    QPushButton* m_zoomIn;
    QPushButton* m_zoomOut;
    bool m_masked;
};

#endif
