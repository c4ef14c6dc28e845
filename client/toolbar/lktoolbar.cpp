/*
 * Builds a tab bar above a stack of four scrollable pages and keeps the two on the same index. A
 * user's click arrives through currentChanged, which switches the page and sends out the tab's
 * type. Messages from the rest of the program come in through setNotify, which passes values to
 * the pages or picks a tab by way of chooseTab. The height follows the current page's horizontal
 * scroll bar, watched by the event filter.
 */
#include "lktoolbar.h"

#include "lknotifyrecords.h"
#include "lktabbar.h"
#include "lktoolbaradmin.h"
#include "lktoolbarhelp.h"
#include "lktoolbarlive.h"
#include "lktoolbarrecorded.h"
#include "skinmgr.h"
#include "treenodeinfo.h"
#include "zkrecords.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

const int kHeight = 125;

// disabledIsNormal picks the image for a disabled tab: the normal one if true, else the selected
// one.
struct Tab {
    const char* text;
    const char* normal;
    const char* hover;
    const char* selected;
    bool disabledIsNormal;
};

// The row order is the tab index, so it must agree with tabType, the page order in
// createSubControls and the indexes in setNotify. The texts are only marked here; tr looks them up
// when the tabs are made.
const Tab kTabs[] = {
    {QT_TRANSLATE_NOOP("LkToolBar", "Live"), "tab_live_nor.png", "tab_live_pressed.png", "tab_live_selected.png", false},
    {QT_TRANSLATE_NOOP("LkToolBar", "Playback"), "tab_record_nor.png", "tab_record_pressed.png",
     "tab_record_selected.png", false},
    {QT_TRANSLATE_NOOP("LkToolBar", "Administration"), "tab_admin_nor.png", "tab_admin_pressed.png",
     "tab_admin_selected.png", false},
    {QT_TRANSLATE_NOOP("LkToolBar", "Help"), "tab_help_nor.png", "tab_help_pressed.png", "tab_help_selected.png",
     true},
};

// Tab index to the logic's tab type.
int tabType(int index)
{
    switch (index) {
    case 0: return LK::TAB_LIVE;
    case 1: return LK::TAB_PLAYBACK;
    case 2: return LK::TAB_ADMIN;
    case 3: return LK::TAB_HELP;
    // QTabBar reports -1 when it has no current tab, which ends up here.
    default: return 0;
    }
}

} // namespace

LkToolBar::LkToolBar(QWidget* parent)
    : QWidget(parent, Qt::WindowFlags())
{
    setFixedHeight(kHeight);
    createSubControls();
}

LkToolBar::~LkToolBar() = default;

void LkToolBar::createSubControls()
{
    m_tabBar = new LkTabBar(this);
    SkinMgr* skins = lkSkinMgr();
    auto image = [skins](const char* file) {
        return new QPixmap(skins->getPixmap("ToolBar", file, QSize(), -1, -1));
    };
    QPixmap* images[4][3];
    for (int t = 0; t < 4; ++t) {
        images[t][0] = image(kTabs[t].normal);
        images[t][1] = image(kTabs[t].hover);
        images[t][2] = image(kTabs[t].selected);
    }
    // The tab bar owns the pixmaps from here on. The disabled image is always one of the other
    // three, so insertTab makes a copy of it.
    for (int t = 0; t < 4; ++t)
        m_tabBar->insertTab(t, tr(kTabs[t].text), images[t][0], images[t][1], images[t][2],
                            kTabs[t].disabledIsNormal ? images[t][0] : images[t][2]);

    m_live = new LkToolBarLive(this);
    m_playback = new LkToolBarRecorded(this);
    m_admin = new LkToolBarAdmin(this);
    m_help = new LkToolBarHelp(this);

    m_stack = new QStackedLayout;
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->setSpacing(0);
    int index = 0;
    for (QWidget* bar : {static_cast<QWidget*>(m_live), static_cast<QWidget*>(m_playback),
                         static_cast<QWidget*>(m_admin), static_cast<QWidget*>(m_help)}) {
        auto* area = new QScrollArea(this);
        area->setWidget(bar);
        area->setWidgetResizable(true);
        // The bar is as high as its page: it scrolls sideways only.
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->installEventFilter(this);
        area->horizontalScrollBar()->installEventFilter(this);
        m_stack->insertWidget(index++, area);
    }

    auto* box = new QVBoxLayout;
    box->setSpacing(0);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_tabBar, 0, Qt::AlignLeft);
    box->addLayout(m_stack, 0);
    setLayout(box);

    // Connected last: inserting the first tab already emits currentChanged, and the slot needs
    // m_stack to exist.
    connect(m_tabBar, &QTabBar::currentChanged, this, &LkToolBar::TabBarIndexChanged);
}

int LkToolBar::currentPage() const
{
    return m_stack->currentIndex();
}

bool LkToolBar::eventFilter(QObject* watched, QEvent* event)
{
    // The area shows or hides its scroll bar as it lays itself out, after
    // the events it is told of: the height follows once that is done.
    const QEvent::Type type = event->type();
    if ((type == QEvent::Show || type == QEvent::Hide || type == QEvent::Resize)
        && (qobject_cast<QScrollBar*>(watched) || qobject_cast<QScrollArea*>(watched)))
        QMetaObject::invokeMethod(this, &LkToolBar::fitHeight, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void LkToolBar::fitHeight()
{
    auto* area = qobject_cast<QScrollArea*>(m_stack->currentWidget());
    QScrollBar* sideways = area ? area->horizontalScrollBar() : nullptr;
    // isVisibleTo asks about the bar relative to its area, so the answer holds even while the tool
    // bar itself is hidden. With a scroll bar 17 high the result is 125 + 17 = 142.
    const bool scrolls = sideways && sideways->isVisibleTo(area);
    setFixedHeight(kHeight + (scrolls ? sideways->sizeHint().height() : 0));
}

void LkToolBar::TabBarIndexChanged(int index)
{
    m_stack->setCurrentIndex(index);
    fitHeight();
    // The pointer handed to notify is to this local, so it is valid only until the slot returns.
    const int type = tabType(index);
    notify(LK::NOTIFY_TAB_CHANGED, &type);
}

void LkToolBar::chooseTab(int index)
{
    // If the index changes, this runs TabBarIndexChanged, so a tab chosen by the program is also
    // notified. If it doesn't, no signal comes, and the lines below still bring page and height
    // into line.
    m_tabBar->setCurrentIndex(index);
    m_stack->setCurrentIndex(index);
    fitHeight();
}

void LkToolBar::setNotify(const LK::_NOTIFY_PARAM* param)
{
    if (!param || !param->data)
        return;
    // The type decides what data points to, so each case must cast to the type its sender used.
    switch (param->type) {
    case LK::NOTIFY_IMAGE_SIZE_STATE: {
        const int value = *static_cast<const int*>(param->data);
        m_live->setImageSizeState(value);
        m_playback->setImageSizeState(value);
        break;
    }
    case LK::NOTIFY_TREE_NODE: {
        auto* node = const_cast<CTreeNodeInfo*>(static_cast<const CTreeNodeInfo*>(param->data));
        if (const ViewLayoutRecord* view = node->GetViewInfo())
            m_live->setLayoutCode(view->layoutCode);
        break;
    }
    case LK::NOTIFY_VIEW_STATE: {
        const auto* state = static_cast<const LK::ViewStateRecord*>(param->data);
        m_live->setLayoutCode(state->layoutCode);
        switch (state->viewKind) {
        // Kind 1 goes to Live when flag is 0 and to Playback otherwise; an unlisted kind leaves
        // the tab as it is.
        case 1: chooseTab(state->flag == 0 ? 0 : 1); break;
        case 5: chooseTab(1); break;
        case 2:
        case 3:
        case 4:
        case 6: chooseTab(2); break;
        default: break;
        }
        break;
    }
    default:
        break;
    }
}
