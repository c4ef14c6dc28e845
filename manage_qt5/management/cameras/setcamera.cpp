/*
 * Runs a four-step wizard on a stacked widget, where the page index is also the step. Next creates
 * the following page and Back deletes the one it leaves, so going forward again reads fresh data.
 * One slot serves all three buttons, choosing by sender and current index. Edits stay in the
 * pages' rows until Finish closes the open cell editors and hands the rows of both table pages to
 * a single save. Changes made on the camera page gather in m_changed, which done reports as
 * dataChange.
 */
#include "setcamera.h"

#include "camerainfo.h"
#include "cameraread.h"
#include "ramodel.h"
#include "recordset.h"
#include "returnconfirmsfield.h"
#include "storagesave.h"
#include "textinfo.h"
#include "textmessagebox.h"
#include "vrmodel.h"
#include "windowonscreen.h"
#include "wizardstorageinfo.h"

#include <QAbstractItemDelegate>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <memory>

namespace {

// Ends a cell edit, so that what the user typed last is in the rows. Turning
// the table off and on closes a plain editor; a folder cell's editor keeps its
// focus inside, so the open editor's value is also taken over directly.
void commitOpenEditor(QTableView* table)
{
    // With no current cell, or no editor open on it, there is no value to take over and only the
    // off-and-on step is left.
    const QModelIndex current = table->currentIndex();
    if (QWidget* editor = current.isValid() ? table->indexWidget(current) : nullptr)
        table->itemDelegate(current)->setModelData(editor, table->model(), current);
    table->setEnabled(false);
    table->setEnabled(true);
}

} // namespace

CSetCamera::CSetCamera(QWidget* parent)
    : QDialog(parent)
{
    ReturnConfirmsField::install(this);
    setWindowTitle(tr("Configure Video and Recording"));
    m_header = new CTextInfo(
        tr("<p><span style=\"font-size: 18px;font-weight:bold;\">Configure Video and Recording</p>"),
        tr("<p>Running this wizard will configure the following<br>\n\t\t\t\t\t  &nbsp;&nbsp;&nbsp;.Video quality<br>\n"
           "\t\t\t\t\t  &nbsp;&nbsp;&nbsp;.Online schedule<br>\n\t\t\t\t\t  &nbsp;&nbsp;&nbsp;.Live and recording "
           "frame rate<br>\n\t\t\t\t\t  &nbsp;&nbsp;&nbsp;.Record path<br>\n\t\t\t\t\t  &nbsp;&nbsp;&nbsp;.Archived "
           "schedules and path<br>\n\t\t\t\t\t  &nbsp;&nbsp;&nbsp;.Retention time (recording storage period)</p>"));
    m_pages = new QStackedWidget(this);
    m_pages->addWidget(m_header);

    auto* bottom = new QWidget(this);
    bottom->setObjectName(QStringLiteral("bottomwg"));
    m_back = new QPushButton(tr("Back"), bottom);
    m_next = new QPushButton(tr("Next"), bottom);
    m_cancel = new QPushButton(tr("Cancel"), bottom);
    m_back->setEnabled(false);
    auto* buttons = new QHBoxLayout(bottom);
    buttons->setContentsMargins(10, 10, 10, 10);
    buttons->setSpacing(10);
    buttons->addStretch(10);
    buttons->addWidget(m_back);
    buttons->addWidget(m_next);
    buttons->addWidget(m_cancel);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(m_pages);
    column->addWidget(bottom);

    for (QPushButton* button : { m_back, m_next, m_cancel })
        connect(button, &QPushButton::clicked, this, &CSetCamera::onBtnClick);
    // The table pages need far more room than the first; the wizard grows
    // where it stands, and stays on the screen.
    WindowOnScreen::keep(this);
}

// The preview is stopped while the camera page still exists; QWidget deletes the pages only after
// this body has run.
CSetCamera::~CSetCamera()
{
    if (m_cameraPage)
        m_cameraPage->stopPreview();
}

void CSetCamera::onBtnClick()
{
    QObject* from = sender();
    if (from == m_back) {
        const int i = m_pages->currentIndex();
        if (i > 0) {
            QWidget* leaving = m_pages->currentWidget();
            if (i == 1) {
                m_cameraPage->stopPreview();
                // The page's answer has to be saved before the page is deleted. The pointer is
                // cleared as well, because done and the destructor use it to tell whether the page
                // is there.
                m_changed = m_changed || m_cameraPage->changed();
                m_cameraPage = nullptr;
            } else if (i == 2) {
                m_recordingPage = nullptr;
            } else if (i == 3) {
                m_pathsPage = nullptr;
            }
            // removeWidget takes the page out of the stack without deleting it, so the delete is
            // needed.
            m_pages->removeWidget(leaving);
            delete leaving;
            m_pages->setCurrentIndex(i - 1);
            m_next->setText(tr("Next"));
        }
        // i is the page just left: coming from 1 the wizard is at page 0, where there is nothing
        // to go back to.
        if (i < 2)
            m_back->setEnabled(false);
    } else if (from == m_next) {
        m_back->setEnabled(true);
        switch (m_pages->currentIndex()) {
        case 0:
            m_cameraPage = new CCameraInfo;
            m_pages->addWidget(m_cameraPage);
            m_pages->setCurrentWidget(m_cameraPage);
            break;
        case 1: {
            // The page is held by a unique_ptr until its rows are known to be read. On failure the
            // break destroys it and the stack is unchanged; on success release leaves it to the
            // stack.
            auto page = std::make_unique<CStorageInfo>();
            if (!readOrTell(page->isRead()))
                break;
            // Stopped only after the new page was read, so a failed read leaves the user on the
            // camera page with the preview untouched.
            m_cameraPage->stopPreview();
            m_recordingPage = page.release();
            m_pages->addWidget(m_recordingPage);
            m_pages->setCurrentWidget(m_recordingPage);
            break;
        }
        case 2: {
            auto page = std::make_unique<CRecordSet>();
            if (!readOrTell(page->isRead()))
                break;
            m_pathsPage = page.release();
            m_pages->addWidget(m_pathsPage);
            m_pages->setCurrentWidget(m_pathsPage);
            // The paths page is the last step, so the button changes its caption; Back sets it to
            // "Next" again.
            m_next->setText(tr("Finish"));
            break;
        }
        case 3:
            // An editor may still be open in the paths table; finish does the same for the
            // recording table before it saves.
            commitOpenEditor(m_pathsPage->cameraTable());
            finish();
            break;
        default:
            break;
        }
    } else if (from == m_cancel) {
        close();
    }
}

// The camera page is asked once more because it still exists unless the user went back past it.
// The flag is cleared before the base call and the signal, so a second call has nothing left to
// report.
void CSetCamera::done(int result)
{
    // Every way out (Cancel, Finish, the close button) tells the tree once.
    if (m_cameraPage)
        m_changed = m_changed || m_cameraPage->changed();
    const bool report = m_changed;
    m_changed = false;
    QDialog::done(result);
    if (report)
        emit dataChange();
}

bool CSetCamera::readOrTell(bool read)
{
    // A page whose cameras could not be read would offer blank rows to
    // edit: the user stays where he was and is told why.
    if (!read)
        TextMessageBox::failure(this, tr("Orvel"), CameraRead::failureText(),
                                CameraRead::reason(CameraRead::Unreadable), QString(), tr("OK"));
    return read;
}

void CSetCamera::finish()
{
    commitOpenEditor(m_recordingPage->cameraTable());
    // The wizard closes only when the save succeeded; otherwise it stays open with the edited rows
    // intact. close reaches done through QDialog's reject, the same way as Cancel.
    if (StorageSave::save(this, m_pathsPage->model()->rows(), m_recordingPage->model()->rows()))
        close();
}
