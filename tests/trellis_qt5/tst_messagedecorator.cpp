/*
 * Runs a MessageDecorator and its MessageIconWidget badge through messages, flags, fonts and
 * sizes, and checks both the reported state and the painted pixels. A test usually puts a plain
 * widget in a decorator inside a window, shows the window, calls setMessage and then reads the
 * badge through messageIcon(). Visibility and layout checks need the shown window, while the
 * painting test grabs a bare badge. The count tests share one rule: a badge may shorten a number
 * to "99+", but it must not read as less than the count, nor spill over the badge's edges.
 */
#include "messagedecorator.h"
#include "messageiconwidget.h"

#include <QtTest>

// QtTest finds the private slots through the meta-object and runs them in declaration order. A
// slot whose name ends in _data fills the table for the slot of the same name without that ending,
// which then runs once per row, so the two names must be changed together.
class TestMessageDecorator : public QObject
{
    Q_OBJECT

private slots:
    void badgeFollowsMessageAndFlags_data();
    void badgeFollowsMessageAndFlags();
    void decoratorAdoptsTheWidget();
    void layoutCentresTheWidgetAndPinsTheBadge_data();
    void layoutCentresTheWidgetAndPinsTheBadge();
    void badgePaintsARedDiscWithWhiteText();
    void countsAreNeverShownSmaller_data();
    void countsAreNeverShownSmaller();
    void legibleSizeKeepsTheRoundBadge_data();
    void legibleSizeKeepsTheRoundBadge();
    void risingCountNeverReadsSmaller_data();
    void risingCountNeverReadsSmaller();
};

// Steps: "t:<text>" setMessage(text), "n:<count>" setMessage(count),
// "show:0/1" showMessage, "valid:0/1" setMessageValid, "font:<css>" the
// window's font.
void TestMessageDecorator::badgeFollowsMessageAndFlags_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("text");

    QTest::newRow("new decorator") << QStringList() << false << QString();
    QTest::newRow("count 3") << QStringList{"n:3"} << true << "3";
    // A count of 0 hides the badge yet still replaces the text, so message() reads "0" and not the
    // earlier "3".
    QTest::newRow("count 0 hides, keeps text") << QStringList{"n:3", "n:0"} << false << "0";
    QTest::newRow("negative count") << QStringList{"n:-2"} << false << "-2";
    QTest::newRow("empty text hides") << QStringList{"n:3", "t:"} << false << QString();
    QTest::newRow("one character again") << QStringList{"t:", "t:!"} << true << "!";
    QTest::newRow("not shown") << QStringList{"n:5", "show:0"} << false << "5";
    QTest::newRow("shown again") << QStringList{"n:5", "show:0", "show:1"} << true << "5";
    // The flag from showMessage outlives a new message: a count set while the badge is switched
    // off is stored but does not bring it back.
    QTest::newRow("message while not shown") << QStringList{"show:0", "n:5"} << false << "5";
    QTest::newRow("invalid whatever the text") << QStringList{"t:new", "valid:0"} << false << "new";
    // setMessageValid decides visibility without looking at the text, so this badge is visible
    // with nothing to read. Only a later setMessage would judge the text again.
    QTest::newRow("valid with empty text") << QStringList{"valid:1"} << true << QString();
    QTest::newRow("two digits kept whole") << QStringList{"n:42"} << true << "42";
    QTest::newRow("a count too long to read whole") << QStringList{"n:123"} << true << "99+";
    QTest::newRow("two digits in a font of the legible size itself")
        << QStringList{"font:font-size: 8px;", "n:42"} << true << "42";
}

void TestMessageDecorator::badgeFollowsMessageAndFlags()
{
    QFETCH(QStringList, steps);
    QFETCH(bool, visible);
    QFETCH(QString, text);

    QWidget window;
    // Created without a parent: the decorator becomes its parent, so the window's destructor frees
    // both.
    auto* button = new QWidget;
    auto* decorator = new MessageDecorator(button, &window);
    // isVisible() is true only when all ancestors are visible too, so without this the rows that
    // expect a visible badge would fail.
    window.show();
    for (const QString& step : steps) {
        const QString key = step.section(':', 0, 0);
        // Takes everything after the first colon, later colons included: "font:font-size: 8px;"
        // gives "font-size: 8px;", and "t:" gives an empty text.
        const QString value = step.section(':', 1);
        if (key == "t")
            decorator->setMessage(value);
        else if (key == "n")
            decorator->setMessage(value.toInt());
        else if (key == "show")
            decorator->showMessage(value == "1");
        else if (key == "valid")
            decorator->setMessageValid(value == "1");
        else if (key == "font")
            window.setStyleSheet(QStringLiteral("QWidget { %1 }").arg(value));
    }
    QCOMPARE(decorator->messageIcon()->isVisible(), visible);
    QCOMPARE(decorator->messageIcon()->message(), text);
}

void TestMessageDecorator::decoratorAdoptsTheWidget()
{
    QWidget window;
    // Starts as a child of the window, so the parent check below proves that the decorator really
    // reparents it.
    auto* button = new QWidget(&window);
    auto* decorator = new MessageDecorator(button, &window);
    QCOMPARE(decorator->decoratedObject(), button);
    QCOMPARE(button->parentWidget(), decorator);
    QCOMPARE(decorator->messageIcon()->parentWidget(), decorator);
    QCOMPARE(decorator->messageIcon()->size(), QSize(16, 16));
    // The window is not shown here, so isVisible() would be false for any child. isHidden() tells
    // whether the badge itself is hidden.
    QVERIFY(decorator->messageIcon()->isHidden());
}

void TestMessageDecorator::layoutCentresTheWidgetAndPinsTheBadge_data()
{
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<QSize>("inner");
    QTest::addColumn<QPoint>("widgetAt");
    QTest::addColumn<QPoint>("badgeAt");

    // The widget sits at half the spare room, (40 - 24) / 2 = 8 and (30 - 24) / 2 = 3. The badge
    // is 16 wide and ends at the right edge: 40 - 16 = 24.
    QTest::newRow("40x30 around 24x24") << QSize(40, 30) << QSize(24, 24) << QPoint(8, 3) << QPoint(24, 0);
    // Half of 17 and half of 7 lose their fraction, giving 8 and 3, while the badge still follows
    // the full width: 41 - 16 = 25.
    QTest::newRow("odd margins truncate") << QSize(41, 31) << QSize(24, 24) << QPoint(8, 3) << QPoint(25, 0);
    // The offsets go negative, (20 - 30) / 2 = -5 and (20 - 24) / 2 = -2: the widget overhangs
    // evenly and is not shrunk.
    QTest::newRow("widget larger than the decorator") << QSize(20, 20) << QSize(30, 24) << QPoint(-5, -2)
                                                      << QPoint(4, 0);
}

void TestMessageDecorator::layoutCentresTheWidgetAndPinsTheBadge()
{
    QFETCH(QSize, outer);
    QFETCH(QSize, inner);
    QFETCH(QPoint, widgetAt);
    QFETCH(QPoint, badgeAt);

    QWidget window;
    auto* button = new QWidget;
    button->resize(inner);
    auto* decorator = new MessageDecorator(button, &window);
    decorator->setMessage(7);
    window.show();
    // Resized after show() because a visible widget gets its resize event at once, while a hidden
    // one gets it only when shown.
    decorator->resize(outer);
    QCOMPARE(button->size(), inner);
    QCOMPARE(button->pos(), widgetAt);
    QCOMPARE(decorator->messageIcon()->geometry(), QRect(badgeAt, QSize(16, 16)));
    // Raised: the badge is drawn over the decorated widget.
    QCOMPARE(decorator->children().last(), decorator->messageIcon());
}

void TestMessageDecorator::badgePaintsARedDiscWithWhiteText()
{
    MessageIconWidget badge;
    badge.setFixedSize(16, 16);
    // Grabs the badge anew at each call, so it counts what the current message paints. The circle
    // is centred between pixels 7 and 8 and has radius 6. Pure red has a lightness of about 127,
    // well below the limit of 200, so only light text pixels count.
    auto whitePixels = [&badge]() {
        const QImage image = badge.grab().toImage();
        int white = 0;
        // Inside the disc only: around it the window background shows.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                if ((x - 7.5) * (x - 7.5) + (y - 7.5) * (y - 7.5) < 36)
                    white += QColor(image.pixel(x, y)).lightness() > 200 ? 1 : 0;
        return white;
    };

    const QImage plain = badge.grab().toImage();
    QCOMPARE(QColor(plain.pixel(8, 8)), QColor(255, 0, 0));
    QCOMPARE(QColor(plain.pixel(2, 8)), QColor(255, 0, 0));
    QVERIFY(QColor(plain.pixel(0, 0)) != QColor(255, 0, 0)); // outside the disc
    QCOMPARE(whitePixels(), 0);

    badge.setMessage("3");
    const QImage digit = badge.grab().toImage();
    QVERIFY(whitePixels() > 0);
    QCOMPARE(QColor(digit.pixel(2, 8)), QColor(255, 0, 0)); // left of the text
}

void TestMessageDecorator::countsAreNeverShownSmaller_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("font");
    for (const char* font : {"", "font-size: 16px;", "font: bold 11px;"}) {
        // The values stand on both sides of each change of length, 9 and 10, 99 and 100, and end
        // at the largest 32-bit int.
        for (int n : {1, 9, 10, 42, 99, 100, 1000, 2147483647})
            QTest::addRow("%d %s", n, font) << n << QString::fromLatin1(font);
    }
}

void TestMessageDecorator::countsAreNeverShownSmaller()
{
    QFETCH(int, count);
    QFETCH(QString, font);
    QWidget window;
    window.setStyleSheet(QStringLiteral("QWidget { %1 }").arg(font));
    auto* decorator = new MessageDecorator(new QWidget, &window);
    decorator->resize(40, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    decorator->setMessage(count);
    MessageIconWidget* badge = decorator->messageIcon();
    QVERIFY(badge->isVisible());

    // The count whole, or "99+": never a number smaller than the count.
    const QString text = badge->message();
    // Any text other than the plain number must be exactly "99+", and that is allowed only above
    // 99. So 42 has to appear whole in every font, even where it needs a smaller size to fit.
    if (text != QString::number(count)) {
        QCOMPARE(text, QStringLiteral("99+"));
        QVERIFY(count > 99);
    }
    // Readable: not drawn smaller than 8 px (or the badge's own font).
    const int own = QFontInfo(badge->font()).pixelSize();
    QVERIFY(QFontInfo(badge->fittingFont(text)).pixelSize() >= qMin(own, 8));
    // Nothing of it is cut at the badge's edges: the text stays inside.
    const QImage image = badge->grab().toImage();
    // Grabs the same badge without text, then puts the text back. Pixels that differ between the
    // two images are those the text touched, whatever its colour or smoothing.
    badge->setMessage(QString());
    const QImage disc = badge->grab().toImage();
    badge->setMessage(text);
    // Starts as a null rectangle; uniting it with each differing pixel grows it into the bounding
    // box of the drawn text.
    QRect white;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != disc.pixel(x, y))
                white |= QRect(x, y, 1, 1);
    QVERIFY(!white.isEmpty());
    // Leaves one pixel free on every side: rows 1 to 14 of 16, and all columns but the first and
    // last.
    QVERIFY2(QRect(1, 1, badge->width() - 2, 14).contains(white),
             qPrintable(QStringLiteral("%1 painted over %2,%3 .. %4,%5")
                            .arg(text)
                            .arg(white.left())
                            .arg(white.top())
                            .arg(white.right())
                            .arg(white.bottom())));
}

void TestMessageDecorator::legibleSizeKeepsTheRoundBadge_data()
{
    QTest::addColumn<QString>("font");
    for (const char* font : {"font-size: 8px;", "font: bold 8px;"})
        QTest::newRow(font) << QString::fromLatin1(font);
}

// Two digits in a font of exactly the legible size do not fit from where a
// single digit starts, but across the disc they are legible: the badge stays
// round, the digits drawn at that size.
void TestMessageDecorator::legibleSizeKeepsTheRoundBadge()
{
    QFETCH(QString, font);
    QWidget window;
    window.setStyleSheet(QStringLiteral("QWidget { %1 }").arg(font));
    auto* decorator = new MessageDecorator(new QWidget, &window);
    decorator->resize(60, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    decorator->setMessage(42);
    MessageIconWidget* badge = decorator->messageIcon();
    // Makes sure the font that was really resolved has the legible size, since the platform may
    // pick another one than the style sheet asked for. The cast gives QCOMPARE an int on both
    // sides.
    QCOMPARE(QFontInfo(badge->font()).pixelSize(), int(MessageIconWidget::LegiblePixelSize));
    // Else the size comparison is never made.
    QVERIFY2(QFontMetricsF(badge->font()).horizontalAdvance(QStringLiteral("42")) > MessageIconWidget::BadgeSize - 6,
             "two digits fit from the single digit's start in this font");
    QCOMPARE(badge->widthFor(QStringLiteral("42")), int(MessageIconWidget::BadgeSize));
    // Still 16 by 16 at the right edge of a decorator 60 wide, so its left edge is at 60 - 16 =
    // 44.
    QCOMPARE(badge->geometry(), QRect(decorator->width() - 16, 0, 16, 16));
    QCOMPARE(QFontInfo(badge->fittingFont(QStringLiteral("42"))).pixelSize(), int(MessageIconWidget::LegiblePixelSize));
}

// A count that rises one by one, as export tasks pile up: what the badge
// reads never falls below a count it has shown whole, and all of it is drawn
// on the badge, which stays in its decorator's corner.
void TestMessageDecorator::risingCountNeverReadsSmaller_data()
{
    QTest::addColumn<QString>("font");
    QTest::newRow("style's font") << QString();
    QTest::newRow("16 px") << QStringLiteral("font-size: 16px;");
    QTest::newRow("bold 11 px") << QStringLiteral("font: bold 11px;");
}

void TestMessageDecorator::risingCountNeverReadsSmaller()
{
    QFETCH(QString, font);
    QWidget window;
    window.setStyleSheet(QStringLiteral("QWidget { %1 }").arg(font));
    auto* button = new QWidget;
    button->resize(64, 64);
    auto* decorator = new MessageDecorator(button, &window);
    decorator->resize(70, 68);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    MessageIconWidget* badge = decorator->messageIcon();
    // The highest count so far that the badge displayed in full; the loop raises it and checks
    // every later text against it.
    int shownWhole = 0;
    for (int count = 95; count <= 105; ++count) {
        decorator->setMessage(count);
        const QString text = badge->message();
        const bool whole = text == QString::number(count);
        if (!whole)
            QCOMPARE(text, QStringLiteral("99+"));
        // "99+" is read as 99. After a whole 99 that passes, but had 100 ever been shown whole,
        // "99+" for 101 would fail, as 99 is less than 100.
        QVERIFY2(QString(text).remove('+').toInt() >= shownWhole,
                 qPrintable(QStringLiteral("%1 reads %2 after %3 was shown").arg(count).arg(text).arg(shownWhole)));
        if (whole)
            shownWhole = count;
        QCOMPARE(decorator->messageIcon()->height(), 16);
        // QRect::topRight() is the last pixel inside, hence width() - 1, here 69. A badge wider
        // than 16 must therefore grow to the left.
        QCOMPARE(badge->geometry().topRight(), QPoint(decorator->width() - 1, 0));
        QVERIFY(badge->width() >= 16);
        QVERIFY(QFontInfo(badge->fittingFont(text)).pixelSize() >= qMin(QFontInfo(badge->font()).pixelSize(), 8));
        QVERIFY2(QFontMetrics(badge->fittingFont(text)).horizontalAdvance(text) <= badge->width() - 2,
                 qPrintable(text));
    }
    // Fixes where the switch happens: 99 is the last count shown whole, and 100 already reads
    // "99+".
    QCOMPARE(shownWhole, 99);
    QCOMPARE(badge->message(), QStringLiteral("99+"));
    // Back to a single digit: the round badge again.
    decorator->setMessage(3);
    // A badge that had widened must shrink again and move back to x = 70 - 16 = 54.
    QCOMPARE(badge->geometry(), QRect(decorator->width() - 16, 0, 16, 16));
}

// Supplies main() with the application object that widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestMessageDecorator)
#include "tst_messagedecorator.moc"
