#ifndef LKTOOLBARRECORDED_H
#define LKTOOLBARRECORDED_H

#include "iclientuielement.h"
#include "viewbarcommon.h"

#include <QWidget>

class ExportTaskNumDecorator;
class QBoxLayout;
class QDateEdit;
class QPushButton;
class QTimeEdit;

// The Playback bar: go to a date and time, image size, snapshot, export
// with the number of pending exports on its button, recorder search, full
// screen.
class LkToolBarRecorded : public QWidget, public IClientUiElement
{
    Q_OBJECT

public:
    explicit LkToolBarRecorded(QWidget* parent = nullptr);
    ~LkToolBarRecorded() override;

    // Non-zero: Stretch checked, Normal not; zero the reverse.
    void setImageSizeState(int value);

    QDateEdit* dateEdit() const { return m_date; }
    QTimeEdit* timeEdit() const { return m_time; }
    ExportTaskNumDecorator* exportBadge() const { return m_exportBadge; }

public slots:
    void btn_GTT_Go_Clicked();
    void btnImgSize_Normal_Cliked();
    void btnImgSize_Stretch_Clicked();
    void btnimgSize_1X_Clicked();
    void btnimgSize_2X_Clicked();
    void btnimgSize_3X_Clicked();
    void btnSearch_Motion_Clicked();
    void btnSearch_Bookmarks_Clicked();
    void btnSearch_CreateClip_Clicked();
    void btnSnapShot_Capture_Clicked();
    void btnExport_Export_Clicked();
    void btnFullScreenClicked();
    void btnNvrSearchClicked();

private:
    void buildPosition(QBoxLayout* bar);
    void buildImageSize(QBoxLayout* bar);
    void buildVideo(QBoxLayout* bar);
    void buildSearch(QBoxLayout* bar);
    void buildAdvanced(QBoxLayout* bar);

    ViewBarCommon m_view{this, this};
    QDateEdit* m_date = nullptr;
    QTimeEdit* m_time = nullptr;
    QPushButton* m_export = nullptr;
    ExportTaskNumDecorator* m_exportBadge = nullptr;
};

#endif
