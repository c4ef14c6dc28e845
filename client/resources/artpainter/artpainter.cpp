// Draws the client's images at build time, one consistent set:
//   artpainter alertdesk OUTDIR   the alarm page's six images and alertdesk.qrc
//   artpainter artbank OUTDIR     the resource tree under Resources/, artbank.qrc
//                                 (the style sheet and translations are listed,
//                                 their files come from the source tree)
// Shapes are drawn with QPainter from a table of names; states differ in
// colour: "nor" grey, "hover" light, "pressed"/"selected" amber.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <QtMath>

#include <cstdio>
#include <functional>

namespace {

// main sets this before anything is drawn; save and writeQrc both build their paths from it.
QString g_out;
// Grows with each successful save, so the qrc lists what this run has written.
QStringList g_files; // relative to g_out, for the qrc

QColor ink(const QString& state)
{
    if (state == "hover")
        return QColor(235, 238, 242);
    if (state == "pressed" || state == "selected")
        return QColor(255, 170, 40);
    // "nor" has no branch of its own: it and unknown states end here.
    return QColor(178, 184, 192);
}

// Creates the folder first, since QImage::save does not. The path is recorded after the write has
// succeeded, so a failed image never reaches the qrc.
bool save(const QImage& image, const QString& path)
{
    QDir().mkpath(QFileInfo(g_out + "/" + path).path());
    if (!image.save(g_out + "/" + path)) {
        std::fprintf(stderr, "artpainter: cannot write %s\n", qPrintable(path));
        return false;
    }
    g_files << path;
    return true;
}

QImage canvas(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; without the fill they would show wherever a glyph does
    // not paint.
    image.fill(Qt::transparent);
    return image;
}

// A drawing routine gets the painter, the rectangle to draw in and the colour, so one glyph serves
// several states and sizes. It may leave pen and brush changed, because each image has a painter
// of its own.
typedef std::function<void(QPainter&, const QRectF&, const QColor&)> Glyph;

// The arrow points up at angle 0 and turns clockwise: 90 is right, 180 down, -90 left. The painter
// is restored at the end because callers such as video_Downloads go on drawing in unrotated
// coordinates.
void arrow(QPainter& p, const QRectF& r, const QColor& c, qreal angle)
{
    p.save();
    p.translate(r.center());
    p.rotate(angle);
    // The shorter side rules, so the arrow keeps its shape in any rectangle. At 20 x 20, s is 10:
    // the tip lies 8 above the centre, the head is 14 wide and the shaft 5.
    const qreal s = qMin(r.width(), r.height()) / 2.0;
    QPainterPath path;
    path.moveTo(0, -s * 0.8);
    path.lineTo(s * 0.7, s * 0.1);
    path.lineTo(s * 0.25, s * 0.1);
    path.lineTo(s * 0.25, s * 0.8);
    path.lineTo(-s * 0.25, s * 0.8);
    path.lineTo(-s * 0.25, s * 0.1);
    path.lineTo(-s * 0.7, s * 0.1);
    path.closeSubpath();
    p.fillPath(path, c);
    p.restore();
}

Glyph arrowGlyph(qreal angle)
{
    // The angle is captured by value, as the glyph is called long after this function has
    // returned.
    return [angle](QPainter& p, const QRectF& r, const QColor& c) { arrow(p, r, c, angle); };
}

// A screen layout: cells as fractions of the square.
Glyph layoutGlyph(const QList<QRectF>& cells)
{
    // The glyph holds its own copy of the cells, since callers pass temporary lists.
    return [cells](QPainter& p, const QRectF& r, const QColor& c) {
        p.setPen(QPen(c, 1));
        p.setBrush(c.darker(260));
        // The inset of half a pixel centres the one-pixel outline on whole pixels, so it stays
        // sharp under antialiasing. In a 2 x 2 layout at 30 pixels the first cell runs from 0.5 to
        // 14.5.
        for (const QRectF& cell : cells)
            p.drawRect(QRectF(r.x() + cell.x() * r.width(), r.y() + cell.y() * r.height(),
                              cell.width() * r.width(), cell.height() * r.height()).adjusted(0.5, 0.5, -0.5, -0.5));
    };
}

QList<QRectF> grid(int columns, int rows)
{
    QList<QRectF> cells;
    // Cells are listed row by row. The casts to qreal matter: x / columns in integers would put
    // each cell at 0.
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x)
            cells << QRectF(qreal(x) / columns, qreal(y) / rows, 1.0 / columns, 1.0 / rows);
    return cells;
}

// One large cell at the top left over n columns, the rest around it.
QList<QRectF> bigAndSmall(int n, int bigSpan)
{
    QList<QRectF> cells;
    const qreal u = 1.0 / n;
    cells << QRectF(0, 0, bigSpan * u, bigSpan * u);
    // Adds the unit cells outside the large one, n x n less bigSpan x bigSpan of them: (3, 2)
    // gives 9 - 4 = 5, (4, 3) gives 16 - 9 = 7 and (4, 2) gives 16 - 4 = 12, as the names in
    // glyphs say.
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x)
            if (x >= bigSpan || y >= bigSpan)
                cells << QRectF(x * u, y * u, u, u);
    return cells;
}

Glyph textGlyph(const QString& text)
{
    return [text](QPainter& p, const QRectF& r, const QColor& c) {
        p.setPen(QPen(c, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(r.adjusted(2, 2, -2, -2), 4, 4);
        QFont f("DejaVu Sans");
        // The text scales with the image and is cut to whole pixels: 15 at a height of 40, 6 at
        // 16. A height below 3 would give 0, which is no valid pixel size.
        f.setPixelSize(int(r.height() * 0.38));
        f.setBold(true);
        p.setFont(f);
        p.drawText(r, Qt::AlignCenter, text);
    };
}

// Leaves the pen in the glyph's colour; the sign of lensGlyph and the disc of irisGlyph are drawn
// with it.
void lensBody(QPainter& p, const QRectF& r, const QColor& c)
{
    p.setPen(QPen(c, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(r.adjusted(4, 4, -4, -4));
}

Glyph lensGlyph(const QString& sign)
{
    return [sign](QPainter& p, const QRectF& r, const QColor& c) {
        lensBody(p, r, c);
        QFont f("DejaVu Sans");
        f.setPixelSize(int(r.height() * 0.5));
        f.setBold(true);
        p.setFont(f);
        p.drawText(r, Qt::AlignCenter, sign);
    };
}

Glyph irisGlyph(bool open)
{
    return [open](QPainter& p, const QRectF& r, const QColor& c) {
        lensBody(p, r, c);
        // At 35 pixels the ring has a radius of 13.5, the disc 11.2 when open and 4.9 when closed,
        // so even the open disc leaves a gap to the ring.
        const qreal k = open ? 0.32 : 0.14;
        p.setBrush(c);
        p.drawEllipse(r.center(), r.width() * k, r.height() * k);
    };
}

// Sets its own pen and clears the brush, and leaves both that way: a caller that adds to the
// picture must choose its pen after this call.
void camera(QPainter& p, const QRectF& r, const QColor& c)
{
    p.setPen(QPen(c, 2));
    p.setBrush(Qt::NoBrush);
    const QRectF body = r.adjusted(r.width() * 0.12, r.height() * 0.3, -r.width() * 0.12, -r.height() * 0.18);
    p.drawRoundedRect(body, 4, 4);
    p.drawEllipse(body.center(), body.height() * 0.3, body.height() * 0.3);
    // The small box stands on the body's top edge: at 40 pixels the body starts at 12 and the box
    // runs from 8 to 12.
    p.drawRect(QRectF(body.x() + body.width() * 0.15, body.y() - r.height() * 0.1, body.width() * 0.25,
                      r.height() * 0.1));
}

void play(QPainter& p, const QRectF& r, const QColor& c, bool reverse = false)
{
    QPainterPath path;
    const qreal w = r.width() * 0.5, h = r.height() * 0.6;
    // The upper left corner of the triangle's box, centred in r. At 40 pixels the box is 20 x 24
    // and starts at (10, 8); the point lies at (30, 20), or at (10, 20) when reversed.
    const QPointF o(r.center().x() - w / 2, r.center().y() - h / 2);
    if (!reverse) {
        path.moveTo(o);
        path.lineTo(o + QPointF(w, h / 2));
        path.lineTo(o + QPointF(0, h));
    } else {
        path.moveTo(o + QPointF(w, 0));
        path.lineTo(o + QPointF(0, h / 2));
        path.lineTo(o + QPointF(w, h));
    }
    path.closeSubpath();
    p.fillPath(path, c);
}

void gear(QPainter& p, const QRectF& r, const QColor& c)
{
    p.save();
    p.translate(r.center());
    const qreal s = qMin(r.width(), r.height()) / 2.0;
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // Each pass draws a tooth at the top and turns the painter by 45 degrees, so eight passes make
    // the full circle. A tooth reaches from 0.85 s down to 0.45 s, inside the disc of 0.55 s drawn
    // next, so no gap shows at its root.
    for (int i = 0; i < 8; ++i) {
        p.drawRect(QRectF(-s * 0.12, -s * 0.85, s * 0.24, s * 0.4));
        p.rotate(45);
    }
    p.drawEllipse(QPointF(0, 0), s * 0.55, s * 0.55);
    // The hub is painted in a fixed dark colour and is not a transparent hole.
    p.setBrush(QColor(40, 42, 46));
    p.drawEllipse(QPointF(0, 0), s * 0.22, s * 0.22);
    p.restore();
}

void magnifier(QPainter& p, const QRectF& r, const QColor& c)
{
    p.setPen(QPen(c, 3, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const QRectF lens(r.x() + r.width() * 0.18, r.y() + r.height() * 0.18, r.width() * 0.45, r.height() * 0.45);
    p.drawEllipse(lens);
    // A circle crosses the diagonal about 0.146 of its width in from the corner of its box.
    // Starting the handle at 0.12 brings it close enough for the two thick strokes to join.
    p.drawLine(lens.bottomRight() - QPointF(lens.width() * 0.12, lens.height() * 0.12),
               r.bottomRight() - QPointF(r.width() * 0.16, r.height() * 0.16));
}

// A key is the stem of the file name and also what sizeOf chooses the size by, so renaming an
// entry can change its size.
QMap<QString, Glyph> glyphs()
{
    QMap<QString, Glyph> g;
    g["camView_1"] = layoutGlyph(grid(1, 1));
    g["camView_2x2"] = layoutGlyph(grid(2, 2));
    g["camView_3x2"] = layoutGlyph(grid(3, 2));
    g["camView_2x3"] = layoutGlyph(grid(2, 3));
    g["camView_1and5"] = layoutGlyph(bigAndSmall(3, 2));
    g["camView_1and7"] = layoutGlyph(bigAndSmall(4, 3));
    g["camView_3x3"] = layoutGlyph(grid(3, 3));
    g["camView_1and12"] = layoutGlyph(bigAndSmall(4, 2));
    g["camView_4x4"] = layoutGlyph(grid(4, 4));
    // The lambda is called on the spot to build the list: two cells of 0.5 x 0.4 on top, then
    // three rows of six, each 0.2 high, which fill the remaining 0.6.
    g["camView_2and18"] = layoutGlyph([] {
        QList<QRectF> cells{QRectF(0, 0, 0.5, 0.4), QRectF(0.5, 0, 0.5, 0.4)};
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < 6; ++x)
                cells << QRectF(x / 6.0, 0.4 + y * 0.2, 1 / 6.0, 0.2);
        return cells;
    }());
    g["camView_5x5"] = layoutGlyph(grid(5, 5));
    g["camView_6x6"] = layoutGlyph(grid(6, 6));
    // These insets are fixed pixels made for a 40-pixel image: the frame is 28 x 20 and the filled
    // picture 12 x 10, against 22 x 14 in imgSize_Stretch. They do not scale with sizeOf.
    g["imgSize_Normal"] = [](QPainter& p, const QRectF& r, const QColor& c) {
        p.setPen(QPen(c, 2));
        p.drawRect(r.adjusted(6, 10, -6, -10));
        p.fillRect(r.adjusted(14, 15, -14, -15), c);
    };
    g["imgSize_Stretch"] = [](QPainter& p, const QRectF& r, const QColor& c) {
        p.setPen(QPen(c, 2));
        p.drawRect(r.adjusted(6, 10, -6, -10));
        p.fillRect(r.adjusted(9, 13, -9, -13), c);
    };
    g["imgSize_1X"] = textGlyph("1x");
    g["imgSize_2X"] = textGlyph("2x");
    g["imgSize_3X"] = textGlyph("3x");
    g["ptz_leftup"] = arrowGlyph(-45);
    g["ptz_up"] = arrowGlyph(0);
    g["ptz_rightup"] = arrowGlyph(45);
    g["ptz_left"] = arrowGlyph(-90);
    g["ptz_right"] = arrowGlyph(90);
    g["ptz_leftdown"] = arrowGlyph(-135);
    g["ptz_down"] = arrowGlyph(180);
    g["ptz_rightdown"] = arrowGlyph(135);
    g["ptz_zoomIn"] = lensGlyph("+");
    g["ptz_zoomOut"] = lensGlyph("-");
    g["ptz_focusfar"] = lensGlyph("F");
    g["ptz_focusnear"] = lensGlyph("N");
    g["ptz_iris_open"] = irisGlyph(true);
    g["ptz_iris_close"] = irisGlyph(false);
    g["ptz_addPreset"] = textGlyph("P+");
    g["ptz_subPreset"] = textGlyph("P-");
    g["snapshot_capture"] = camera;
    g["video_Disable"] = [](QPainter& p, const QRectF& r, const QColor& c) {
        camera(p, r, c);
        // Set after camera, which would otherwise replace this thicker pen.
        p.setPen(QPen(c, 3));
        p.drawLine(r.topLeft() + QPointF(6, 6), r.bottomRight() - QPointF(6, 6));
    };
    g["video_Info"] = textGlyph("i");
    g["video_Timeline"] = [](QPainter& p, const QRectF& r, const QColor& c) {
        p.setPen(QPen(c, 2));
        const qreal y = r.center().y();
        p.drawLine(QPointF(r.left() + 4, y), QPointF(r.right() - 4, y));
        // Six ticks have five gaps: at 40 pixels they stand 6.4 apart, from 4 to 36. Even ticks
        // are 8 high and odd ones 4.
        for (int i = 0; i < 6; ++i) {
            const qreal x = r.left() + 4 + i * (r.width() - 8) / 5;
            p.drawLine(QPointF(x, y - (i % 2 ? 4 : 8)), QPointF(x, y));
        }
    };
    g["video_Downloads"] = [](QPainter& p, const QRectF& r, const QColor& c) {
        // The arrow gets a rectangle 8 pixels shorter, which leaves room for the bar: at 40 pixels
        // its tip ends at 28.8 and the bar begins at 33.
        arrow(p, r.adjusted(0, 0, 0, -8), c, 180);
        p.fillRect(QRectF(r.left() + 6, r.bottom() - 7, r.width() - 12, 3), c);
    };
    g["gtt_Go"] = arrowGlyph(90);
    g["search_Motion"] = [](QPainter& p, const QRectF& r, const QColor& c) {
        magnifier(p, r, c);
        p.setPen(QPen(c, 1));
        p.drawLine(r.topLeft() + QPointF(2, r.height() * 0.7), r.topLeft() + QPointF(10, r.height() * 0.7));
    };
    g["search_Bookmarks"] = [](QPainter& p, const QRectF& r, const QColor& c) {
        QPainterPath path;
        const QRectF b = r.adjusted(r.width() * 0.28, 4, -r.width() * 0.28, -4);
        path.moveTo(b.topLeft());
        path.lineTo(b.topRight());
        path.lineTo(b.bottomRight());
        // The middle of the lower edge is pulled up by 30 percent of the height, which cuts the
        // ribbon's notch.
        path.lineTo(b.center().x(), b.bottom() - b.height() * 0.3);
        path.lineTo(b.bottomLeft());
        path.closeSubpath();
        p.fillPath(path, c);
    };
    g["search_CreateClip"] = [](QPainter& p, const QRectF& r, const QColor& c) {
        p.setPen(QPen(c, 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r.adjusted(5, 9, -5, -9));
        // The step is a quarter of the width without its margins: at 40 pixels the marks start at
        // 8, 14, 20 and 26.
        for (int i = 0; i < 4; ++i)
            p.fillRect(QRectF(r.left() + 8 + i * (r.width() - 16) / 4, r.top() + 11, 3, 3), c);
    };
    // play needs a wrapper: its default argument is not part of its type, so the bare function
    // takes four arguments and does not fit Glyph. camera and gear take three and are stored
    // directly.
    g["playback_play"] = [](QPainter& p, const QRectF& r, const QColor& c) { play(p, r, c); };
    g["playback_pause"] = [](QPainter& p, const QRectF& r, const QColor& c) {
        // The bars lie symmetrically about the centre, at 40 pixels from 11.2 to 16.8 and from
        // 23.2 to 28.8.
        p.fillRect(QRectF(r.center().x() - r.width() * 0.22, r.top() + r.height() * 0.2, r.width() * 0.14,
                          r.height() * 0.6), c);
        p.fillRect(QRectF(r.center().x() + r.width() * 0.08, r.top() + r.height() * 0.2, r.width() * 0.14,
                          r.height() * 0.6), c);
    };
    g["playback_prev"] = [](QPainter& p, const QRectF& r, const QColor& c) {
        // The triangle moves right to make room for the bar: at 40 pixels the bar ends at 10.2 and
        // the point begins at 12.4. playback_next mirrors these distances.
        play(p, r.translated(r.width() * 0.06, 0), c, true);
        p.fillRect(QRectF(r.left() + r.width() * 0.18, r.top() + r.height() * 0.2, 3, r.height() * 0.6), c);
    };
    g["playback_next"] = [](QPainter& p, const QRectF& r, const QColor& c) {
        play(p, r.translated(-r.width() * 0.06, 0), c);
        p.fillRect(QRectF(r.right() - r.width() * 0.18 - 3, r.top() + r.height() * 0.2, 3, r.height() * 0.6), c);
    };
    g["playback_FB"] = [](QPainter& p, const QRectF& r, const QColor& c) {
        // Each triangle is half the image wide but they are shifted by only 0.12 either way, so
        // they overlap: at 40 pixels they cover 5.2 to 25.2 and 14.8 to 34.8.
        play(p, r.translated(-r.width() * 0.12, 0), c, true);
        play(p, r.translated(r.width() * 0.12, 0), c, true);
    };
    g["playback_FF"] = [](QPainter& p, const QRectF& r, const QColor& c) {
        play(p, r.translated(-r.width() * 0.12, 0), c);
        play(p, r.translated(r.width() * 0.12, 0), c);
    };
    g["setting_view"] = layoutGlyph(grid(2, 2));
    g["system_Options"] = gear;
    g["system_logout"] = [](QPainter& p, const QRectF& r, const QColor& c) {
        p.setPen(QPen(c, 3, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        const QRectF ring = r.adjusted(7, 7, -7, -7);
        // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. From 120
        // over 300 degrees the arc ends at 60, which leaves a gap of 60 degrees at the top for the
        // line below.
        p.drawArc(ring, 120 * 16, 300 * 16);
        p.drawLine(QPointF(ring.center().x(), ring.top() - 2), QPointF(ring.center().x(), ring.center().y()));
    };
    return g;
}

// Tool-bar button images: 30 x 30 layouts, 20 x 20 pad, 35 x 35 lens, 40 x 40 otherwise.
int sizeOf(const QString& name)
{
    if (name.startsWith("camView_"))
        return 30;
    // After the exclusions only the direction arrows are left. This test must stay ahead of the
    // plain ptz_ one, which would give the arrows 35 as well; "ptz_zoomIn" fails here and gets its
    // 35 there.
    if (name.startsWith("ptz_") && !name.contains("zoom") && !name.contains("focus") && !name.contains("iris")
        && !name.contains("Preset"))
        return 20;
    if (name.startsWith("ptz_"))
        return 35;
    return 40;
}

bool drawToolBar()
{
    const QMap<QString, Glyph> all = glyphs();
    bool ok = true;
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        for (const QString state : {"nor", "hover", "pressed"}) {
            const int s = sizeOf(it.key());
            QImage image = canvas(s, s);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            it.value()(p, QRectF(0, 0, s, s), ink(state));
            // The painter is ended before the image is saved, so that all drawing is finished and
            // the image is free.
            p.end();
            // save stands before && ok, so it runs even after an earlier failure: the remaining
            // images are still written, while ok stays false. The same order is used for the other
            // images.
            ok = save(image, QString("Resources/images/ToolBar/%1_%2.png").arg(it.key(), state)) && ok;
        }
    }
    // Tab images: a 16-pixel mark drawn at the tab's left.
    const QMap<QString, Glyph> tabs{{"tab_live", [](QPainter& p, const QRectF& r, const QColor& c) { camera(p, r, c); }},
                                    {"tab_record", [](QPainter& p, const QRectF& r, const QColor& c) { play(p, r, c); }},
                                    {"tab_admin", gear},
                                    {"tab_help", [](QPainter& p, const QRectF& r, const QColor& c) {
                                         p.setPen(QPen(c, 2));
                                         p.drawEllipse(r.adjusted(1, 1, -1, -1));
                                         QFont f("DejaVu Sans");
                                         f.setPixelSize(11);
                                         f.setBold(true);
                                         p.setFont(f);
                                         p.drawText(r, Qt::AlignCenter, "?");
                                     }},
                                    {"tab_map", [](QPainter& p, const QRectF& r, const QColor& c) {
                                         p.setPen(QPen(c, 2));
                                         p.drawPolyline(QPolygonF(QVector<QPointF>{r.bottomLeft() + QPointF(1, -2), r.topLeft() + QPointF(5, 3),
                                                                  r.bottomRight() - QPointF(5, 3), r.topRight() + QPointF(-1, 2)}));
                                     }}};
    for (auto it = tabs.cbegin(); it != tabs.cend(); ++it) {
        for (const QString state : {"nor", "pressed", "selected"}) {
            QImage image = canvas(16, 16);
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            // The selected mark is dark to stand out on the light tab-selected-bk.png drawn in
            // drawOthers. Tabs have no hover image; their pressed state borrows the hover colour.
            it.value()(p, QRectF(0, 0, 16, 16), state == "selected" ? QColor(40, 40, 40) : ink(state == "pressed" ? "hover" : state));
            p.end();
            ok = save(image, QString("Resources/images/ToolBar/%1_%2.png").arg(it.key(), state)) && ok;
        }
    }
    return ok;
}

// Small 16 x 16 (or given) symbols for the other folders.
bool drawSymbol(const QString& path, int w, int h, const Glyph& glyph, const QColor& colour = QColor(200, 205, 212))
{
    QImage image = canvas(w, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The rectangle is the whole canvas and need not be square. Glyphs that work with fixed insets
    // must suit the size given here.
    glyph(p, QRectF(0, 0, w, h), colour);
    p.end();
    return save(image, path);
}

Glyph barGlyph()
{
    return [](QPainter& p, const QRectF& r, const QColor& c) {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(70, 74, 80));
        g.setColorAt(1, QColor(30, 32, 36));
        p.fillRect(r, g);
        // The colour reaches only this top line, at two thirds of its brightness; the gradient is
        // fixed. The three tool bars drawn with this glyph therefore differ in their upper edge
        // alone.
        p.setPen(c.darker(150));
        p.drawLine(r.topLeft(), r.topRight());
    };
}

bool drawOthers()
{
    bool ok = true;
    const QString pv = "Resources/images/PlayView/";
    // Each entry pairs a file name with its glyph. Adding one is enough to get the image drawn and
    // listed in the qrc, because the loop below passes it on to save.
    const struct {
        const char* name;
        Glyph glyph;
    } playView[] = {
        {"speaker_on.png", textGlyph("S")},       {"speaker_off.png", textGlyph("s")},
        {"microphone_on.png", textGlyph("M")},    {"microphone_off.png", textGlyph("m")},
        {"alarm_on.png", textGlyph("!")},         {"alarm_off.png", textGlyph("-")},
        {"record_local_on.png", [](QPainter& p, const QRectF& r, const QColor&) {
             // Recording is shown in a fixed red, so the colour passed in is left unnamed and
             // unused.
             p.setBrush(QColor(220, 40, 40));
             p.setPen(Qt::NoPen);
             p.drawEllipse(r.adjusted(3, 3, -3, -3));
         }},
        {"record_local_off.png", [](QPainter& p, const QRectF& r, const QColor& c) {
             p.setPen(QPen(c, 2));
             p.drawEllipse(r.adjusted(3, 3, -3, -3));
         }},
        {"snapshot.png", [](QPainter& p, const QRectF& r, const QColor& c) { camera(p, r, c); }},
        {"close.png", textGlyph("x")},
        {"maximize.png", textGlyph("+")},
        {"ptz.png", arrowGlyph(0)},
        {"zoom.png", [](QPainter& p, const QRectF& r, const QColor& c) { magnifier(p, r, c); }},
        {"info.png", textGlyph("i")},
        {"video_lost.png", textGlyph("?")},
    };
    for (const auto& s : playView)
        ok = drawSymbol(pv + s.name, 16, 16, s.glyph) && ok;
    ok = drawSymbol(pv + "layout_background.png", 64, 64, [](QPainter& p, const QRectF& r, const QColor&) {
        p.fillRect(r, QColor(24, 26, 28));
        p.setPen(QColor(60, 64, 70));
        // One pixel less at the right and bottom keeps the border inside the 64 x 64 canvas.
        p.drawRect(r.adjusted(0, 0, -1, -1));
    }) && ok;
    ok = drawSymbol(pv + "PlayWndToolBar.png", 64, 24, barGlyph()) && ok;
    ok = drawSymbol(pv + "PlayWndToolBar2.png", 64, 24, barGlyph(), QColor(255, 170, 40)) && ok;
    ok = drawSymbol(pv + "LoopPlayToolBar.png", 64, 24, barGlyph(), QColor(120, 180, 240)) && ok;

    const QString mf = "Resources/images/MainFrame/";
    const struct {
        const char* name;
        Glyph glyph;
    } mainFrame[] = {
        {"btn_min_nor.png", textGlyph("_")},   {"btn_min_hover.png", textGlyph("_")},
        {"btn_max_nor.png", textGlyph("+")},   {"btn_max_hover.png", textGlyph("+")},
        {"btn_close_nor.png", textGlyph("x")}, {"btn_close_hover.png", textGlyph("x")},
        {"btn_showToolBar.png", arrowGlyph(180)}, {"btn_hideToolBar.png", arrowGlyph(0)},
        {"btn_restore_nor.png", textGlyph("=")}, {"btn_restore_hover.png", textGlyph("=")},
    };
    // Normal and hover entries share a glyph; the word "hover" in the file name alone turns the
    // image amber.
    for (const auto& s : mainFrame)
        ok = drawSymbol(mf + s.name, 20, 20, s.glyph,
                        QString(s.name).contains("hover") ? QColor(255, 170, 40) : QColor(200, 205, 212)) && ok;
    ok = drawSymbol(mf + "logo.png", 120, 32, [](QPainter& p, const QRectF& r, const QColor& c) {
        // The camera takes a square as wide as the logo is high, 32 pixels, and the text starts 4
        // pixels after it, at 36. The text's pen is set later because camera leaves its amber one
        // behind.
        camera(p, QRectF(r.x(), r.y(), r.height(), r.height()), QColor(255, 170, 40));
        QFont f("DejaVu Sans");
        f.setPixelSize(15);
        f.setBold(true);
        p.setFont(f);
        p.setPen(c);
        p.drawText(r.adjusted(r.height() + 4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, "Lookout");
    }) && ok;
    ok = drawSymbol(mf + "login_background.png", 400, 240, [](QPainter& p, const QRectF& r, const QColor&) {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, QColor(49, 59, 66));
        g.setColorAt(1, QColor(20, 22, 23));
        p.fillRect(r, g);
    }) && ok;

    const QString pp = "Resources/images/PlayPage/";
    const struct {
        const char* name;
        Glyph glyph;
    } playPage[] = {
        {"play.png", [](QPainter& p, const QRectF& r, const QColor& c) { play(p, r, c); }},
        {"stop.png", [](QPainter& p, const QRectF& r, const QColor& c) { p.fillRect(r.adjusted(4, 4, -4, -4), c); }},
        {"prev_frame.png", [](QPainter& p, const QRectF& r, const QColor& c) { play(p, r, c, true); }},
        {"next_frame.png", [](QPainter& p, const QRectF& r, const QColor& c) { play(p, r, c); }},
        {"slider_handle.png", [](QPainter& p, const QRectF& r, const QColor& c) {
             p.setBrush(c);
             p.setPen(Qt::NoPen);
             p.drawEllipse(r.adjusted(2, 2, -2, -2));
         }},
        {"slider_groove.png", [](QPainter& p, const QRectF& r, const QColor& c) {
             p.fillRect(QRectF(r.left(), r.center().y() - 1, r.width(), 3), c.darker(150));
         }},
        {"time.png", textGlyph("t")},
        {"range_start.png", arrowGlyph(90)},
        {"range_end.png", arrowGlyph(-90)},
        {"setting.png", gear},
        {"speed_up.png", arrowGlyph(0)},
        {"speed_down.png", arrowGlyph(180)},
    };
    for (const auto& s : playPage)
        ok = drawSymbol(pp + s.name, 16, 16, s.glyph) && ok;

    const QString lg = "Resources/images/Logic/";
    ok = drawSymbol(lg + "tree-item.png", 16, 16, [](QPainter& p, const QRectF& r, const QColor& c) { camera(p, r, c); }) && ok;
    ok = drawSymbol(lg + "tree-folder.png", 16, 16, [](QPainter& p, const QRectF& r, const QColor& c) {
        p.setBrush(c.darker(120));
        p.setPen(Qt::NoPen);
        p.drawRect(r.adjusted(1, 5, -1, -2));
        // The tab runs from 3 to 6 and the folder's body starts at 5, so the two overlap and no
        // seam shows.
        p.drawRect(QRectF(r.left() + 1, r.top() + 3, 6, 3));
    }) && ok;
    // Both expander images ignore the colour passed in: green against grey is the only difference
    // between them.
    ok = drawSymbol(lg + "expander-video.png", 16, 16, [](QPainter& p, const QRectF& r, const QColor&) {
        camera(p, r, QColor(90, 200, 110));
    }) && ok;
    ok = drawSymbol(lg + "expander-video-offline.png", 16, 16, [](QPainter& p, const QRectF& r, const QColor&) {
        camera(p, r, QColor(120, 120, 120));
    }) && ok;

    for (const QString state : {"nor", "hover", "pressed"})
        ok = drawSymbol("Resources/images/ViewSetup/btn_addView_" + state + ".png", 24, 24, textGlyph("+"), ink(state)) && ok;
    ok = drawSymbol("Resources/images/Common/tab-selected-bk.png", 8, 25, [](QPainter& p, const QRectF& r, const QColor&) {
        p.fillRect(r, QColor(216, 216, 216));
        // Two amber pixels along the bottom, from 23 to 25 in this image 25 high.
        p.fillRect(QRectF(r.left(), r.bottom() - 2, r.width(), 2), QColor(255, 170, 40));
    }) && ok;
    return ok;
}

bool drawAlertdesk()
{
    bool ok = true;
    // A badge with its mark at the left; the page writes the count over the
    // plain part to the right of it.
    auto counter = [](const QColor& fill, const QString& mark) {
        // The mark and the fill are copied into the returned glyph, because the arguments are gone
        // by the time it draws.
        return [fill, mark](QPainter& p, const QRectF& r, const QColor&) {
            p.setPen(Qt::NoPen);
            p.setBrush(fill);
            p.drawRoundedRect(r.adjusted(1, 1, -1, -1), 5, 5);
            p.setBrush(fill.darker(140));
            // The darker field for the mark ends at 1 + 17 = 18. Alertdesk::counter places its
            // number from 18 to 58, so a change of width here has to be made there too.
            p.drawRoundedRect(QRectF(r.left() + 1, r.top() + 1, 17, r.height() - 2), 5, 5);
            p.setPen(Qt::white);
            QFont f("DejaVu Sans");
            f.setPixelSize(12);
            f.setBold(true);
            p.setFont(f);
            p.drawText(QRectF(r.left() + 1, r.top(), 17, r.height()), Qt::AlignCenter, mark);
        };
    };
    ok = drawSymbol("Resources/Unsettled.png", 58, 23, counter(QColor(200, 50, 40), "!")) && ok;
    // The check mark is given by its code point, so it does not depend on the encoding of the
    // source.
    ok = drawSymbol("Resources/Settled.png", 58, 23, counter(QColor(60, 150, 80), QString(QChar(0x2713)))) && ok;
    auto chevron = [](bool up) {
        return [up](QPainter& p, const QRectF& r, const QColor& c) {
            p.setPen(QPen(c, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            // Swapping the two heights turns the chevron over: at 24 x 13 the ends are at y 3 and
            // the point at 10, or the reverse for up. The size is that of the collapse button in
            // AlarmProcessWidget.
            const qreal y0 = up ? r.bottom() - 3 : r.top() + 3, y1 = up ? r.top() + 3 : r.bottom() - 3;
            p.drawPolyline(QPolygonF(QVector<QPointF>{QPointF(r.center().x() - 7, y0), QPointF(r.center().x(), y1),
                                     QPointF(r.center().x() + 7, y0)}));
        };
    };
    ok = drawSymbol("Resources/down-arrow.png", 24, 13, chevron(false)) && ok;
    ok = drawSymbol("Resources/down-arrow_hover.png", 24, 13, chevron(false), QColor(255, 170, 40)) && ok;
    ok = drawSymbol("Resources/up-arrow.png", 24, 13, chevron(true)) && ok;
    ok = drawSymbol("Resources/up-arrow_hover.png", 24, 13, chevron(true), QColor(255, 170, 40)) && ok;
    return ok;
}

bool writeQrc(const QString& name, const QStringList& extra)
{
    QFile qrc(g_out + "/" + name + ".qrc");
    if (!qrc.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Declared after qrc and so destroyed before it, which flushes the text while the file is
    // still open.
    QTextStream out(&qrc);
    out << "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/\">\n";
    // Sorted in a copy, so the list does not depend on the order in which the images were drawn.
    // The paths are relative to g_out, where the qrc itself lies.
    QStringList files = g_files;
    std::sort(files.begin(), files.end());
    for (const QString& f : files)
        out << "  <file>" << f << "</file>\n";
    // An entry splits at its first bar: "a.qss|src/a.qss" gives the alias a.qss and the file
    // src/a.qss. Further bars stay in the path.
    for (const QString& e : extra) // alias|path
        out << "  <file alias=\"" << e.section('|', 0, 0) << "\">" << e.section('|', 1) << "</file>\n";
    out << "</qresource>\n</RCC>\n";
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // Must be set before QGuiApplication is constructed, which reads it. The offscreen platform
    // lets the tool draw text on a build machine without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Taken from the application, which has removed Qt's own options, so the positions below count
    // only the tool's arguments.
    const QStringList args = app.arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: artpainter alertdesk|artbank OUTDIR [alias|file ...]\n");
        return 2;
    }
    g_out = args.at(2);
    // An unknown mode matches neither branch and leaves this false, so it ends as a failure with
    // code 1.
    bool ok = false;
    if (args.at(1) == "alertdesk")
        ok = drawAlertdesk();
    else if (args.at(1) == "artbank")
        ok = drawToolBar() && drawOthers();
    // After a failed image the qrc is not written. Exit code 1 means a failed run and 2 missing
    // arguments, so a build step stops on either.
    if (!ok || !writeQrc(args.at(1), args.mid(3))) {
        std::fprintf(stderr, "artpainter: %s failed\n", qPrintable(args.at(1)));
        return 1;
    }
    return 0;
}
