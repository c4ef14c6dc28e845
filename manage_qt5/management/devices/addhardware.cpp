/*
 * Runs the wizard as a stack of pages in which the current index tells how far the user has come.
 * Next appends a page for that index and the chosen type, and Previous removes the top page, so
 * earlier pages stay alive and later ones can read their tables and settings. Pages steer the
 * buttons through signals connected to setBtnState(). The last page on either road does its work
 * inside addDevices(), so its signal must be connected and the buttons hidden before that call.
 */
#include "addhardware.h"

#include "addcomplete.h"
#include "addtype.h"
#include "autoadddevice.h"
#include "ipfilter.h"
#include "manualadddevice.h"
#include "manualcheckdevice.h"
#include "manufacturer.h"
#include "textmessagebox.h"
#include "windowonscreen.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

CAddHardware::CAddHardware(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Add Hardware"));
    m_pages = new QStackedWidget(this);
    m_buttonBar = new QWidget(this);
    m_buttonBar->setObjectName(QStringLiteral("wizardButtons"));
    m_previous = new QPushButton(tr("Previous"), m_buttonBar);
    m_next = new QPushButton(tr("Next"), m_buttonBar);
    m_cancel = new QPushButton(tr("Cancel"), m_buttonBar);
    for (QPushButton* button : { m_previous, m_next, m_cancel })
        button->setFocusPolicy(Qt::NoFocus);
    m_previous->setObjectName(QStringLiteral("btnPrevious"));
    m_next->setObjectName(QStringLiteral("btnNext"));
    m_cancel->setObjectName(QStringLiteral("btnCancel"));

    auto* bar = new QHBoxLayout(m_buttonBar);
    bar->setContentsMargins(10, 10, 10, 10);
    bar->addStretch(10);
    bar->addWidget(m_previous);
    bar->addWidget(m_next);
    bar->addWidget(m_cancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pages);
    layout->addWidget(m_buttonBar);
    // The type page moves on by its own selectType signal, so the buttons stay hidden until
    // setType() shows them.
    m_buttonBar->hide();
    resize(920, 600);
    // A page that needs more room widens the wizard; it stays on the screen.
    WindowOnScreen::keep(this);

    for (QPushButton* button : { m_previous, m_next, m_cancel })
        connect(button, &QPushButton::clicked, this, &CAddHardware::onBtnClick);
    // This page keeps index 0 for the life of the dialog; the case numbers on both roads count
    // from it.
    m_typePage = new CAddType(m_pages);
    connect(m_typePage, &CAddType::selectType, this, &CAddHardware::setType);
    m_pages->addWidget(m_typePage);
    m_pages->setCurrentWidget(m_typePage);
}

// Appends the page and shows it. The stack becomes its owner, and the concrete type is returned so
// that callers can assign and connect in one go.
template <typename Page>
Page* CAddHardware::push(Page* page)
{
    m_pages->addWidget(page);
    m_pages->setCurrentWidget(page);
    return page;
}

// Any type other than ScanType opens the manual road here. m_type is kept because next() chooses
// the road by it on later clicks.
void CAddHardware::setType(int type)
{
    m_type = type;
    if (type == CAddType::ScanType) {
        m_ipFilter = new CIPFilter(m_pages);
        connect(m_ipFilter, &CIPFilter::stateChange, this, &CAddHardware::setBtnState);
        push(m_ipFilter);
        // Next may still be disabled from a road that was entered and left before.
        m_next->setEnabled(true);
    } else {
        // Index 0 stands for the type page being left, so this opens the first manual page. Next
        // is then disabled until that page reports through stateChange.
        nextOnManualRoad(0);
        setBtnState(false, false);
    }
    m_buttonBar->show();
}

void CAddHardware::onBtnClick()
{
    QObject* button = sender();
    if (button == m_previous)
        previous();
    else if (button == m_next)
        next();
    else if (button == m_cancel)
        close();
}

// With b false, a only enables or disables Next. With b true the wizard is at its last page:
// (false, true) hides the three buttons while devices are written, and (true, true) then brings
// back the cancel button as OK and emits dataChange. OK still closes the dialog through
// onBtnClick().
void CAddHardware::setBtnState(bool a, bool b)
{
    if (!b) {
        m_next->setEnabled(a);
        return;
    }
    m_previous->hide();
    m_next->hide();
    m_cancel->hide();
    if (a) {
        m_cancel->setText(tr("OK"));
        m_cancel->show();
        emit dataChange();
    }
}

// Goes back from a state in which setBtnState() hid the buttons, so they have to be shown again.
void CAddHardware::backClick()
{
    previous();
    m_previous->show();
    m_next->show();
    m_cancel->show();
}

// Removes and deletes the current page and shows the one below; the type page at index 0 is never
// removed.
void CAddHardware::previous()
{
    const int index = m_pages->currentIndex();
    if (index <= 0)
        return;
    QWidget* page = m_pages->currentWidget();
    // removeWidget() only takes the page out of the stack; it is deleted further down, after its
    // pointer is cleared.
    m_pages->removeWidget(page);
    // The pointer of the page that is left goes with it.
    if (page == m_ipFilter)
        m_ipFilter = nullptr;
    else if (page == m_manufacturer)
        m_manufacturer = nullptr;
    else if (page == m_autoAdd)
        m_autoAdd = nullptr;
    else if (page == m_complete)
        m_complete = nullptr;
    else if (page == m_manualAdd) {
        m_manualAdd = nullptr;
        // Going back past the add page drops the remembered credentials, so they don't reach
        // devices typed in afresh.
        m_checkCredentials = CheckPageCredentials();
    } else if (page == m_manualCheck) {
        // Has to happen before the delete below, as the credentials are read from the page itself.
        m_manualCheck->rememberCredentials(&m_checkCredentials);
        m_manualCheck = nullptr;
    }
    delete page;
    m_pages->setCurrentIndex(index - 1);
    // The page now shown was already passed once, so Next is allowed again whatever the deleted
    // page had set.
    m_next->setEnabled(true);
    if (index == 1)
        m_buttonBar->hide();
}

void CAddHardware::next()
{
    const int index = m_pages->currentIndex();
    if (m_type == CAddType::ScanType)
        nextOnScanRoad(index);
    else if (m_type == CAddType::ManualType)
        nextOnManualRoad(index);
}

// index is the page being left: 1 the address filter, 2 the manufacturers, 3 the search results.
void CAddHardware::nextOnScanRoad(int index)
{
    switch (index) {
    case 1:
        m_manufacturer = push(new CManufacturer(m_pages));
        connect(m_manufacturer, &CManufacturer::stateChange, this, &CAddHardware::setBtnState);
        break;
    case 2:
        m_autoAdd = push(new CAutoAddDevice(m_pages));
        connect(m_autoAdd, &CAutoAddDevice::searchFinish, this, &CAddHardware::setBtnState);
        // Ranges and manufacturers come from the two pages below, and both are set before
        // beginSearch() starts the search.
        m_autoAdd->setIPRanges(m_ipFilter->rows());
        m_autoAdd->setManufacturers(m_manufacturer->manufacturers(), m_manufacturer->multiSegment());
        if (!m_autoAdd->storedDevicesKnown())
            tellStoredDevicesUnread();
        m_autoAdd->beginSearch();
        break;
    case 3:
        // When the check fails the user stays on this page with the selection intact.
        if (!m_autoAdd->checkChannelLimit())
            return;
        // Must come before addDevices(), which emits addFinish before it returns; called
        // afterwards, this would hide the OK button that signal had just shown.
        setBtnState(false, true);
        m_complete = new CAddComplete(m_pages);
        connect(m_complete, &CAddComplete::addFinish, this, &CAddHardware::setBtnState);
        push(m_complete);
        m_complete->addDevices(m_autoAdd->table());
        break;
    default:
        break;
    }
}

void CAddHardware::tellStoredDevicesUnread()
{
    // Said once, when the page opens; its marks then show only what is typed twice.
    TextMessageBox::warning(this, tr("Orvel"),
                            tr("The stored devices could not be read, so devices that are already stored are not "
                               "marked here. Adding them will still be refused."),
                            { tr("OK") });
}

// index is the page being left: 0 the type page, 1 the add page, 2 the check page.
void CAddHardware::nextOnManualRoad(int index)
{
    switch (index) {
    case 0:
        m_manualAdd = push(new CManualAddDevice(m_pages));
        connect(m_manualAdd, &CManualAddDevice::stateChange, this, &CAddHardware::setBtnState);
        if (!m_manualAdd->storedDevicesKnown())
            tellStoredDevicesUnread();
        break;
    case 1:
        m_manualCheck = push(new CManualCheckDevice(m_pages));
        connect(m_manualCheck, &CManualCheckDevice::stateChange, this, &CAddHardware::setBtnState);
        // Passes on credentials remembered when an earlier check page was left by Previous; on a
        // first visit they are empty.
        m_manualCheck->loadDevices(m_manualAdd->addressTable(), m_manualAdd->p2pTable(), m_checkCredentials);
        setBtnState(false, false);
        break;
    case 2:
        if (!m_manualCheck->checkChannelLimit())
            return;
        m_complete = new CAddComplete(m_pages);
        connect(m_complete, &CAddComplete::addFinish, this, &CAddHardware::setBtnState);
        setBtnState(false, true);
        push(m_complete);
        // The tables belong to the check page, which stays in the stack below and so outlives this
        // call.
        m_complete->addDevices(m_manualCheck->addressTable(), m_manualCheck->p2pTable());
        break;
    default:
        break;
    }
}
