#ifndef MAINWINDOW_H
#define MAINWINDOW_H

#include "lkframework_global.h"
#include "lktypes.h"

#include <QMainWindow>

class Alertdesk;
class IClientUiElement;
class LkToolBar;
class QLabel;
class QStackedWidget;
class QTranslator;
class SimulatedAlarms;
class TabWidget;
class TimeLine;

// The client's main frame. This stand-in asks for no account: login takes
// the start argument as it is and names it in the title. It hosts the tool
// bar and under it one area per tab: Live holds the views as tabs (each a
// placeholder) over the last notification the logic received, Help names
// that notification too, Playback shows a time line over made-up
// records, Administration the alarm page fed with made-up alarms. Its menu
// ends the client or asks for a restart (exit code 773).
class LKMAINFRAME_EXPORT MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    static const int RestartExitCode = 773;

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // 1: logged in, the window is to be shown.
    int login(const QString& argument);

    int loginCalls() const { return m_loginCalls; }
    QString loginArgument() const { return m_loginArgument; }
    LkToolBar* toolBar() const { return m_toolBar; }
    int currentArea() const;
    QString lastNotice() const;
    SimulatedAlarms* alarmSource() const { return m_alarms; }
    TimeLine* timeLine() const { return m_timeLine; }

    // The words for a notification, as the Live and Help areas show them.
    static QString describe(const LK::_NOTIFY_PARAM& param);

private slots:
    void restartClient();
    void addView();
    void closeView(int index);
    void detachView(int index);
    void onNotified(IClientUiElement* element, const LK::_NOTIFY_PARAM& param);

private:
    void installSkin();
    void buildAreas();
    void buildMenu();

    int m_loginCalls = 0;
    QString m_loginArgument;
    QTranslator* m_translator = nullptr;
    QTranslator* m_qtTranslator = nullptr;
    LkToolBar* m_toolBar = nullptr;
    QStackedWidget* m_areas = nullptr;
    TabWidget* m_views = nullptr;
    int m_viewsMade = 0;
    QLabel* m_liveNotice = nullptr;
    QLabel* m_helpNotice = nullptr;
    TimeLine* m_timeLine = nullptr;
    Alertdesk* m_alarmPage = nullptr;
    SimulatedAlarms* m_alarms = nullptr;
};

#endif
