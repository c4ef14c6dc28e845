/*
 * Builds the client's frame and ties it to the logic: the tool bar is registered for the logic's
 * answers, while notifications the logic receives reach onNotified(), which switches the area,
 * moves the time line and rewrites both notice labels. The skin comes first, because translators
 * must be in place before tr() makes a text, and the connection comes last, because its slot uses
 * the finished widgets. Made-up alarms begin with the first login().
 */
#include "mainwindow.h"

#include "alertdesk.h"
#include "artbank.h"
#include "lklogic.h"
#include "lknotifyrecords.h"
#include "lktoolbar.h"
#include "simulatedalarms.h"
#include "simulatedrecords.h"
#include "tabwidget.h"
#include "timeline.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QLinearGradient>
#include <QLocale>
#include <QMenuBar>
#include <QStackedWidget>
#include <QTranslator>
#include <QVBoxLayout>

namespace {
const int kAlarmIntervalMs = 5000;
const int kFirstAlarms = 12;
const int kExportMs = 8000;

// Tab type to area: Live, Playback, Administration, Help.
int areaOf(int tabType)
{
    switch (tabType) {
    case LK::TAB_LIVE: return 0;
    case LK::TAB_PLAYBACK: return 1;
    case LK::TAB_ADMIN: return 2;
    case LK::TAB_HELP: return 3;
    // Tab types without an area, such as TAB_NONE, give -1, and onNotified() then leaves the
    // current area showing.
    default: return -1;
    }
}
} // namespace

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    installSkin();
    setObjectName("_mainWindow");
    setWindowTitle(tr("Orvel Lookout"));
    resize(1280, 760);
    buildAreas();
    buildMenu();
    LkLogic::instance()->addElement(m_toolBar);
    LkLogic::instance()->setExportDuration(kExportMs);
    // In the GUI thread this slot runs inside the emit, while param.data is still alive and before
    // the logic frees a go-to-time payload. A queued connection would break both.
    connect(LkLogic::instance(), &LkLogic::notified, this, &MainWindow::onNotified);
}

MainWindow::~MainWindow() = default;

void MainWindow::installSkin()
{
    // Loading the resource library registers ":/Resources".
    static const Artbank resources;
    Q_UNUSED(resources);
    // The full locale name must match, so zh_TW, for example, gets the English texts.
    const QString language = QLocale().name() == "zh_CN" ? "zh_CN" : "en_US";
    m_translator = new QTranslator(this);
    if (m_translator->load(":/Resources/translation/" + language + ".qm"))
        QApplication::installTranslator(m_translator);
    if (language == "zh_CN") {
        // Qt's own texts, such as those of standard dialogs, come from a separate catalogue,
        // loaded for Chinese only.
        m_qtTranslator = new QTranslator(this);
        if (m_qtTranslator->load(":/Resources/translation/qt_zh_CN.qm"))
            QApplication::installTranslator(m_qtTranslator);
    }
    // A sheet that cannot be opened is skipped, and the frame keeps the default look.
    QFile sheet(":/Resources/qss/stylesheet.css");
    if (sheet.open(QIODevice::ReadOnly))
        setStyleSheet(QString::fromUtf8(sheet.readAll()));
}

// Widgets are parented as they are made, so the frame frees them through Qt's object tree. The
// tool bar keeps its natural height above the areas, which take the remaining space through
// stretch factor 1.
void MainWindow::buildAreas()
{
    auto* central = new QWidget(this);
    auto* box = new QVBoxLayout(central);
    box->setContentsMargins(0, 0, 0, 0);
    box->setSpacing(0);
    m_toolBar = new LkToolBar(central);
    m_areas = new QStackedWidget(central);
    box->addWidget(m_toolBar);
    box->addWidget(m_areas, 1);

    // Live: the views as tabs, the last notification under them.
    auto* live = new QWidget(m_areas);
    auto* liveBox = new QVBoxLayout(live);
    m_views = new TabWidget(live);
    m_views->setObjectName("views");
    connect(m_views, &TabWidget::tabAddRequested, this, &MainWindow::addView);
    connect(m_views, &QTabWidget::tabCloseRequested, this, &MainWindow::closeView);
    connect(m_views, &TabWidget::tabIndependentRequested, this, &MainWindow::detachView);
    // The first view needs m_views to exist already, as addView() puts its page there.
    addView();
    m_liveNotice = new QLabel(tr("No notification yet."), live);
    m_liveNotice->setObjectName("liveNotice");
    m_liveNotice->setAlignment(Qt::AlignCenter);
    liveBox->addWidget(m_views, 1);
    liveBox->addWidget(m_liveNotice);

    auto* playback = new QWidget(m_areas);
    auto* playbackBox = new QVBoxLayout(playback);
    m_timeLine = new TimeLine(playback);
    // The time line is the parent of its record source, so the source is freed along with it.
    m_timeLine->setTimeLineDataMgr(new SimulatedRecords(m_timeLine));
    m_timeLine->setMiddleDateTime(QDateTime::currentDateTime());
    // The style sheet gives the time line its colours, but cannot give a gradient.
    QLinearGradient middle(0, 5, 0, 60);
    middle.setColorAt(0, QColor(255, 200, 90));
    middle.setColorAt(1, QColor(255, 140, 20));
    m_timeLine->setMiddleLineGradient(middle);
    // The stretch takes the spare height and pushes the time line to the bottom of the area.
    playbackBox->addStretch();
    playbackBox->addWidget(m_timeLine);

    m_alarmPage = new Alertdesk(m_areas);

    m_helpNotice = new QLabel(tr("No notification yet."), m_areas);
    m_helpNotice->setObjectName("helpNotice");
    m_helpNotice->setAlignment(Qt::AlignCenter);

    // The order of these four calls fixes the indexes that areaOf() returns: live 0, playback 1,
    // alarm page 2, help 3. Insert or move a page and areaOf() must change too, as must users of
    // currentArea().
    m_areas->addWidget(live);
    m_areas->addWidget(playback);
    m_areas->addWidget(m_alarmPage);
    m_areas->addWidget(m_helpNotice);
    setCentralWidget(central);

    m_alarms = new SimulatedAlarms(this);
}

void MainWindow::buildMenu()
{
    QMenu* client = menuBar()->addMenu(tr("&Client"));
    QAction* restart = client->addAction(tr("&Restart"));
    restart->setObjectName("restartAction");
    connect(restart, &QAction::triggered, this, &MainWindow::restartClient);
    QAction* quit = client->addAction(tr("E&xit"));
    quit->setObjectName("exitAction");
    connect(quit, &QAction::triggered, this, &MainWindow::close);
}

void MainWindow::addView()
{
    // The counter never goes down, so titles are not reused: with views 1 and 2 made and view 2
    // closed, the next is View 3.
    ++m_viewsMade;
    auto* page = new QLabel(tr("View %1: no camera").arg(m_viewsMade), m_views);
    page->setObjectName("viewPage");
    page->setAlignment(Qt::AlignCenter);
    // addTab() returns the new page's index, which brings the new view to the front at once.
    m_views->setCurrentIndex(m_views->addTab(page, tr("View %1").arg(m_viewsMade)));
}

void MainWindow::closeView(int index)
{
    // The page is fetched before removeTab(), which shifts the later indexes and takes the page
    // out without deleting it; hence the explicit delete. An index out of range gives a null page,
    // and both calls then do nothing.
    QWidget* page = m_views->widget(index);
    m_views->removeTab(index);
    delete page;
}

// A view torn out of the tabs becomes a window of its own, which the
// frame still owns.
void MainWindow::detachView(int index)
{
    QWidget* page = m_views->widget(index);
    if (!page)
        return;
    // The title belongs to the tab, so it is read before the tab goes.
    const QString title = m_views->tabText(index);
    m_views->removeTab(index);
    // The Qt::Window flag makes the page a top-level window although it has a parent. Changing the
    // parent also hides a widget, so show() is needed below.
    page->setParent(this, Qt::Window);
    page->setWindowTitle(title);
    page->resize(480, 320);
    page->show();
}

int MainWindow::login(const QString& argument)
{
    ++m_loginCalls;
    m_loginArgument = argument;
    setWindowTitle(argument.isEmpty() ? tr("Orvel Lookout") : tr("Orvel Lookout - %1").arg(argument));
    // Later logins change only the stored argument and the title; the opening batch of 12 alarms
    // and the 5-second timer are not started again.
    if (m_loginCalls == 1) {
        m_alarms->emitAlarms(kFirstAlarms);
        m_alarms->start(kAlarmIntervalMs);
    }
    return 1;
}

int MainWindow::currentArea() const
{
    return m_areas->currentIndex();
}

QString MainWindow::lastNotice() const
{
    return m_liveNotice->text();
}

void MainWindow::restartClient()
{
    // Ends the event loop with the restart code, which whoever called exec() must recognise and
    // act on.
    QApplication::exit(RestartExitCode);
}

QString MainWindow::describe(const LK::_NOTIFY_PARAM& param)
{
    // Read through only in the cases whose data is a plain int; the PTZ and command cases cast the
    // same pointer to their own records.
    const int* value = static_cast<const int*>(param.data);
    switch (param.type) {
    case LK::NOTIFY_EXPORT:
        return tr("Export requested");
    case LK::NOTIFY_TAB_CHANGED:
        return value ? tr("Tab changed to %1").arg(*value) : tr("Tab changed");
    case LK::NOTIFY_VIEW_MODE:
        return value ? (*value == LK::VIEW_MODE_CAROUSEL ? tr("View mode: carousel") : tr("View mode: full screen"))
                     : tr("View mode");
    case LK::NOTIFY_PTZ: {
        if (!param.data)
            return tr("PTZ");
        const auto* ptz = static_cast<const LK::PtzRecord*>(param.data);
        // Action 1 with code 3 and speed 5 reads "PTZ 3 pressed at speed 5"; any action other than
        // 1 is worded as a release.
        return (ptz->action == LK::PTZ_PRESSED ? tr("PTZ %1 pressed at speed %2") : tr("PTZ %1 released at speed %2"))
            .arg(ptz->ptzCode)
            .arg(ptz->speed);
    }
    case LK::NOTIFY_COMMAND: {
        if (!param.data)
            return tr("Command");
        const auto* command = static_cast<const LK::CommandRecord*>(param.data);
        switch (command->command) {
        case LK::COMMAND_IMAGE_SIZE: return tr("Command 1: image size %1").arg(command->argument);
        case LK::COMMAND_LAYOUT: return tr("Command 2: layout %1").arg(command->layoutCode);
        case LK::COMMAND_GO_TO_TIME:
            return tr("Command 12: go to %1")
                .arg(static_cast<const QDateTime*>(command->payload)->toString("yyyy-MM-dd HH:mm:ss"));
        default: return tr("Command %1").arg(command->command);
        }
    }
    default:
        return tr("Notification %1").arg(int(param.type));
    }
}

void MainWindow::onNotified(IClientUiElement*, const LK::_NOTIFY_PARAM& param)
{
    if (param.type == LK::NOTIFY_TAB_CHANGED && param.data) {
        const int area = areaOf(*static_cast<const int*>(param.data));
        if (area >= 0)
            m_areas->setCurrentIndex(area);
    }
    if (param.type == LK::NOTIFY_COMMAND && param.data) {
        const auto* command = static_cast<const LK::CommandRecord*>(param.data);
        // The time line is given the date-time by reference and the payload is left alone, because
        // the logic deletes it once this slot returns.
        if (command->command == LK::COMMAND_GO_TO_TIME && command->payload)
            m_timeLine->setMiddleDateTime(*static_cast<const QDateTime*>(command->payload));
    }
    const QString text = describe(param);
    m_liveNotice->setText(text);
    m_helpNotice->setText(text);
}
