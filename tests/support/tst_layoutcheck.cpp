/*
 * Tests the layout checker against small windows whose layout is known to be good or bad. Setup
 * stores one builder function per fixture name; a data table pairs the same names with a part of
 * the expected report; the data-driven test then builds each window, shows it, runs the check and
 * compares. Many fixtures come in pairs one pixel apart, to pin where a finding starts. Separate
 * tests cover a combo box with its own style sheet, the exact form of a report line, and the guard
 * that installs translations for a scope.
 */
#include "layoutcheck.h"

#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QDateTimeEdit>
#include <QHeaderView>
#include <QImage>
#include <QItemDelegate>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtMath>
#include <QtTest>

#include <functional>

namespace {

// Sits at namespace scope, so the builder lambdas can use it without capturing it.
const QString longText = QStringLiteral("Aufbewahrungszeit der Aufnahmen");

// Makes a table of two empty rows at a fixed place and height; only the headers and the width
// vary. It belongs to top and is deleted with it.
QTableWidget* table(QWidget* top, const QStringList& headers, int width)
{
    auto* t = new QTableWidget(2, headers.size(), top);
    t->setHorizontalHeaderLabels(headers);
    t->setGeometry(10, 10, width, 150);
    return t;
}

} // namespace

// Paints a name centred in its frame, as a video window does, and says where.
class PaintedName : public QWidget
{
    Q_OBJECT
public:
    // The name is held here once, and both paintEvent() and paintedTexts() use it, so what is
    // reported is what is drawn.
    PaintedName(const QString& name, QWidget* parent)
        : QWidget(parent)
        , m_name(name)
    {
    }
    // Can be called by name through the meta-object, so a caller need not know this class. It
    // returns a list with one map per painted text. Its rectangle, font and flags must stay the
    // same as those paintEvent() draws with, or the measurement no longer matches the screen.
    Q_INVOKABLE QVariantList paintedTexts() const
    {
        // Eight pixels are left free on either side: a widget 120 px wide gives the text 104 px.
        QVariantMap name { { QStringLiteral("text"), m_name }, { QStringLiteral("rect"), rect().adjusted(8, 0, -8, 0) },
                           { QStringLiteral("font"), font() },
                           { QStringLiteral("flags"), int(Qt::AlignCenter | Qt::TextWordWrap) } };
        return { name };
    }

protected:
    // The painter starts with the widget's own font, which is the one paintedTexts() reports.
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawText(rect().adjusted(8, 0, -8, 0), Qt::AlignCenter | Qt::TextWordWrap, m_name);
    }

private:
    QString m_name;
};

// Qt Test runs the private slots in the order of their declaration, after initTestCase();
// fixtures_data() supplies the rows for fixtures(). The members below are filled once in
// initTestCase() and only read afterwards.
class LayoutCheckTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fixtures_data();
    void fixtures();
    void reportNamesWindowLanguageWidgetAndProblem();
    void styledComboMeasuredWhereItsTextIsDrawn();
    void languageGuardInstallsAndRemovesTexts();

private:
    // Holds the banner picture and is removed with the test object. The language test also takes a
    // path from it at which no translation file exists.
    QTemporaryDir m_dir;
    QString m_picture;
    // Builders by fixture name. Each one puts its widgets into the window it is given; a row in
    // fixtures_data() finds its builder only if the two names are spelled the same.
    QHash<QString, std::function<void(QWidget*)>> m_build;
};

// Registers the builders without making a widget yet: each runs later, on a fresh 400x300 window
// from fixtures(). Widgets created with top as their parent are deleted with it, so no builder has
// to clean up.
void LayoutCheckTest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_picture = m_dir.filePath(QStringLiteral("banner.png"));
    // The picture is 60 px wide and the banners below are 400 px wide, so a banner has one part
    // covered by the picture and one part free of it.
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    QVERIFY(picture.save(m_picture));

    m_build[QStringLiteral("label too narrow")] = [](QWidget* top) {
        (new QLabel(longText, top))->setGeometry(10, 10, 60, 30);
    };
    // 200 px is ample for the word, so the height of 6 px is the only thing that can be reported.
    m_build[QStringLiteral("label too low for its letters")] = [](QWidget* top) {
        (new QLabel(QStringLiteral("Voraufnahme"), top))->setGeometry(10, 10, 200, 6);
    };
    // adjustSize() gives the label exactly its size hint, the smallest size that must pass; the
    // next fixture takes one pixel off it and must be reported.
    m_build[QStringLiteral("label that fits")] = [](QWidget* top) {
        auto* label = new QLabel(longText, top);
        label->move(10, 10);
        label->adjustSize();
    };
    m_build[QStringLiteral("label one pixel narrower than it needs")] = [](QWidget* top) {
        auto* label = new QLabel(longText, top);
        label->move(10, 10);
        label->adjustSize();
        label->resize(label->width() - 1, label->height());
    };
    m_build[QStringLiteral("label with margin and indent")] = [](QWidget* top) {
        auto* label = new QLabel(longText, top);
        label->move(10, 10);
        // Sized before margin and indent are set, because the size hint would otherwise include
        // them: 6 px on each side and 10 px on the left, 22 px in all.
        label->adjustSize();
        // As wide as the bare text, but margin and indent take some of it.
        label->setMargin(6);
        label->setIndent(10);
    };
    // As narrow as the first fixture, but a child hidden explicitly stays hidden when its window
    // is shown, so no text is cut on screen.
    m_build[QStringLiteral("hidden label too narrow")] = [](QWidget* top) {
        auto* label = new QLabel(longText, top);
        label->setGeometry(10, 10, 60, 30);
        label->hide();
    };
    // A label without width shows nothing at all, which counts as not shown rather than as cut.
    m_build[QStringLiteral("zero-width label")] = [](QWidget* top) {
        (new QLabel(longText, top))->setGeometry(10, 10, 0, 30);
    };
    m_build[QStringLiteral("word-wrapped label too short")] = [](QWidget* top) {
        auto* label = new QLabel(longText + QStringLiteral(" und ihre Sicherung"), top);
        label->setWordWrap(true);
        label->setGeometry(10, 10, 120, 20);
    };
    // heightForWidth() gives the height the wrapped text takes at 220 px. This fixture has just
    // that height and must pass; the next has one pixel less and must not.
    m_build[QStringLiteral("word-wrapped label as high as it needs")] = [](QWidget* top) {
        auto* label = new QLabel(longText + QStringLiteral(" und ihre Sicherung"), top);
        label->setWordWrap(true);
        label->setGeometry(10, 10, 220, label->heightForWidth(220));
    };
    m_build[QStringLiteral("word-wrapped label one pixel lower than it needs")] = [](QWidget* top) {
        auto* label = new QLabel(longText + QStringLiteral(" und ihre Sicherung"), top);
        label->setWordWrap(true);
        label->setGeometry(10, 10, 220, label->heightForWidth(220) - 1);
    };
    // The height of 200 px rules out a finding about height: wrapping cannot break this single
    // word, so the width of 60 px is what fails.
    m_build[QStringLiteral("word-wrapped label with a word longer than its width")] = [](QWidget* top) {
        auto* label = new QLabel(QStringLiteral("Bewegungserkennungseinstellungen"), top);
        label->setWordWrap(true);
        label->setGeometry(10, 10, 60, 200);
    };
    // A word that cannot break: the line is as wide as the word, or it runs out.
    const auto wrappedWord = [](QWidget* top, int less) {
        auto* label = new QLabel(QStringLiteral("Bewegungserkennungseinstellungen"), top);
        label->setWordWrap(true);
        // The advance may be a fraction, so it is rounded up: a word of 212.3 px gives 213. With
        // less = 0 the word fits, and with less = 1 the 212 px left are too few.
        const int width = qCeil(QFontMetricsF(label->font()).horizontalAdvance(label->text()));
        label->setGeometry(10, 10, width - less, 200);
    };
    m_build[QStringLiteral("word-wrapped label one pixel narrower than its word")] = [wrappedWord](QWidget* top) {
        wrappedWord(top, 1);
    };
    m_build[QStringLiteral("word-wrapped label as wide as its word")] = [wrappedWord](QWidget* top) {
        wrappedWord(top, 0);
    };
    // The tags are not shown, so the width needed is that of the bold words "Add users" and not
    // that of the markup string.
    m_build[QStringLiteral("rich-text label too narrow")] = [](QWidget* top) {
        auto* label = new QLabel(QStringLiteral("<p><span style=\"font-size: 18px; font-weight:bold;\">Add users</span></p>"), top);
        label->setGeometry(10, 10, 50, 40);
    };
    // The label fits its text exactly, but the text was already shortened to 80 px before it was
    // set. What is reported is that the lost part can be read nowhere, as there is no tool tip.
    m_build[QStringLiteral("elided label without tool tip")] = [](QWidget* top) {
        auto* label = new QLabel(top);
        label->setText(label->fontMetrics().elidedText(longText, Qt::ElideRight, 80));
        label->move(10, 10);
        label->adjustSize();
    };
    // Shortened in the middle this time, so the visible text is not simply the start of the tool
    // tip. The whole text in the tip makes the shortening acceptable.
    m_build[QStringLiteral("elided label with the whole text as tool tip")] = [](QWidget* top) {
        auto* label = new QLabel(top);
        label->setText(label->fontMetrics().elidedText(longText, Qt::ElideMiddle, 80));
        label->setToolTip(longText);
        label->move(10, 10);
        label->adjustSize();
    };
    m_build[QStringLiteral("button too narrow")] = [](QWidget* top) {
        (new QPushButton(QStringLiteral("Erneut versuchen"), top))->setGeometry(10, 10, 50, 30);
    };
    m_build[QStringLiteral("button at its size hint")] = [](QWidget* top) {
        auto* button = new QPushButton(QStringLiteral("Erneut versuchen"), top);
        button->move(10, 10);
        button->resize(button->sizeHint());
    };
    // The box itself takes part of the 60 px, so the text has less than the widget's width.
    m_build[QStringLiteral("check box too narrow")] = [](QWidget* top) {
        (new QCheckBox(QStringLiteral("Motion detection"), top))->setGeometry(10, 10, 60, 30);
    };
    // The arrow and the frame take part of the 70 px as well; what counts is the room left for the
    // current text.
    m_build[QStringLiteral("combo box too narrow for its current text")] = [](QWidget* top) {
        auto* combo = new QComboBox(top);
        combo->addItem(QStringLiteral("Manual event recording"));
        combo->setGeometry(10, 10, 70, 30);
    };
    m_build[QStringLiteral("date edit too narrow for its value")] = [](QWidget* top) {
        auto* edit = new QDateTimeEdit(QDateTime(QDate(2026, 12, 13), QTime(23, 59, 59)), top);
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        edit->setGeometry(10, 10, 90, 30);
    };
    // The display format is set before the size hint is taken, because the hint depends on how
    // long the formatted value is.
    m_build[QStringLiteral("date edit at its size hint")] = [](QWidget* top) {
        auto* edit = new QDateTimeEdit(QDateTime(QDate(2026, 12, 13), QTime(23, 59, 59)), top);
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
        edit->move(10, 10);
        edit->resize(edit->sizeHint());
    };
    // A covers x 10 to 109 and y 10 to 39, and B starts at 60,20, so they share an area of 50x20
    // px. The finding is expected on A and names B as the sibling.
    m_build[QStringLiteral("overlapping buttons")] = [](QWidget* top) {
        (new QPushButton(QStringLiteral("A"), top))->setGeometry(10, 10, 100, 30);
        (new QPushButton(QStringLiteral("B"), top))->setGeometry(60, 20, 100, 30);
    };
    // A's last column is 10 + 100 - 1 = 109 and B starts at 110. Touching edges share no pixel and
    // must pass.
    m_build[QStringLiteral("buttons side by side")] = [](QWidget* top) {
        (new QPushButton(QStringLiteral("A"), top))->setGeometry(10, 10, 100, 30);
        (new QPushButton(QStringLiteral("B"), top))->setGeometry(110, 10, 100, 30);
    };
    // B starts at A's last pixel, 109,39, so the two share exactly that one. It is the smallest
    // overlap there can be, and it must be reported.
    m_build[QStringLiteral("buttons overlapping by one pixel")] = [](QWidget* top) {
        (new QPushButton(QStringLiteral("A"), top))->setGeometry(10, 10, 100, 30);
        (new QPushButton(QStringLiteral("B"), top))->setGeometry(109, 39, 100, 30);
    };
    m_build[QStringLiteral("buttons one above the other")] = [](QWidget* top) {
        (new QPushButton(QStringLiteral("A"), top))->setGeometry(10, 10, 100, 30);
        (new QPushButton(QStringLiteral("B"), top))->setGeometry(10, 40, 100, 30);
    };
    // The empty label covers the whole button, yet nothing may be reported: the property on the
    // covering widget declares the overlap intended.
    m_build[QStringLiteral("overlap the code marks as meant")] = [](QWidget* top) {
        (new QPushButton(QStringLiteral("A"), top))->setGeometry(10, 10, 100, 30);
        auto* over = new QLabel(top);
        over->setGeometry(0, 0, 300, 100);
        over->setProperty("layoutOverlay", true);
    };
    m_build[QStringLiteral("widget outside its parent")] = [](QWidget* top) {
        (new QPushButton(QStringLiteral("Retry"), top))->setGeometry(370, 10, 80, 30);
    };
    // 321 + 80 = 401 is one more than the window's 400 px, while 269 + 30 = 299 stays inside its
    // 300. Only the right edge is crossed.
    m_build[QStringLiteral("widget one pixel past its parent's edge")] = [](QWidget* top) {
        (new QPushButton(QStringLiteral("Retry"), top))->setGeometry(321, 269, 80, 30);
    };
    // Here only the bottom edge is crossed: 271 + 30 = 301 against 300, with the right edge at
    // 390.
    m_build[QStringLiteral("widget one pixel below its parent's edge")] = [](QWidget* top) {
        (new QPushButton(QStringLiteral("Retry"), top))->setGeometry(310, 271, 80, 30);
    };
    // 320 + 80 = 400 and 270 + 30 = 300, so the button ends exactly at both edges and must pass.
    m_build[QStringLiteral("widget in its parent's corner")] = [](QWidget* top) {
        (new QPushButton(QStringLiteral("Retry"), top))->setGeometry(320, 270, 80, 30);
    };
    // Contents of 400x400 px reach far past the area's 120x120, but the user can scroll to them,
    // so this is not a widget outside its parent. setWidget() takes ownership of the contents,
    // which is why they get no parent here.
    m_build[QStringLiteral("scrolled contents larger than the viewport")] = [](QWidget* top) {
        auto* area = new QScrollArea(top);
        area->setGeometry(10, 10, 120, 120);
        auto* contents = new QWidget;
        contents->resize(400, 400);
        area->setWidget(contents);
    };
    m_build[QStringLiteral("header section too narrow")] = [](QWidget* top) {
        auto* t = table(top, { QStringLiteral("Benutzername"), QStringLiteral("Kennwort") }, 300);
        t->setColumnWidth(0, 30);
    };
    // The columns are fitted to their contents, headers included, and the table's 350 px leave
    // room for both.
    m_build[QStringLiteral("header sections as wide as their text")] = [](QWidget* top) {
        auto* t = table(top, { QStringLiteral("Benutzername"), QStringLiteral("Kennwort") }, 350);
        t->resizeColumnsToContents();
    };
    // As narrow as the cut header above, but the header item's tool tip gives the whole text,
    // which settles it.
    m_build[QStringLiteral("narrow header section holding its text as tool tip")] = [](QWidget* top) {
        auto* t = table(top, { QStringLiteral("Benutzername"), QStringLiteral("Kennwort") }, 300);
        t->horizontalHeaderItem(0)->setToolTip(QStringLiteral("Benutzername"));
        t->setColumnWidth(0, 30);
    };
    // Three columns of 100 px put the last one at x 200, past the viewport of a table 200 px wide.
    // The report counts columns from zero, so it names column 2.
    m_build[QStringLiteral("column beyond the table's width")] = [](QWidget* top) {
        auto* t = table(top, { QStringLiteral("Name"), QStringLiteral("Address"), QStringLiteral("Freier Platz") }, 200);
        for (int c = 0; c < 3; ++c)
            t->setColumnWidth(c, 100);
    };
    // The second column runs from 100 to 250 in a table 200 px wide, but its size is fixed and no
    // finding is expected. Fixed mode stops the user from resizing it, not setColumnWidth().
    m_build[QStringLiteral("fixed column beyond the table's width")] = [](QWidget* top) {
        auto* t = table(top, { QStringLiteral("Name"), QStringLiteral("Pad") }, 200);
        t->setColumnWidth(0, 100);
        t->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Fixed);
        t->setColumnWidth(1, 150);
    };
    // A path in a column too narrow for it; the retention beside it fits.
    const QString path = QStringLiteral("/srv/Orvel/Parking");
    const auto cells = [path](QWidget* top, int pathWidth) {
        auto* t = table(top, { QStringLiteral("Path"), QStringLiteral("Retention") }, 380);
        t->setItem(0, 0, new QTableWidgetItem(path));
        t->setItem(0, 1, new QTableWidgetItem(QStringLiteral("525599 Minute(n)")));
        // Fits both columns first, and then only the path column is narrowed. In the other order
        // this call would undo pathWidth.
        t->resizeColumnsToContents();
        t->setColumnWidth(0, pathWidth);
        return t;
    };
    m_build[QStringLiteral("table cell cut")] = [cells](QWidget* top) { cells(top, 80); };
    m_build[QStringLiteral("table cell elided with its whole text as tool tip")] = [cells, path](QWidget* top) {
        cells(top, 80)->item(0, 0)->setToolTip(path);
    };
    // The tip shares only the start "/srv/Orvel/" with the cell's text, so the cut part still
    // cannot be read. A tool tip helps only if it holds the whole text.
    m_build[QStringLiteral("table cell elided with part of its text as tool tip")] = [cells](QWidget* top) {
        cells(top, 80)->item(0, 0)->setToolTip(QStringLiteral("/srv/Orvel/Record"));
    };
    m_build[QStringLiteral("table cells that fit")] = [cells](QWidget* top) {
        auto* t = cells(top, 80);
        t->resizeColumnToContents(0);
    };
    // Row 39 of 40 lies far below a table 150 px high. Its text is too wide for the column, but
    // the cell is not on screen and so is not reported.
    m_build[QStringLiteral("table cell cut below the viewport")] = [path](QWidget* top) {
        auto* t = table(top, { QStringLiteral("Path") }, 300);
        t->setRowCount(40);
        t->setItem(39, 0, new QTableWidgetItem(path + path));
    };
    m_build[QStringLiteral("checked cell cut by its check box")] = [](QWidget* top) {
        auto* t = table(top, { QStringLiteral("Camera") }, 300);
        auto* item = new QTableWidgetItem(QStringLiteral("Parking Garage 12"));
        item->setCheckState(Qt::Checked);
        t->setItem(0, 0, item);
        // As wide as the bare text with its margins: the check box takes part of it.
        t->setColumnWidth(0, t->fontMetrics().horizontalAdvance(item->text()) + 8);
    };
    // 150 px are wide enough for either line, but the row has the height of one line plus 2 px, so
    // the second line is what gets cut.
    m_build[QStringLiteral("two-line cell in a one-line row")] = [](QWidget* top) {
        auto* t = table(top, { QStringLiteral("Name") }, 300);
        t->setItem(0, 0, new QTableWidgetItem(QStringLiteral("Apply\nTemplate")));
        t->setColumnWidth(0, 150);
        t->setRowHeight(0, t->fontMetrics().height() + 2);
    };
    const QString name = QStringLiteral("Parking Garage Entrance Camera 12");
    // The long name is a child item, so the indentation takes part of the 250 px. The tree starts
    // collapsed; a caller that wants the child on screen has to expand it.
    const auto tree = [name](QWidget* top) {
        auto* t = new QTreeWidget(top);
        t->setHeaderHidden(true);
        auto* parent = new QTreeWidgetItem(t, { QStringLiteral("Hardware Devices") });
        new QTreeWidgetItem(parent, { name });
        t->setGeometry(10, 10, 250, 150);
        return t;
    };
    m_build[QStringLiteral("tree item cut")] = [tree](QWidget* top) { tree(top)->expandAll(); };
    // Without expandAll() the child is not displayed, so its long name counts as little as a
    // hidden label's.
    m_build[QStringLiteral("tree item cut inside a collapsed one")] = [tree](QWidget* top) { tree(top); };
    m_build[QStringLiteral("tree item running past the viewport")] = [name](QWidget* top) {
        auto* t = new QTreeWidget(top);
        t->setHeaderHidden(true);
        new QTreeWidgetItem(t, { name });
        // A stretched last section would follow the viewport's width. Without stretching the
        // column keeps its 400 px, so the name fits its column but runs past the edge of a tree
        // 150 px wide.
        t->header()->setStretchLastSection(false);
        t->header()->setMinimumSectionSize(10);
        t->setColumnWidth(0, 400);
        t->setGeometry(10, 10, 150, 150);
    };
    m_build[QStringLiteral("cell drawn by an item delegate cut")] = [cells](QWidget* top) {
        auto* t = cells(top, 80);
        // The view does not take ownership of a delegate, so the table is made its parent.
        // QItemDelegate draws text in its own way, unlike the default styled delegate, and its
        // cells have to be measured too.
        t->setItemDelegate(new QItemDelegate(t));
    };
    m_build[QStringLiteral("cells drawn by an item delegate that fit")] = [cells](QWidget* top) {
        auto* t = cells(top, 80);
        // Set before the column is resized, so that this delegate's size hint decides the width.
        t->setItemDelegate(new QItemDelegate(t));
        t->resizeColumnToContents(0);
    };
    const QString folder = QStringLiteral("/srv/Orvel/Archives/Parking Garage North");
    // A line edit puts its cursor behind the text it is given and scrolls there, so a narrow field
    // shows the end of the path and hides its start.
    const auto field = [folder](QWidget* top, int width) {
        auto* edit = new QLineEdit(folder, top);
        edit->setGeometry(10, 10, width, 24);
        return edit;
    };
    m_build[QStringLiteral("text field showing the end of a long path")] = [field](QWidget* top) { field(top, 120); };
    // Being read-only is no excuse: the start of the text is just as far out of view.
    m_build[QStringLiteral("read-only text field too narrow for its name")] = [field](QWidget* top) {
        field(top, 120)->setReadOnly(true);
    };
    // Moving the cursor to the front scrolls the text back. The end is now cut instead, which is
    // accepted for a field that can be edited and scrolled.
    m_build[QStringLiteral("text field showing the start of a long path")] = [field](QWidget* top) {
        field(top, 120)->setCursorPosition(0);
    };
    m_build[QStringLiteral("text field holding its long path as tool tip")] = [field, folder](QWidget* top) {
        field(top, 120)->setToolTip(folder);
    };
    // Bullets tell the reader nothing, so it does not matter which of them are out of view.
    m_build[QStringLiteral("password field too narrow for its bullets")] = [field](QWidget* top) {
        field(top, 40)->setEchoMode(QLineEdit::Password);
    };
    // The tip differs from the field's text in its last word only, South for North, and must still
    // not pass as the whole text.
    m_build[QStringLiteral("text field whose tool tip is another text")] = [field](QWidget* top) {
        field(top, 120)->setToolTip(QStringLiteral("/srv/Orvel/Archives/Parking Garage South"));
    };
    m_build[QStringLiteral("text field as wide as its text")] = [field](QWidget* top) {
        auto* edit = field(top, 120);
        // The 20 px beyond the text leave room for the frame and the inner margins.
        edit->resize(edit->fontMetrics().horizontalAdvance(edit->text()) + 20, 24);
    };
    m_build[QStringLiteral("painted name wider than the widget")] = [](QWidget* top) {
        (new PaintedName(QStringLiteral("Überwachungskamerasystemeinfahrt/Nord"), top))->setGeometry(10, 10, 120, 90);
    };
    m_build[QStringLiteral("painted name that fits")] = [](QWidget* top) {
        (new PaintedName(QStringLiteral("Einfahrt Nord"), top))->setGeometry(10, 10, 200, 90);
    };
    // Of the 60 px, 44 are left for the text, so it wraps onto several lines, which need more than
    // the 20 px of height.
    m_build[QStringLiteral("painted name wrapped beyond the widget's height")] = [](QWidget* top) {
        (new PaintedName(QStringLiteral("Tor 1 Tor 2 Tor 3 Tor 4 Tor 5 Tor 6"), top))->setGeometry(10, 10, 60, 20);
    };
    const QStringList headings { QStringLiteral("Model"), QStringLiteral("Channels"), QStringLiteral("IP") };
    // Each label is exactly as wide as its text and the next starts spacing pixels after it, so
    // spacing is the gap between neighbours. Gaps of 0 and 2 px must be reported, and gaps of 3
    // and 8 px must pass.
    const auto row = [headings](QWidget* top, int spacing) {
        int x = 10;
        for (const QString& text : headings) {
            auto* label = new QLabel(text, top);
            label->move(x, 10);
            label->adjustSize();
            x += label->width() + spacing;
        }
    };
    m_build[QStringLiteral("labels of one row touching")] = [row](QWidget* top) { row(top, 0); };
    m_build[QStringLiteral("labels of one row apart")] = [row](QWidget* top) { row(top, 8); };
    m_build[QStringLiteral("labels of one row two pixels apart")] = [row](QWidget* top) { row(top, 2); };
    m_build[QStringLiteral("labels of one row three pixels apart")] = [row](QWidget* top) { row(top, 3); };
    // The second label starts at y 30, right where the first one ends. There is no gap, but they
    // are on different rows, so the rule about neighbouring texts does not apply.
    m_build[QStringLiteral("labels one above the other")] = [](QWidget* top) {
        (new QLabel(QStringLiteral("Model"), top))->setGeometry(10, 10, 100, 20);
        (new QLabel(QStringLiteral("Channels"), top))->setGeometry(10, 30, 100, 20);
    };
    // Two pixels less than the bare text, so the header is cut even before its margins are
    // counted.
    m_build[QStringLiteral("German header cut")] = [](QWidget* top) {
        auto* t = table(top, { QStringLiteral("Aufnahme"), QStringLiteral("Aufbewahrungszeit") }, 300);
        t->setColumnWidth(1, t->horizontalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("Aufbewahrungszeit")) - 2);
    };
    // The heading has a line break of its own, although 90 px would hold both characters side by
    // side. The report shows the break as a space, which is why the expected text reads "预 录".
    m_build[QStringLiteral("Chinese header broken though one line has room")] = [](QWidget* top) {
        auto* t = table(top, { QStringLiteral("预\n录"), QStringLiteral("秒") }, 300);
        t->setColumnWidth(0, 90);
    };
    m_build[QStringLiteral("Chinese header on one line")] = [](QWidget* top) {
        auto* t = table(top, { QStringLiteral("预录"), QStringLiteral("秒") }, 300);
        t->setColumnWidth(0, 90);
    };
    // Builders run after fixtures() has set 400x300, so a size set here is the one the window
    // opens with.
    m_build[QStringLiteral("window larger than a common screen")] = [](QWidget* top) {
        top->resize(1300, 300);
    };
    m_build[QStringLiteral("window taller than a common screen")] = [](QWidget* top) {
        top->resize(400, 1030);
    };
    // One pixel over the limit of 1280x1024 in width, and the next fixture one pixel over in
    // height. The window of exactly that size further down must pass.
    m_build[QStringLiteral("window one pixel wider than a common screen")] = [](QWidget* top) {
        top->resize(1281, 300);
    };
    m_build[QStringLiteral("window one pixel taller than a common screen")] = [](QWidget* top) {
        top->resize(400, 1025);
    };
    // The size is fine, but 1000 + 400 = 1400 lies past a screen 1280 px wide.
    m_build[QStringLiteral("window partly off its screen")] = [](QWidget* top) {
        top->move(1000, 10);
    };
    m_build[QStringLiteral("window as large as a common screen")] = [](QWidget* top) {
        top->resize(1280, 1024);
    };
    m_build[QStringLiteral("tab beyond the bar")] = [](QWidget* top) {
        auto* bar = new QTabBar(top);
        // Shortened tab texts and scroll buttons are both turned off, as either would change how
        // the bar deals with too little room. The long second tab then lies past the 120 px, and
        // the report calls it tab 1, counting from zero.
        bar->setElideMode(Qt::ElideNone);
        bar->setUsesScrollButtons(false);
        bar->addTab(QStringLiteral("Allgemein"));
        bar->addTab(longText);
        bar->setGeometry(10, 10, 120, 30);
    };
    m_build[QStringLiteral("banner text drawn on its picture")] = [this](QWidget* top) {
        auto* banner = new QLabel(QStringLiteral("Add users"), top);
        // The style sheet's QLabel#top selector matches by this object name; without it no picture
        // would be drawn.
        banner->setObjectName(QStringLiteral("top"));
        banner->setStyleSheet(QStringLiteral("QLabel#top { background-image: url(%1); background-repeat: no-repeat;"
                                             " background-position: left; }").arg(m_picture));
        banner->setGeometry(0, 0, 400, 60);
    };
    m_build[QStringLiteral("banner text beside its picture")] = [this](QWidget* top) {
        auto* banner = new QLabel(QStringLiteral("Add users"), top);
        banner->setObjectName(QStringLiteral("top"));
        banner->setStyleSheet(QStringLiteral("QLabel#top { background-image: url(%1); background-repeat: no-repeat;"
                                             " background-position: left; }").arg(m_picture));
        // Moves the text to the right end, away from the 60 px picture on the left. In the fixture
        // before, the default left alignment puts it on the picture.
        banner->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        banner->setGeometry(0, 0, 400, 60);
    };
    m_build[QStringLiteral("heading lying on a parent's banner picture")] = [this](QWidget* top) {
        auto* banner = new QWidget(top);
        banner->setObjectName(QStringLiteral("strip"));
        // A border image is stretched over the whole strip, so the heading lies on it wherever it
        // stands. The picture belongs to the parent and the text to the child, so looking at the
        // label's own style sheet would not be enough.
        banner->setStyleSheet(QStringLiteral("QWidget#strip { border-image: url(%1); }").arg(m_picture));
        banner->setGeometry(0, 0, 400, 60);
        (new QLabel(QStringLiteral("Set camera"), banner))->setGeometry(10, 10, 150, 30);
    };
}

// Gives fixtures() its rows. Adding a fixture takes two steps: a builder in initTestCase() and a
// row here under the same name.
void LayoutCheckTest::fixtures_data()
{
    QTest::addColumn<QString>("fixture");
    // A part of the expected problem, or empty when nothing may be flagged.
    QTest::addColumn<QString>("expected");
    // The second text need only occur somewhere in the report, so a row can be as loose as "px
    // wide" or name the widget, its text and the exact numbers.
    const QList<QPair<const char*, const char*>> cases {
        { "label too narrow", "px wide" },
        { "label too low for its letters", "cut vertically" },
        { "label that fits", "" },
        { "label one pixel narrower than it needs", "px wide" },
        { "label with margin and indent", "px wide" },
        { "hidden label too narrow", "" },
        { "zero-width label", "" },
        { "word-wrapped label too short", "px high" },
        { "word-wrapped label as high as it needs", "" },
        { "word-wrapped label one pixel lower than it needs", "px high" },
        { "word-wrapped label with a word longer than its width", "px wide" },
        { "word-wrapped label one pixel narrower than its word", "px wide" },
        { "word-wrapped label as wide as its word", "" },
        { "rich-text label too narrow", "px wide" },
        { "elided label without tool tip", "tool tip" },
        { "elided label with the whole text as tool tip", "" },
        { "button too narrow", "px wide" },
        { "button at its size hint", "" },
        { "check box too narrow", "px wide" },
        { "combo box too narrow for its current text", "px wide" },
        { "date edit too narrow for its value", "px wide" },
        { "date edit at its size hint", "" },
        { "overlapping buttons", "QPushButton \"A\": overlaps its sibling QWidget/QPushButton \"B\"" },
        { "buttons side by side", "" },
        { "buttons overlapping by one pixel", "QPushButton \"A\": overlaps its sibling QWidget/QPushButton \"B\"" },
        { "buttons one above the other", "" },
        { "overlap the code marks as meant", "" },
        { "widget outside its parent", "outside its parent" },
        { "widget one pixel past its parent's edge", "outside its parent" },
        { "widget one pixel below its parent's edge", "outside its parent" },
        { "widget in its parent's corner", "" },
        { "scrolled contents larger than the viewport", "" },
        { "header section too narrow", "px wide" },
        { "header sections as wide as their text", "" },
        { "narrow header section holding its text as tool tip", "" },
        { "column beyond the table's width", "column 2 does not show" },
        { "fixed column beyond the table's width", "" },
        { "table cell cut", "\"/srv/Orvel/Parking\": cell 0,0 text" },
        { "table cell elided with its whole text as tool tip", "" },
        { "table cell elided with part of its text as tool tip", "cell 0,0 text" },
        { "table cells that fit", "" },
        { "table cell cut below the viewport", "" },
        { "checked cell cut by its check box", "cell 0,0 text" },
        { "two-line cell in a one-line row", "px high" },
        { "tree item cut", "\"Parking Garage Entrance Camera 12\": cell 0,0 text needs" },
        { "tree item cut inside a collapsed one", "" },
        { "tree item running past the viewport", "\"Parking Garage Entrance Camera 12\": cell 0,0 text" },
        { "cell drawn by an item delegate cut", "\"/srv/Orvel/Parking\": cell 0,0 text" },
        { "cells drawn by an item delegate that fit", "" },
        { "text field showing the end of a long path", "the start of its text is scrolled out of view" },
        { "read-only text field too narrow for its name", "the start of its text is scrolled out of view" },
        { "text field showing the start of a long path", "" },
        { "text field holding its long path as tool tip", "" },
        { "text field whose tool tip is another text", "the start of its text is scrolled out of view" },
        { "text field as wide as its text", "" },
        { "password field too narrow for its bullets", "" },
        { "painted name wider than the widget", "PaintedName \"Überwachungskamerasystemeinfahrt/Nord\": painted text needs" },
        { "painted name that fits", "" },
        { "painted name wrapped beyond the widget's height", "px high" },
        { "labels of one row touching", "QLabel \"Model\": its text and the text of QWidget/QLabel \"Channels\" on the same row" },
        { "labels of one row apart", "" },
        { "labels of one row two pixels apart", "have 2 px between them" },
        { "labels of one row three pixels apart", "" },
        { "labels one above the other", "" },
        { "German header cut", "\"Aufbewahrungszeit\": text needs" },
        { "Chinese header broken though one line has room", "\"预 录\": text is broken onto lines" },
        { "Chinese header on one line", "" },
        { "window larger than a common screen", "window opens 1300x300 px, larger than a 1280x1024 screen" },
        { "window taller than a common screen", "window opens 400x1030 px" },
        { "window one pixel wider than a common screen", "window opens 1281x300 px, larger than a 1280x1024 screen" },
        { "window one pixel taller than a common screen", "window opens 400x1025 px, larger than a 1280x1024 screen" },
        { "window partly off its screen", "window lies at 1000,10 400x300 px, not wholly on the 1280x1024 screen" },
        { "window as large as a common screen", "" },
        { "tab beyond the bar", "tab 1 does not show" },
        { "banner text drawn on its picture", "drawn on the style sheet's picture" },
        { "banner text beside its picture", "" },
        { "heading lying on a parent's banner picture", "lies on the style sheet's picture" },
    };
    // The name serves as the row's tag and as the key into m_build. The expected texts hold
    // umlauts and Chinese characters, so they are read as UTF-8; the names are plain ASCII.
    for (const auto& c : cases)
        QTest::newRow(c.first) << QString::fromLatin1(c.first) << QString::fromUtf8(c.second);
}

// Builds one fixture in a new window, shows it and compares the findings with the row's expected
// text.
void LayoutCheckTest::fixtures()
{
    QFETCH(QString, fixture);
    QFETCH(QString, expected);
    // A name without a builder would yield an empty function, and calling that throws. This check
    // fails with the missing name instead.
    QVERIFY2(m_build.contains(fixture), qPrintable(fixture));
    QWidget top;
    top.resize(400, 300);
    m_build.value(fixture)(&top);
    top.show();
    // Positions and sizes are final only once the window is really on screen, so the check has to
    // wait for it.
    QVERIFY(QTest::qWaitForWindowExposed(&top));

    const QList<LayoutFinding> findings = LayoutCheck::check(&top);
    // Made for passing rows too, because it is both the text searched and the message of a
    // failure. The language here is only a label in the report; no translation is loaded.
    const QString all = LayoutCheck::report(fixture, QStringLiteral("en_US"), findings);
    // An empty expectation means no finding of any kind. Otherwise one match is enough, and
    // further findings do not fail the row.
    if (expected.isEmpty()) {
        QVERIFY2(findings.isEmpty(), qPrintable(all));
    } else {
        QVERIFY2(all.contains(expected), qPrintable(QStringLiteral("expected \"%1\", got:\n%2").arg(expected, all)));
    }
}

// A box with a style sheet of its own: its sheet leaves the text more room
// than the plain style it draws the text with.
void LayoutCheckTest::styledComboMeasuredWhereItsTextIsDrawn()
{
    QWidget top;
    top.resize(300, 100);
    auto* combo = new QComboBox(&top);
    combo->setStyleSheet(QStringLiteral("QComboBox{border-left-width:1px;border-left-color:darkgray;"
                                        "border-left-style:solid;border-radius:0;}"));
    combo->addItem(QStringLiteral("Minuten"));
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    // The width of the text plus 2 px, used only to find a fitting box width below; the check
    // measures for itself.
    const int need = combo->fontMetrics().horizontalAdvance(combo->currentText()) + 2;
    // Asks a style how wide the combo's text field is at its present size. With the combo passed
    // along, a style sheet style can apply the combo's rules; with a null widget the application's
    // style answers without them.
    const auto fieldWidth = [combo](const QStyle* style, const QWidget* widget) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.frame = combo->hasFrame();
        option.subControls = QStyle::SC_All;
        option.rect = combo->rect();
        return style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, widget).width();
    };
    // Looks for the narrowest box where the two styles disagree. If the text needs 52 px, a width
    // that gives 54 by the sheet and 50 by the plain style is a hit. The loop ends at the first
    // hit, and 0 means there was none.
    int between = 0;
    for (int width = 20; width < 250 && !between; ++width) {
        combo->setGeometry(10, 10, width, 30);
        if (fieldWidth(combo->style(), combo) >= need && fieldWidth(QApplication::style(), nullptr) < need)
            between = width;
    }
    QVERIFY2(between > 0, "the sheet and the plain style should leave the text different room");
    combo->setGeometry(10, 10, between, 30);
    // By the sheet's field the text would fit, so a finding appears only if the check measures the
    // plain style's field.
    QVERIFY(LayoutCheck::report(QStringLiteral("unit"), QStringLiteral("de_DE"), LayoutCheck::check(&top))
                .contains(QStringLiteral("\"Minuten\": text needs")));
    // 60 px more give the plain style room enough as well, so the finding must vanish.
    combo->setGeometry(10, 10, between + 60, 30);
    const QList<LayoutFinding> wide = LayoutCheck::check(&top);
    QVERIFY2(wide.isEmpty(), qPrintable(LayoutCheck::report(QStringLiteral("unit"), QStringLiteral("de_DE"), wide)));
}

// Pins the exact form of a finding and of its report line, which the fixtures match only in parts.
void LayoutCheckTest::reportNamesWindowLanguageWidgetAndProblem()
{
    QWidget top;
    top.setObjectName(QStringLiteral("page"));
    top.resize(200, 100);
    auto* label = new QLabel(QStringLiteral("Vorlage anwenden"), &top);
    label->setObjectName(QStringLiteral("apply"));
    // 30 px are too narrow for the text but high enough, so exactly one finding is expected.
    label->setGeometry(10, 10, 30, 30);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));
    const QList<LayoutFinding> findings = LayoutCheck::check(&top);
    QCOMPARE(findings.size(), 1);
    // The path runs from the window down to the widget as class#name, joined by slashes, followed
    // by the widget's text in quotes.
    QCOMPARE(findings.first().widget, QStringLiteral("QWidget#page/QLabel#apply \"Vorlage anwenden\""));
    const QString line = LayoutCheck::report(QStringLiteral("Schedule"), QStringLiteral("de_DE"), findings);
    QVERIFY2(line.startsWith(QStringLiteral("Schedule [de_DE]: QWidget#page/QLabel#apply \"Vorlage anwenden\": text needs ")),
             qPrintable(line));
    // One finding makes one line with no line break at its end, and no findings make an empty
    // report.
    QVERIFY(!line.contains(QLatin1Char('\n')));
    QVERIFY(LayoutCheck::report(QStringLiteral("Schedule"), QStringLiteral("de_DE"), {}).isEmpty());
}

// Checks that a guard's texts apply while it lives and are gone afterwards, and that a missing
// file is reported. It needs ORVEL_BIN_DIR to name the folder that holds the translation files.
void LayoutCheckTest::languageGuardInstallsAndRemovesTexts()
{
    const QString folder = qEnvironmentVariable("ORVEL_BIN_DIR") + QStringLiteral("/translation/Management/");
    // Looks the text up anew on every call, so it follows whichever translations are installed at
    // that moment.
    const auto shown = [] { return QCoreApplication::translate("main", "Detect Services..."); };
    const QString english = shown();
    {
        // The guard gets the language and the start of each file's path. The block ends its life
        // before the German one begins, so the two never overlap.
        LanguageGuard guard(QStringLiteral("en_US"), { folder + QStringLiteral("m_") });
        QVERIFY(guard.ok());
        QCOMPARE(shown(), english);
    }
    {
        // Qt's own files are named by the language's first part only.
        QStringList bases { folder + QStringLiteral("m_") };
        // Qt's own German file is added only where it exists; without it the program's texts are
        // tested alone.
        if (QFile::exists(folder + QStringLiteral("qtbase_de.qm")))
            bases << folder + QStringLiteral("qtbase_");
        LanguageGuard guard(QStringLiteral("de_DE"), bases);
        QVERIFY2(guard.ok(), qPrintable(guard.error()));
        QCOMPARE(shown(), QStringLiteral("Dienste werden geprüft..."));
    }
    // The German guard is gone by now, so the lookup must give the first text again.
    QCOMPARE(shown(), english);
    // No such file is in the temporary folder. The guard must say so through ok(), and its error
    // must name the path start joined with the language, none_de_DE.
    LanguageGuard missing(QStringLiteral("de_DE"), { m_dir.filePath(QStringLiteral("none_")) });
    QVERIFY(!missing.ok());
    QVERIFY2(missing.error().contains(QStringLiteral("none_de_DE")), qPrintable(missing.error()));
}

// Supplies main() with an application object, which must exist before any of the widgets above is
// made.
QTEST_MAIN(LayoutCheckTest)
#include "tst_layoutcheck.moc"
