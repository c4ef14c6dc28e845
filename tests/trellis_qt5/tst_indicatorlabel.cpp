/*
 * Renders the label into an image off screen and judges the chevron from its pixels, without
 * comparing against stored pictures. The centre of brightness tells which way the tip points, and
 * a search for bluish pixels tells whether the hover colour was really painted. Hovering is
 * simulated by sending enter and leave events, so the label is never shown.
 */
#include "indicatorlabel.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

// The chevron label: size, direction of the drawn chevron, hover colour.
class TestIndicatorLabel : public QObject
{
    Q_OBJECT

private slots:
    void pointsDownAtFirst();
    void chevronPointsTheGivenWay_data();
    void chevronPointsTheGivenWay();
    void lightsUpUnderThePointer();
};

namespace {

QImage render(IndicatorLabel& label)
{
    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(Qt::black);
    // DrawChildren alone leaves out the window background, so pixels the label does not paint stay
    // black and carry no weight in litCentroid().
    label.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Mean position of the lit pixels, relative to the label's centre.
QPointF litCentroid(const QImage& image)
{
    // Sums pixel offsets weighted by grey value, so half-covered edge pixels count in part.
    double sx = 0, sy = 0, n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const double weight = qGray(image.pixel(x, y));
            // pixel centres; the painter's centre lies at (width / 2, height / 2)
            sx += weight * (x + 0.5 - image.width() / 2);
            // The division is on integers: for a height of 13 the centre is 6, so row 6 counts as
            // +0.5 and row 5 as -0.5.
            sy += weight * (y + 0.5 - image.height() / 2);
            n += weight;
        }
    }
    // An all-black image gives the centre, which reads as pointing nowhere and fails the direction
    // checks.
    return n > 0 ? QPointF(sx / n, sy / n) : QPointF();
}

} // namespace

void TestIndicatorLabel::pointsDownAtFirst()
{
    IndicatorLabel label;
    QCOMPARE(label.size(), QSize(15, 13));
    QCOMPARE(label.minimumSize(), QSize(15, 13));
    QCOMPARE(label.maximumSize(), QSize(15, 13));
    QCOMPARE(label.direction(), IndicatorLabel::Down);
    // The direction table passes plain integers, so the enum's numbers matter.
    QCOMPARE(int(IndicatorLabel::Down), 1);
    QCOMPARE(label.color(), QColor(Qt::white));
    const QPointF c = litCentroid(render(label));
    QVERIFY2(c.y() > 0.4 && qAbs(c.x()) < 0.4, qPrintable(QStringLiteral("%1,%2").arg(c.x()).arg(c.y())));
}

void TestIndicatorLabel::chevronPointsTheGivenWay_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("dx"); // sign of the tip's side
    QTest::addColumn<int>("dy");
    QTest::newRow("up") << 0 << 0 << -1;
    QTest::newRow("down") << 1 << 0 << 1;
    QTest::newRow("left") << 2 << -1 << 0;
    QTest::newRow("right") << 3 << 1 << 0;
}

void TestIndicatorLabel::chevronPointsTheGivenWay()
{
    QFETCH(int, direction);
    QFETCH(int, dx);
    QFETCH(int, dy);
    IndicatorLabel label(IndicatorLabel::Down);
    label.updateDirection(IndicatorLabel::IndicatorDirection(direction));
    QCOMPARE(int(label.direction()), direction);
    const QPointF c = litCentroid(render(label));
    // Turns an offset into -1, 0 or 1. Anything within 0.4 pixel of the centre counts as centred,
    // so small rounding from smoothing does not look like a direction.
    const auto side = [](double v) { return v > 0.4 ? 1 : (v < -0.4 ? -1 : 0); };
    QCOMPARE(side(c.x()), dx);
    QCOMPARE(side(c.y()), dy);
}

void TestIndicatorLabel::lightsUpUnderThePointer()
{
    IndicatorLabel label(IndicatorLabel::Up);
    const auto bluish = [](const QImage& image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                // White and grey have equal channels and stay below the margin. The hover colour
                // has 175 - 126 = 49 more blue than red, so its well-covered pixels pass.
                if (qBlue(p) > qRed(p) + 20)
                    return true;
            }
        return false;
    };
    QVERIFY(!bluish(render(label)));

    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(&label, &enter);
    QCOMPARE(label.color(), QColor(126, 152, 175));
    QVERIFY(bluish(render(label)));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&label, &leave);
    QCOMPARE(label.color(), QColor(Qt::white));
    QVERIFY(!bluish(render(label)));
}

QTEST_MAIN(TestIndicatorLabel)
#include "tst_indicatorlabel.moc"
