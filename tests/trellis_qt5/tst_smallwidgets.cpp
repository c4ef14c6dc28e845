// The item delegate, the text progress bar and the tree combo box.
#include "myitemdelegate.h"
#include "textprogressbar.h"
#include "treeviewcombobox.h"

#include <QLineEdit>
#include <QListView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTreeView>
#include <QtTest>

#include <cmath>

namespace {

// Pure white pixels of an image, as a bounding box.
QRect whiteBox(const QImage& image)
{
    // Starts as a null rectangle, which a union ignores, so an image without white returns an
    // empty box. White at (3, 4) and (10, 8) gives a box 8 wide and 5 high. Smoothed glyph edges
    // are not pure white and do not count.
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == qRgb(255, 255, 255))
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// Relative luminance from 0 for black to 1 for white. Each channel is made linear before
// weighting, because stored colour values are not proportional to light.
double luminance(QRgb p)
{
    const auto channel = [](int v) {
        const double c = v / 255.0;
        // Channel values 0 to 10 take the straight part of the curve, 11 and above the power part.
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(p)) + 0.7152 * channel(qGreen(p)) + 0.0722 * channel(qBlue(p));
}

// Symmetric in its arguments: equal colours give 1, black and white give 1.05 / 0.05 = 21. The
// 0.05 also keeps the divisor above zero for black.
double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

} // namespace

// Covers three independent widgets. The captions are judged by the pixels they draw, the delegate
// by sizes and editor contents, the combo box by its signal, text and indexes.
class TestSmallWidgets : public QObject
{
    Q_OBJECT
private slots:
    void delegateSizeHint_data();
    void delegateSizeHint();
    void delegateRowsInAView_data();
    void delegateRowsInAView();
    void delegateEditorOpensEmpty();
    void captionDrawnCentredInWhite();
    void captionReplacesTheBarsOwnText();
    void captionReadsOverBothParts_data();
    void captionReadsOverBothParts();
    void treeComboChoosesANestedItem();
    void treeComboPopupOpensOnTheChoice();
    void treeComboSurvivesAModelReset();
};

void TestSmallWidgets::delegateSizeHint_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("one line") << "a long item text";
    QTest::newRow("two lines") << "first\nsecond";
    QTest::newRow("empty") << "";
}

void TestSmallWidgets::delegateSizeHint()
{
    QFETCH(QString, text);
    MyItemDelegate delegate;
    // The stock delegate gives the natural height, so the test does not depend on the font of the
    // machine it runs on.
    QItemDelegate plain;
    QStringListModel model({text});
    QStyleOptionViewItem option;
    // No view prepares the option here, so font and metrics are set by hand and both delegates
    // measure with the same ones.
    option.font = QApplication::font();
    option.fontMetrics = QFontMetrics(option.font);
    // Whatever rectangle a view passes in.
    for (const QRect rect : {QRect(), QRect(0, 0, 300, 20), QRect(0, 0, 184, 952)}) {
        option.rect = rect;
        const QSize natural = plain.sizeHint(option, model.index(0));
        // The height is the natural one plus 25, so 16 becomes 41, whether the text has one line,
        // two or none. The width is 0 for each rectangle.
        QCOMPARE(delegate.sizeHint(option, model.index(0)), QSize(0, natural.height() + 25));
    }
}

void TestSmallWidgets::delegateRowsInAView_data()
{
    QTest::addColumn<bool>("tree");
    QTest::newRow("list") << false;
    QTest::newRow("tree") << true;
}

void TestSmallWidgets::delegateRowsInAView()
{
    QFETCH(bool, tree);
    QStandardItemModel model;
    for (int i = 0; i < 3; ++i)
        model.appendRow(new QStandardItem(QStringLiteral("row %1").arg(i)));
    std::unique_ptr<QAbstractItemView> view;
    if (tree)
        view.reset(new QTreeView);
    else
        view.reset(new QListView);
    view->setModel(&model);
    view->resize(200, 300);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view.get()));
    // Taken while the view still uses its default delegate, as the baseline for the comparison
    // below. The range check rejects a row that has not been laid out or is implausibly tall.
    const int plainHeight = view->visualRect(model.index(0, 0)).height();
    QVERIFY(plainHeight > 0 && plainHeight < 40);

    MyItemDelegate delegate;
    // The view does not take ownership of the delegate; it lives on this function's stack.
    view->setItemDelegate(&delegate);
    // The view may lay its rows out later, so the height is polled until it fits or the time runs
    // out. Once it does, the second row must start exactly one new row height below the first.
    QTRY_COMPARE(view->visualRect(model.index(0, 0)).height(), plainHeight + 25);
    QCOMPARE(view->visualRect(model.index(1, 0)).top(), view->visualRect(model.index(0, 0)).top() + plainHeight + 25);
}

void TestSmallWidgets::delegateEditorOpensEmpty()
{
    QStringListModel model({QStringLiteral("stored")});
    MyItemDelegate delegate;
    QWidget parent;
    // The editor becomes a child of the local parent widget, which deletes it at the end of the
    // test.
    QWidget* editor = delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0));
    auto* line = qobject_cast<QLineEdit*>(editor);
    QVERIFY(line);
    delegate.setEditorData(line, model.index(0));
    // The stored text must not show up in the editor, yet setModelData still writes what was typed
    // back to the model.
    QCOMPARE(line->text(), QString());
    line->setText(QStringLiteral("typed"));
    delegate.setModelData(line, &model, model.index(0));
    QCOMPARE(model.data(model.index(0)).toString(), QStringLiteral("typed"));
}

void TestSmallWidgets::captionDrawnCentredInWhite()
{
    QWidget parent;
    parent.resize(400, 200);
    // The dark sheet reaches the bar as well. With the percentage off, it leaves no pure white
    // until a caption is drawn, which the first whiteBox check confirms.
    parent.setStyleSheet(QStringLiteral("background: rgb(40, 40, 40)"));
    TextProgressBar bar(&parent);
    bar.setTextVisible(false);
    bar.setRange(0, 100);
    bar.setValue(30);
    // Away from the parent's corner: the caption follows the bar, not its position.
    bar.setGeometry(120, 90, 200, 30);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    QVERIFY(whiteBox(bar.grab().toImage()).isEmpty());
    bar.setMyText(QStringLiteral("HHHH"));
    const QRect box = whiteBox(bar.grab().toImage());
    QVERIFY(!box.isEmpty());
    // The bar is 200 by 30, so its centre is (100, 15) in its own coordinates. The 3 pixels of
    // slack allow for glyph shapes and font metrics. A caption placed by the parent's coordinates
    // would miss by far, as the bar sits at (120, 90).
    QVERIFY2(qAbs(box.center().x() - 100) <= 3, qPrintable(QString::number(box.center().x())));
    QVERIFY2(qAbs(box.center().y() - 15) <= 3, qPrintable(QString::number(box.center().y())));
    bar.setMyText(QString());
    QVERIFY(whiteBox(bar.grab().toImage()).isEmpty());
}

void TestSmallWidgets::captionReplacesTheBarsOwnText()
{
    QWidget parent;
    TextProgressBar captioned(&parent);
    TextProgressBar silent(&parent);
    QProgressBar plain(&parent);
    // The casts give the braced list a single element type; with mixed pointer types the loop
    // would not compile.
    for (QProgressBar* bar : {static_cast<QProgressBar*>(&captioned), static_cast<QProgressBar*>(&silent), &plain}) {
        bar->setRange(0, 100);
        bar->setValue(40);
        // Equal size, range and value leave the text as the only possible difference between the
        // grabbed images. The bars overlap in the parent, but grab renders one widget at a time.
        bar->setFixedSize(240, 24);
    }
    captioned.setTextVisible(true);
    silent.setTextVisible(false);
    plain.setTextVisible(true);
    const QString caption = QStringLiteral("Export 4 of 10");
    captioned.setMyText(caption);
    silent.setMyText(caption);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    // With a caption the percentage is not drawn beneath it ...
    QCOMPARE(captioned.grab().toImage(), silent.grab().toImage());
    // ... and the caller's choice is kept for when the caption goes.
    QVERIFY(captioned.isTextVisible());
    // Without its caption the bar must look like the plain one at 40 percent. The last comparison
    // makes sure the images can differ at all, since the silent bar still shows its caption.
    captioned.setMyText(QString());
    QCOMPARE(captioned.grab().toImage(), plain.grab().toImage());
    QVERIFY(captioned.grab().toImage() != silent.grab().toImage());
}

void TestSmallWidgets::captionReadsOverBothParts_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("value");
    QTest::newRow("the style's own colours") << QString() << 50;
    // This pair and the next are opposites, so no fixed light or dark caption passes both. White
    // on the chunk's 235 grey has a contrast of only about 1.2, far below the 3 the test asks for.
    // Half full, the fill ends in the middle of the bar, beneath the caption.
    QTest::newRow("light chunk, dark groove")
        << QStringLiteral("QProgressBar { background: rgb(40, 40, 40); border: none; }"
                          "QProgressBar::chunk { background: rgb(235, 235, 235); }")
        << 50;
    QTest::newRow("dark chunk, light groove")
        << QStringLiteral("QProgressBar { background: rgb(245, 245, 245); border: none; }"
                          "QProgressBar::chunk { background: rgb(20, 60, 120); }")
        << 50;
}

void TestSmallWidgets::captionReadsOverBothParts()
{
    QFETCH(QString, sheet);
    QFETCH(int, value);
    QWidget parent;
    parent.setStyleSheet(sheet);
    TextProgressBar bar(&parent);
    bar.setTextVisible(false);
    bar.setRange(0, 100);
    bar.setValue(value);
    bar.setGeometry(10, 10, 300, 24);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));

    // Taken before the caption is set, at the same size and value, so each pixel that differs
    // later belongs to the caption and its old colour is the background there.
    const QImage under = bar.grab().toImage();
    bar.setMyText(QStringLiteral("Exporting camera 12 of 24"));
    const QImage over = bar.grab().toImage();
    // The caption's strongest pixels on either side of the fill's edge
    // (near column 150), against what lies beneath them.
    double best[2] = {1, 1};
    int count[2] = {0, 0};
    for (int y = 0; y < over.height(); ++y) {
        for (int x = 0; x < over.width(); ++x) {
            // Skips columns 145 to 155, where the fill's edge could be matched with the wrong
            // side, and pixels the caption left alone.
            if (qAbs(x - 150) < 6 || over.pixel(x, y) == under.pixel(x, y))
                continue;
            const int part = x < 150 ? 0 : 1;
            ++count[part];
            // Only the strongest pixel counts, because smoothed glyph edges blend into the
            // background and have low contrast by nature.
            best[part] = qMax(best[part], contrast(over.pixel(x, y), under.pixel(x, y)));
        }
    }
    for (int part : {0, 1}) {
        const char* name = part == 0 ? "filled" : "empty";
        // Without a minimum number of changed pixels, a caption missing from one part could pass
        // on a few stray ones.
        QVERIFY2(count[part] > 20, name);
        QVERIFY2(best[part] >= 3.0, qPrintable(QStringLiteral("%1 part: contrast %2").arg(name).arg(best[part])));
    }
}

namespace {

// Two cameras below one group, one below another, and a top-level item.
void fill(QStandardItemModel* model)
{
    // Door and Gate are both row 0 of their parents, so a row number alone does not identify an
    // item. The model owns the items and deletes them on clear.
    auto* hall = new QStandardItem(QStringLiteral("Hall"));
    hall->appendRow(new QStandardItem(QStringLiteral("Door")));
    hall->appendRow(new QStandardItem(QStringLiteral("Stairs")));
    auto* yard = new QStandardItem(QStringLiteral("Yard"));
    yard->appendRow(new QStandardItem(QStringLiteral("Gate")));
    model->appendRow(hall);
    model->appendRow(yard);
    model->appendRow(new QStandardItem(QStringLiteral("Roof")));
}

} // namespace

void TestSmallWidgets::treeComboChoosesANestedItem()
{
    QStandardItemModel model;
    fill(&model);
    TreeViewComboBox combo;
    combo.setModel(&model);
    auto* tree = new QTreeView(&combo);
    combo.setView(tree);
    QSignalSpy spy(&combo, &TreeViewComboBox::treeViewIndexChanged);

    const QModelIndex stairs = model.index(1, 0, model.index(0, 0));
    combo.setTreeViewCurrentIndex(stairs);
    QCOMPARE(combo.currentText(), QStringLiteral("Stairs"));
    // QComboBox selects rows below its root index, so reaching a nested item can mean moving the
    // root for a moment. It must end up at the top again, or the popup would show only one branch.
    QCOMPARE(combo.rootModelIndex(), QModelIndex());
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).value<QModelIndex>(), stairs);

    // Neither repeating the choice nor passing an invalid index counts as a change: no signal, and
    // the text stays.
    combo.setTreeViewCurrentIndex(stairs);
    combo.setTreeViewCurrentIndex(QModelIndex());
    QCOMPARE(spy.size(), 1);
    QCOMPARE(combo.currentText(), QStringLiteral("Stairs"));

    // The same row of another parent is another item.
    const QModelIndex gate = model.index(0, 0, model.index(1, 0));
    combo.setTreeViewCurrentIndex(gate);
    QCOMPARE(combo.currentText(), QStringLiteral("Gate"));
    QCOMPARE(spy.size(), 2);
}

void TestSmallWidgets::treeComboPopupOpensOnTheChoice()
{
    QStandardItemModel model;
    fill(&model);
    TreeViewComboBox combo;
    combo.setModel(&model);
    auto* tree = new QTreeView(&combo);
    combo.setView(tree);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    const QModelIndex door = model.index(0, 0, model.index(0, 0));
    combo.setTreeViewCurrentIndex(door);
    QSignalSpy spy(&combo, &TreeViewComboBox::treeViewIndexChanged);

    // Opening must place the tree on the nested choice, and closing it untouched must not report a
    // change.
    combo.showPopup();
    QCOMPARE(tree->currentIndex(), door);
    combo.hidePopup();
    QCOMPARE(spy.size(), 0);

    // Choosing another item in the open tree.
    combo.showPopup();
    const QModelIndex gate = model.index(0, 0, model.index(1, 0));
    // Moves the tree's current item while the popup is open; the choice is checked after
    // hidePopup, which must yield exactly one signal.
    tree->setCurrentIndex(gate);
    combo.hidePopup();
    QCOMPARE(spy.size(), 1);
    QCOMPARE(combo.currentText(), QStringLiteral("Gate"));
    QCOMPARE(combo.treeViewCurrentIndex(), gate);
}

void TestSmallWidgets::treeComboSurvivesAModelReset()
{
    QStandardItemModel model;
    fill(&model);
    TreeViewComboBox combo;
    combo.setModel(&model);
    auto* tree = new QTreeView(&combo);
    combo.setView(tree);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    combo.setTreeViewCurrentIndex(model.index(1, 0, model.index(0, 0)));

    model.clear();
    fill(&model);
    // Clearing deletes the chosen item, so the combo must hold no index into the old contents. The
    // popup is then opened and closed without a choice to show.
    QVERIFY(!combo.treeViewCurrentIndex().isValid());
    combo.showPopup();
    combo.hidePopup();

    // The same place in the rebuilt model is a new choice.
    QSignalSpy spy(&combo, &TreeViewComboBox::treeViewIndexChanged);
    // Row 1 below row 0 is the same path as before the reset, but a new item. A combo that still
    // remembered the old place would take it for a repeat and stay silent.
    combo.setTreeViewCurrentIndex(model.index(1, 0, model.index(0, 0)));
    QCOMPARE(spy.size(), 1);
    QCOMPARE(combo.currentText(), QStringLiteral("Stairs"));

    // An empty model: nothing to choose, nothing breaks.
    model.clear();
    // With no rows, opening and closing the popup must leave the combo without a current index.
    combo.showPopup();
    combo.hidePopup();
    QVERIFY(!combo.treeViewCurrentIndex().isValid());
}

// Defines this program's main, so each test source has to be built as an executable of its own.
QTEST_MAIN(TestSmallWidgets)
#include "tst_smallwidgets.moc"
