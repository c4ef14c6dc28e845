// The client's style sheet on the widgets the operator sees: the time line
// gets its colours, the widget library's picture buttons get pictures,
// labels stand out from what is under them, the calendar's weekday names
// fit their columns, in each shipped language.
#include "alertdesk.h"
#include "alarmdatamanager.h"
#include "artbank.h"
#include "calendar.h"
#include "calendarpicker.h"
#include "lklogic.h"
#include "lktoolbar.h"
#include "tabwidget.h"
#include "timeline.h"

#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyleOptionHeader>
#include <QTableWidget>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Returns a null string when the sheet cannot be opened, and init() turns that into a failure
// through its isEmpty() check. The Artbank object is created first and stays alive until the sheet
// has been read.
QString clientSheet()
{
    const Artbank resources;
    Q_UNUSED(resources);
    QFile file(":/Resources/qss/stylesheet.css");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The relative luminance contrast of two colours, 1 to 21.
double contrast(const QColor& a, const QColor& b)
{
    // Each channel is turned from its gamma-coded value into linear light before the three are
    // weighted. The weights add up to 1, so white has luminance 1 and black 0.
    auto luminance = [](const QColor& c) {
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour always goes on top, so the order of the arguments does not matter. Black
    // and white give 1.05 / 0.05 = 21, two equal colours give 1, and the 0.05 keeps a black
    // divisor away from zero.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// The colour most of a picture shows: what the text stands on.
QColor dominant(const QImage& image)
{
    // Counts every pixel by its exact colour, so shades made by smoothing the glyph edges are
    // counted apart and do not add to the background's figure.
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb best = 0;
    // Starting below zero lets the first colour win at once. On a tie the first one met in the
    // hash stays, and that order is arbitrary. An image without pixels leaves best at 0, which
    // comes out as opaque black.
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return QColor(best);
}

// Compares each pixel with the top left one and stops at the first difference. An image without
// pixels counts as uniform, so a button with no area is reported as blank too.
bool uniform(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != image.pixel(0, 0))
                return false;
    return true;
}

} // namespace

// QtTest runs init() and cleanup() around each test function and around each row of a data-driven
// one, so every row gets a host window and widgets of its own.
class TestClientLook : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void timeLineTakesItsColoursFromTheSheet();
    void pictureButtonsHavePictures_data();
    void pictureButtonsHavePictures();
    void labelsStandOutFromTheirBackground();
    void weekdayNamesFitTheirColumns_data();
    void weekdayNamesFitTheirColumns();
    void toolBarButtonTextsFit_data();
    void toolBarButtonTextsFit();

private:
    // Parent of the widgets under test and therefore their owner: the tests create them with new
    // and leave the deleting to cleanup().
    QWidget* m_host = nullptr;
};

void TestClientLook::init()
{
    // As the client's frame does: the sheet on the window, the widgets inside.
    m_host = new QWidget;
    m_host->setStyleSheet(clientSheet());
    QVERIFY(!m_host->styleSheet().isEmpty());
    // The layout installs itself on the host given as its parent. The tests add their widgets
    // through m_host->layout(), which would be null without this line.
    new QVBoxLayout(m_host);
    m_host->resize(1000, 500);
}

void TestClientLook::cleanup()
{
    // Deleting the host takes the widgets inside with it. This comes before the AlarmDataManager
    // instance is released, so no widget of the test is left when that happens.
    delete m_host;
    m_host = nullptr;
    AlarmDataManager::ReleaseInstance();
}

void TestClientLook::timeLineTakesItsColoursFromTheSheet()
{
    auto* timeLine = new TimeLine(m_host);
    m_host->layout()->addWidget(timeLine);
    m_host->show();
    // The colours are read only after the window is exposed, because a style sheet is applied when
    // a widget is polished, at the latest when it is first shown.
    QVERIFY(QTest::qWaitForWindowExposed(m_host));
    for (const char* property : {"bkColor", "tickMaskColor", "dataGrooveBkColor", "semitransparentLayerColor",
                                 "handleTimePanelBkColor", "handleTimePanelForegroundColor"})
        QVERIFY2(timeLine->property(property).value<QColor>().isValid(), property);
    QCOMPARE(timeLine->bkColor(), QColor(30, 32, 35));
    QCOMPARE(timeLine->tickMaskColor(), QColor(190, 194, 200));
    QVERIFY(timeLine->semitransparentLayerColor().alpha() < 255);
    // The scale shows: the base line and ticks in their colour over the background.
    const QImage image = timeLine->grab().toImage();
    // Samples one point a quarter of the way across and two pixels above the bottom edge, where
    // nothing but background is expected.
    QCOMPARE(image.pixelColor(timeLine->width() / 4, timeLine->height() - 2), timeLine->bkColor());
    int tickPixels = 0;
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < 30; ++y)
            tickPixels += image.pixelColor(x, y) == timeLine->tickMaskColor() ? 1 : 0;
    // A base line one pixel high gives at most one matching pixel per column, which is exactly the
    // image width. Asking for more than that makes the test fail unless ticks are drawn in the top
    // 30 rows as well.
    QVERIFY2(tickPixels > image.width(), qPrintable(QString::number(tickPixels)));
    // The empty grooves differ from the background.
    QVERIFY(contrast(timeLine->dataGrooveBkColor(), timeLine->bkColor()) > 1.3);
}

// A button of the widget library drawn by the sheet alone: with its name it
// shows a picture; renamed, so that no rule names it, it looks otherwise.
void TestClientLook::pictureButtonsHavePictures_data()
{
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("name");
    QTest::newRow("calendar left arrow") << "calendar" << "leftArrowBtn";
    QTest::newRow("calendar right arrow") << "calendar" << "rightArrowBtn";
    QTest::newRow("picker close") << "picker" << "closeBtn";
    QTest::newRow("new tab") << "tabs" << "addNewTabBtn";
    QTest::newRow("tab to a window") << "tabs" << "independentBtn";
    QTest::newRow("close tab") << "tabs" << "closeTabBtn";
    QTest::newRow("time line, to the left handle") << "timeline" << "leftQuickBtn";
    QTest::newRow("time line, to the right handle") << "timeline" << "rightQuickBtn";
}

// Draws the same button twice, under its own name and under a changed one. The first image must
// not be a single colour, and the second must differ from it, so a frame or fill that the button
// would have anyway does not pass for a picture.
void TestClientLook::pictureButtonsHavePictures()
{
    QFETCH(QString, owner);
    QFETCH(QString, name);
    QWidget* widget = nullptr;
    if (owner == "calendar") {
        widget = new Calendar(false, m_host);
    } else if (owner == "picker") {
        widget = new CalendarPicker(m_host);
    } else if (owner == "tabs") {
        auto* tabs = new TabWidget(m_host);
        // The tab widget gets one page, so that it has a tab when its buttons are looked up by
        // name.
        tabs->addTab(new QLabel("one", tabs), "View 1");
        widget = tabs;
    } else {
        widget = new TimeLine(m_host);
    }
    m_host->layout()->addWidget(widget);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host));
    auto* button = widget->findChild<QPushButton*>(name);
    QVERIFY(button);
    // Shown explicitly, so that a button its owner has hidden is drawn as well; the pending events
    // are then handled before the picture is taken.
    button->show();
    QCoreApplication::processEvents();
    const QImage named = button->grab().toImage();
    QVERIFY2(!uniform(named), "the button is blank");
    button->setObjectName(name + "Unnamed");
    // Rules are matched to a widget when it is polished, so a new object name has no effect by
    // itself. After unpolish and polish, "closeBtnUnnamed" no longer matches a rule written for
    // "closeBtn".
    button->style()->unpolish(button);
    button->style()->polish(button);
    const QImage unnamed = button->grab().toImage();
    QVERIFY2(named != unnamed, "the sheet gives the button nothing of its own");
}

void TestClientLook::labelsStandOutFromTheirBackground()
{
    auto* page = new Alertdesk(m_host);
    auto* timeLine = new TimeLine(m_host);
    m_host->layout()->addWidget(page);
    m_host->layout()->addWidget(timeLine);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host));
    // Faint labels are collected rather than failed on the spot, so one run names them all with
    // their colours and ratios.
    QStringList faint;
    int checked = 0;
    for (QLabel* label : m_host->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->objectName().contains("Counter"))
            continue;
        const QColor text = label->palette().color(label->foregroundRole());
        // The host is grabbed, not the label, so that a label without a background of its own is
        // measured against what its parents paint there. The text is in the picture too, but it
        // covers less area than the colour behind it, so dominant() returns the latter.
        const QColor under = dominant(m_host->grab(QRect(label->mapTo(m_host, QPoint()), label->size())).toImage());
        const double ratio = contrast(text, under);
        if (ratio < 4.5)
            faint << QString("%1 \"%2\" %3 on %4 (%5)")
                         .arg(label->objectName(), label->text(), text.name(), under.name())
                         .arg(ratio, 0, 'f', 1);
        ++checked;
    }
    // Without a minimum count the test would pass when every label had been skipped as hidden,
    // empty or a counter.
    QVERIFY(checked >= 4); // the counters' title, the panel's title, the date and the time
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join("; ")));
}

void TestClientLook::weekdayNamesFitTheirColumns_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en_US";
    QTest::newRow("Chinese") << "zh_CN";
}

void TestClientLook::weekdayNamesFitTheirColumns()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(":/Resources/translation/" + language + ".qm"));
    // The translator is installed only while the calendar is built, so the test relies on the
    // weekday names being fetched in the constructor.
    QCoreApplication::installTranslator(&translator);
    auto* calendar = new Calendar(true, m_host);
    QCoreApplication::removeTranslator(&translator);
    m_host->layout()->addWidget(calendar);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host));
    auto* days = calendar->findChild<QTableWidget*>("dayTableWidget");
    QVERIFY(days);
    QHeaderView* header = days->horizontalHeader();
    QCOMPARE(header->count(), 7);
    for (int column = 0; column < header->count(); ++column) {
        const QString name = days->horizontalHeaderItem(column)->text();
        // Where the style draws the section's text, within the part of the
        // section that the table shows.
        const int left = header->sectionViewportPosition(column);
        // Cuts the section off at the right edge of the viewport. A section that starts at 90 and
        // is 20 wide in a viewport of 100 has min(110, 100) - 90 = 10 pixels to show.
        const int shown = qMin(left + header->sectionSize(column), days->viewport()->width()) - left;
        QStyleOptionHeader option;
        option.initFrom(header);
        option.rect = QRect(0, 0, shown, header->height());
        option.section = column;
        option.text = name;
        // The style is asked for the label's rectangle, so margins and padding that it takes from
        // the section count against the room for the name.
        const QRect room = header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header);
        const int needed = header->fontMetrics().horizontalAdvance(name);
        QVERIFY2(room.width() >= needed,
                 qPrintable(QString("%1: %2 of %3 pixels").arg(name).arg(room.width()).arg(needed)));
    }
}

// Shares the language rows with the weekday test, so a language added there is checked here too.
void TestClientLook::toolBarButtonTextsFit_data()
{
    weekdayNamesFitTheirColumns_data();
}

// The captions under the tool bars' 64-pixel pictures, in the sheet's font.
void TestClientLook::toolBarButtonTextsFit()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(":/Resources/translation/" + language + ".qm"));
    QCoreApplication::installTranslator(&translator);
    auto* toolBar = new LkToolBar(m_host);
    QCoreApplication::removeTranslator(&translator);
    m_host->layout()->addWidget(toolBar);
    m_host->resize(1400, 300);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host));
    QStringList cut;
    int checked = 0;
    for (QPushButton* button : toolBar->findChildren<QPushButton*>()) {
        if (button->text().isEmpty())
            continue;
        // Buttons on pages that have not been shown may not be polished yet; without this call
        // their font could still lack what the sheet sets, and the measured width would be wrong.
        button->ensurePolished();
        const int needed = QFontMetrics(button->font()).horizontalAdvance(button->text());
        if (needed > button->width())
            cut << QString("%1 \"%2\" %3 of %4").arg(button->objectName(), button->text()).arg(button->width()).arg(needed);
        ++checked;
    }
    QVERIFY(checked > 15);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join("; ")));
}

QTEST_MAIN(TestClientLook)
#include "tst_clientlook.moc"
