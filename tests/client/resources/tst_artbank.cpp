/*
 * Checks the Qt resource tree under :/Resources: how many files each folder holds, that images and
 * other files known by name exist, that every PNG decodes and shows something, and that the style
 * sheet and translations work. The tests read the tree through ordinary resource paths, so the
 * library that registers it must be loaded. Counts and names are written out by hand; adding,
 * moving or removing a resource means changing them too. Problems with names are collected first,
 * so that one run reports them together.
 */
#include "artbank.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QTranslator>
#include <QtTest>

namespace {
// A Qt message handler is a plain function that carries no data of its own, so what it collects
// and the handler it replaced are kept here.
QStringList g_warnings;
QtMessageHandler g_previous = nullptr;

// Warnings are gathered and not printed; other kinds of message go on to the handler that was
// there before, if there was one.
void keepWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg)
        g_warnings << text;
    else if (g_previous)
        g_previous(type, context, text);
}

// An empty text means the sheet could not be read or holds nothing; everySheetImageResolves fails
// on that.
QString sheet()
{
    QFile file(":/Resources/qss/stylesheet.css");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

class TestArtbank : public QObject
{
    Q_OBJECT

private slots:
    void treeHoldsEveryFolderAndFile();
    void everyNamedImageExists();
    void everyImageReads();
    void everySheetImageResolves();
    void sheetParsesWithoutWarnings();
    void translationsLoad();
    void emptyClassDoesNothing();
};

void TestArtbank::treeHoldsEveryFolderAndFile()
{
    const Artbank loaded; // the library is mapped, its tree registered
    Q_UNUSED(loaded);
    QMap<QString, int> perFolder;
    int total = 0;
    QDirIterator it(":/Resources", QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Cuts off the file name: ":/Resources/qss/stylesheet.css" is counted under
        // ":/Resources/qss". A folder met for the first time starts at 0.
        ++perFolder[path.section('/', 0, -2)];
        ++total;
    }
    QCOMPARE(total, 223);
    // Adds up to the 223 above. The maps are compared whole, so a folder that is not listed fails
    // as well as a wrong count.
    const QMap<QString, int> expected{{":/Resources/qss", 1},
                                      {":/Resources/images/ToolBar", 168},
                                      {":/Resources/images/PlayView", 19},
                                      {":/Resources/images/MainFrame", 12},
                                      {":/Resources/images/PlayPage", 12},
                                      {":/Resources/images/Logic", 4},
                                      {":/Resources/images/ViewSetup", 3},
                                      {":/Resources/images/Common", 1},
                                      {":/Resources/translation", 3}};
    QCOMPARE(perFolder, expected);
}

void TestArtbank::everyNamedImageExists()
{
    // Each name stands for three files: "camView_1" needs camView_1_nor.png, camView_1_hover.png
    // and camView_1_pressed.png. Resource paths tell upper from lower case, so the mixed spellings
    // here matter.
    const QStringList threeStates{
        "camView_1", "camView_2x2", "camView_3x2", "camView_2x3", "camView_1and5", "camView_1and7", "camView_3x3",
        "camView_1and12", "camView_4x4", "camView_2and18", "camView_5x5", "camView_6x6", "imgSize_Normal",
        "imgSize_Stretch", "imgSize_1X", "imgSize_2X", "imgSize_3X", "ptz_leftup", "ptz_up", "ptz_rightup", "ptz_left",
        "ptz_right", "ptz_leftdown", "ptz_down", "ptz_rightdown", "ptz_zoomIn", "ptz_zoomOut", "ptz_focusfar",
        "ptz_focusnear", "ptz_iris_open", "ptz_iris_close", "ptz_addPreset", "ptz_subPreset", "snapshot_capture",
        "video_Disable", "video_Info", "video_Timeline", "video_Downloads", "gtt_Go", "search_Motion",
        "search_Bookmarks", "search_CreateClip", "playback_play", "playback_pause", "playback_prev", "playback_next",
        "playback_FB", "playback_FF", "setting_view", "system_Options", "system_logout"};
    QStringList missing;
    for (const QString& name : threeStates)
        for (const char* state : {"nor", "hover", "pressed"})
            if (!QFile::exists(QString(":/Resources/images/ToolBar/%1_%2.png").arg(name, state)))
                missing << name + "_" + state;
    // Tabs have a "selected" picture where the buttons have "hover".
    for (const char* tab : {"tab_live", "tab_record", "tab_admin", "tab_help", "tab_map"})
        for (const char* state : {"nor", "pressed", "selected"})
            if (!QFile::exists(QString(":/Resources/images/ToolBar/%1_%2.png").arg(tab, state)))
                missing << QString("%1_%2").arg(tab, state);
    const QStringList others{
        "images/PlayView/PlayWndToolBar.png", "images/PlayView/PlayWndToolBar2.png",
        "images/PlayView/LoopPlayToolBar.png", "images/Logic/tree-item.png", "images/Logic/tree-folder.png",
        "images/Logic/expander-video.png", "images/Logic/expander-video-offline.png",
        "images/ViewSetup/btn_addView_nor.png", "images/ViewSetup/btn_addView_hover.png",
        "images/ViewSetup/btn_addView_pressed.png", "images/Common/tab-selected-bk.png", "qss/stylesheet.css",
        "translation/en_US.qm", "translation/zh_CN.qm", "translation/qt_zh_CN.qm"};
    for (const QString& file : others)
        if (!QFile::exists(":/Resources/" + file))
            missing << file;
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
}

void TestArtbank::everyImageReads()
{
    QDirIterator it(":/Resources/images", {"*.png"}, QDir::Files, QDirIterator::Subdirectories);
    int read = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        const QImage image(path);
        QVERIFY2(!image.isNull(), qPrintable(path));
        // Something is drawn: not every pixel the same.
        bool varied = false;
        // Both loops stop at the first pixel that differs from the top left one, so only a picture
        // of a single colour is read to its end.
        for (int y = 0; y < image.height() && !varied; ++y)
            for (int x = 0; x < image.width() && !varied; ++x)
                varied = image.pixel(x, y) != image.pixel(0, 0);
        QVERIFY2(varied, qPrintable(path + " is blank"));
        ++read;
    }
    // The 223 files less the style sheet and the three translations. The count also keeps the test
    // from passing when the iterator finds nothing, and shows that every file under images is a
    // PNG.
    QCOMPARE(read, 219);
}

void TestArtbank::everySheetImageResolves()
{
    const QString css = sheet();
    QVERIFY(!css.isEmpty());
    // Captures the path between "url(" and the next ")". Only unquoted paths that begin with
    // :/Resources/ match; an address written otherwise is neither counted nor checked.
    QRegularExpression url(R"(url\((:/Resources/[^)]+)\))");
    int count = 0;
    QStringList unresolved;
    for (auto it = url.globalMatch(css); it.hasNext();) {
        const QString path = it.next().captured(1);
        ++count;
        if (!QFile::exists(path))
            unresolved << path;
    }
    // Guards against a pattern that no longer fits the sheet, which would leave nothing unresolved
    // and let the test pass.
    QVERIFY(count > 150);
    QVERIFY2(unresolved.isEmpty(), qPrintable(unresolved.join(", ")));
    // Buttons whose images are named otherwise than the object.
    for (const char* rule : {"QPushButton#ptz_zoomin {\n    border-image: url(:/Resources/images/ToolBar/ptz_zoomIn_nor.png)",
                             "QPushButton#ptz_irisopen {\n    border-image: url(:/Resources/images/ToolBar/ptz_iris_open_nor.png)",
                             "QPushButton#snapshot_Capture {\n    background-image: url(:/Resources/images/ToolBar/snapshot_capture_nor.png)",
                             "QPushButton#export_Export {\n    background-image: url(:/Resources/images/ToolBar/search_CreateClip_nor.png)"})
        QVERIFY2(css.contains(rule), rule);
}

void TestArtbank::sheetParsesWithoutWarnings()
{
    g_warnings.clear();
    // Installed before the sheet is set, since Qt reports sheets it cannot parse and images it
    // cannot load as warnings.
    g_previous = qInstallMessageHandler(keepWarnings);
    QWidget window;
    window.setStyleSheet(sheet());
    auto* button = new QPushButton("x", &window);
    // The name and the property let selectors for them match this button. They are set before the
    // window is shown, when the style is first applied to it.
    button->setObjectName("camView_1");
    button->setProperty("buttonType", "typeIconBtn");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Drawing the window makes the style paint with the sheet while warnings are still being
    // collected.
    window.grab();
    qInstallMessageHandler(g_previous);
    QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join('\n')));
}

void TestArtbank::translationsLoad()
{
    QTranslator english;
    QVERIFY(english.load(":/Resources/translation/en_US.qm"));
    // A translation is found by its context, here the class name, together with the source text.
    // The same word therefore needs an entry for each tool bar, and even English shows something
    // other than the source.
    QCOMPARE(english.translate("LkToolBarLive", "Video"), QString("Cameras"));
    QCOMPARE(english.translate("LkToolBarAdmin", "Video"), QString("Cameras"));
    QTranslator chinese;
    QVERIFY(chinese.load(":/Resources/translation/zh_CN.qm"));
    const QString live = chinese.translate("LkToolBar", "Live");
    // translate() gives an empty text when it finds no entry; a text equal to the source would
    // mean the entry was never translated.
    QVERIFY(!live.isEmpty() && live != "Live");
    QVERIFY(!chinese.translate("AlarmModel", "Alarm Type").isEmpty());
    // The widget library's texts travel in the same file.
    QFile ts(qEnvironmentVariable("ORVEL_SOURCE_DIR") + "/trellis_qt5/translation/trellis_zh_CN.ts");
    QVERIFY(ts.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(ts.readAll());
    // Takes a context name and the source text of its first message, provided nothing but white
    // space stands between the tags. The pair comes from the source tree, so the test needs
    // ORVEL_SOURCE_DIR but no fixed widget text.
    const QRegularExpression message(R"(<name>(\w+)</name>\s*<message>\s*<source>([^<]+)</source>)");
    const auto first = message.match(text);
    QVERIFY(first.hasMatch());
    // The same pair is then looked up in the client's compiled file, which shows that the widget
    // library's texts were merged into it.
    const QString widgetText = chinese.translate(first.captured(1).toLatin1().constData(),
                                                 first.captured(2).toUtf8().constData());
    QVERIFY2(!widgetText.isEmpty(), qPrintable(first.captured(1) + ": " + first.captured(2)));
    QTranslator qt;
    QVERIFY(qt.load(":/Resources/translation/qt_zh_CN.qm"));
    QVERIFY(!qt.isEmpty());
}

void TestArtbank::emptyClassDoesNothing()
{
    Artbank a;
    Artbank b;
    // Assignment must return the object on its left, not a copy; comparing addresses shows that.
    QCOMPARE(&(a = b), &a);
}

// A full QApplication is needed because the style sheet test makes and draws widgets.
QTEST_MAIN(TestArtbank)
#include "tst_artbank.moc"
