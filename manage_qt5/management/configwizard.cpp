/*
 * Builds a page of three clickable text panels and runs a modal wizard for the one pressed. The
 * panels are plain labels without a click signal, so the page installs itself as their event
 * filter and takes the mouse press in eventFilter(). From there runWizard() runs the matching
 * dialog and emits dataChange() once it has closed. The lower part holds the tutorial text and its
 * button.
 */
#include "configwizard.h"

#include "addhardware.h"
#include "adduser.h"
#include "setcamera.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QPushButton>

// Both values go in by one arg() call, which replaces the two markers in a single pass: a
// translated heading that happened to contain "%2" would not be filled in again.
static QString panelText(const QString& heading, const QString& text)
{
    return QStringLiteral("<br><br><br><span style=\"font-size: 18px; font-weight:bold; color:#3E6C8C;\">%1</span>"
                          "<br><br>%2").arg(heading, text);
}

static QLabel* makePanel(const QString& objectName, const QString& text, QWidget* parent)
{
    auto* panel = new QLabel(text, parent);
    panel->setObjectName(objectName);
    panel->setAlignment(Qt::AlignTop);
    panel->setWordWrap(true);
    panel->setCursor(Qt::PointingHandCursor);
    return panel;
}

// The order matters: the member pointers have no value until createWidgets() has run, and both
// layOut() and the filter calls use them.
CConfigWizard::CConfigWizard(QWidget* parent)
    : QWidget(parent)
{
    createWidgets();
    layOut();
    m_hardware->installEventFilter(this);
    m_storage->installEventFilter(this);
    m_user->installEventFilter(this);
}

void CConfigWizard::createWidgets()
{
    m_hardware = makePanel(QStringLiteral("Hardware"),
                           panelText(tr("Add Hardware"),
                                     tr("Use the wizard to scan your network for cameras and their channels.")
                                         + QLatin1Char(' ') + tr("The wizard automatically adds detected cameras to your system.")),
                           this);
    m_storage = makePanel(QStringLiteral("storage"),
                          panelText(tr("Configure Video Storage"),
                                    tr("Define the quality of recorded video,when you want to record it and where "
                                       "you want to store it.")),
                          this);
    m_user = makePanel(QStringLiteral("user"),
                       panelText(tr("Manage User Access"), tr("Create users for your system.")), this);

    m_bottom = new QWidget(this);
    m_bottom->setObjectName(QStringLiteral("bottom"));
    m_tutorials = new QLabel(
        QStringLiteral("<span style=\"font-size: 16px; font-weight:bold; color:#3E6C8C;\">%1</span><br><br>%2")
            .arg(tr("Video Tutorials"), tr("View our video tutorials to learn more on each of the four wizards.")),
        m_bottom);
    m_tutorials->setObjectName(QStringLiteral("bottomlb1"));
    m_tutorials->setWordWrap(true);
    m_tutorials->setAlignment(Qt::AlignTop);
    m_viewTutorials = new QPushButton(tr("Does not support"), m_bottom);
    m_viewTutorials->setObjectName(QStringLiteral("btnViewT"));
    m_viewTutorials->setCursor(Qt::PointingHandCursor);
}

void CConfigWizard::layOut()
{
    auto* panels = new QHBoxLayout;
    panels->setContentsMargins(0, 30, 30, 0);
    panels->setSpacing(0);
    panels->addWidget(m_hardware);
    panels->addWidget(m_storage);
    panels->addWidget(m_user);
    panels->addStretch(10);

    auto* column = new QVBoxLayout;
    column->addWidget(m_tutorials);
    column->addWidget(m_viewTutorials);
    column->addStretch(10);
    // This layout is set on m_bottom itself, the parent of the two tutorial widgets, while the
    // panels' layout goes into the page's.
    auto* lower = new QHBoxLayout(m_bottom);
    lower->setContentsMargins(0, 20, 0, 0);
    lower->setSpacing(0);
    lower->addLayout(column);
    lower->addStretch(10);

    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    page->addLayout(panels);
    page->addWidget(m_bottom);
}

// The template can stay in this source file because eventFilter() below is its one place of use;
// another source file calling it would not link.
template <typename Wizard>
void CConfigWizard::runWizard()
{
    Wizard wizard(this);
    wizard.exec();
    emit dataChange();
}

bool CConfigWizard::eventFilter(QObject* watched, QEvent* event)
{
    // The comparison is exact: a left press while another button is held opens nothing. exec()
    // blocks inside the filter, so the panel gets its press only after the wizard has closed.
    if (event->type() == QEvent::MouseButtonPress && QApplication::mouseButtons() == Qt::LeftButton) {
        if (watched == m_hardware)
            runWizard<CAddHardware>();
        else if (watched == m_storage)
            runWizard<CSetCamera>();
        else if (watched == m_user)
            runWizard<CAddUser>();
    }
    return QWidget::eventFilter(watched, event);
}
