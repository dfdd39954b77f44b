// Draws the program's icons into the resources folder. Run by
// resources/draw_icons.sh; the PNGs it writes are kept in the repository, so
// the program's build does not need this tool.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

using Draw = std::function<void(QPainter&)>;

// Shared outline colour: a change here shows in the door, sheet, lens, wrench, lamp and colour
// wheel together.
const QColor ink(40, 48, 60);

// Runs one drawing on a canvas of w by h pixels and writes it as a PNG. No scaling is set up, so
// drawing coordinates are pixels and anything outside the canvas is cut off. The folder must exist
// already; a failed write is reported on stderr and returned as false.
bool save(const QString& dir, const QString& name, int w, int h, const Draw& draw)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents, so without this fill the unpainted parts would not be
    // transparent.
    img.fill(Qt::transparent);
    {
        // The enclosing block destroys the painter, and so ends painting, before the image is
        // written.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        draw(p);
    }
    const bool ok = img.save(dir + QLatin1Char('/') + name + QStringLiteral(".png"), "PNG");
    if (!ok)
        std::fprintf(stderr, "cannot write %s\n", qPrintable(name));
    return ok;
}

QPen pen(const QColor& c, qreal w)
{
    QPen p(c, w);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

// A magnifying glass: lens centre (cx, cy), radius r, handle to the lower right.
void magnifier(QPainter& p, qreal cx, qreal cy, qreal r, const QColor& lens)
{
    p.setPen(pen(QColor(90, 60, 30), 5));
    // The rim crosses the diagonal at about 0.707 r, so the handle starts just outside it. With
    // centre 13 and r = 9 it runs from 19.48 to 31. It is drawn before the lens, which covers the
    // inward part of its round cap.
    const qreal d = r * 0.72;
    p.drawLine(QPointF(cx + d, cy + d), QPointF(cx + r + 9, cy + r + 9));
    // The gradient centre lies up and to the left of the lens centre, which puts the highlight
    // there and lets the full lens colour appear only near the lower right rim.
    QRadialGradient g(cx - r / 3, cy - r / 3, r * 1.4);
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, lens);
    p.setBrush(g);
    p.setPen(pen(ink, 2.5));
    p.drawEllipse(QPointF(cx, cy), r, r);
}

void drawExit(QPainter& p)
{
    // An open door with an arrow leaving through it.
    p.setPen(pen(ink, 2));
    p.setBrush(QColor(235, 235, 228));
    p.drawRect(QRectF(4, 3, 16, 26));
    // The hinged edge at x = 4 matches the frame, while the free edge at x = 14 sits lower, 4 at
    // the top and 2 at the bottom. This slant makes the door look open.
    QPolygonF door { { 4, 3 }, { 14, 7 }, { 14, 31 }, { 4, 29 } };
    p.setBrush(QColor(150, 100, 55));
    p.drawPolygon(door);
    p.setBrush(ink);
    p.drawEllipse(QPointF(11.5, 18), 1.2, 1.2);
    p.setPen(pen(QColor(200, 30, 30), 3.5));
    p.drawLine(QPointF(17, 16), QPointF(28, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    // The shaft ends at x = 28, inside this head, and both have the same red, so they merge into
    // one arrow.
    p.drawPolygon(QPolygonF { { 30.5, 16 }, { 23, 9.5 }, { 23, 22.5 } });
}

// With open false only the tabbed back is drawn; with open true a sheet and a slanted front flap
// are added.
void folder(QPainter& p, bool open)
{
    p.setPen(pen(QColor(140, 100, 10), 1.5));
    p.setBrush(QColor(230, 180, 50));
    QPainterPath back;
    back.moveTo(3, 8);
    back.lineTo(12, 8);
    back.lineTo(15, 11);
    back.lineTo(28, 11);
    back.lineTo(28, 27);
    back.lineTo(3, 27);
    back.closeSubpath();
    p.drawPath(back);
    if (open) {
        // The order back, sheet, flap gives the depth: the sheet reaches down to y = 19 and the
        // flap, starting at y = 15, hides its lower part.
        p.setBrush(Qt::white);
        p.setPen(pen(QColor(150, 150, 150), 1));
        p.drawRect(QRectF(8, 5, 15, 14));
        p.setBrush(QColor(250, 205, 80));
        p.setPen(pen(QColor(140, 100, 10), 1.5));
        p.drawPolygon(QPolygonF { { 7, 15 }, { 31, 15 }, { 27, 27 }, { 3, 27 } });
    }
}

void drawFileOpen(QPainter& p) { folder(p, true); }

void drawFileSave(QPainter& p)
{
    // A diskette.
    p.setPen(pen(QColor(20, 40, 90), 1.5));
    p.setBrush(QColor(50, 90, 170));
    QPainterPath body;
    body.moveTo(4, 4);
    body.lineTo(25, 4);
    body.lineTo(28, 7);
    body.lineTo(28, 28);
    body.lineTo(4, 28);
    body.closeSubpath();
    p.drawPath(body);
    p.setBrush(QColor(250, 250, 245));
    p.drawRect(QRectF(8, 4, 15, 10));
    // Repeats the body colour, so the small rectangle looks like an opening in the light plate.
    p.setBrush(QColor(50, 90, 170));
    p.setPen(Qt::NoPen);
    p.drawRect(QRectF(18, 6, 3, 6));
    p.setBrush(QColor(200, 205, 215));
    p.setPen(pen(QColor(20, 40, 90), 1));
    p.drawRect(QRectF(8, 18, 16, 10));
}

void drawFileNew(QPainter& p)
{
    // A blank sheet with a turned corner and a spark.
    p.setPen(pen(ink, 1.5));
    p.setBrush(Qt::white);
    QPolygonF sheet { { 6, 3 }, { 20, 3 }, { 26, 9 }, { 26, 29 }, { 6, 29 } };
    p.drawPolygon(sheet);
    p.setBrush(QColor(215, 215, 215));
    // The long side of this triangle, from (20, 3) to (26, 9), lies on the cut corner of the
    // sheet. Move both together.
    p.drawPolygon(QPolygonF { { 20, 3 }, { 20, 9 }, { 26, 9 } });
    p.setPen(pen(QColor(230, 160, 0), 2));
    const QPointF c(10, 8);
    // Each stroke passes through the centre in both directions, so four strokes at 0, 45, 90 and
    // 135 degrees give eight rays.
    for (int i = 0; i < 4; ++i) {
        const qreal a = i * M_PI / 4;
        p.drawLine(c + QPointF(5 * std::cos(a), 5 * std::sin(a)), c - QPointF(5 * std::cos(a), 5 * std::sin(a)));
    }
}

void drawSearch(QPainter& p)
{
    // A globe under a magnifying glass: looking something up on the web.
    p.setPen(pen(QColor(20, 80, 140), 1.5));
    p.setBrush(QColor(120, 180, 235));
    p.drawEllipse(QPointF(13, 13), 10, 10);
    // The brush stays off from here on, so the lens drawn later is only a ring and the globe
    // remains visible through it. The magnifier helper would fill its lens and cover the globe.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(13, 13), 4.5, 10);
    p.drawLine(QPointF(3, 13), QPointF(23, 13));
    p.drawLine(QPointF(5, 8), QPointF(21, 8));
    p.drawLine(QPointF(5, 18), QPointF(21, 18));
    p.setPen(pen(ink, 2.5));
    p.drawEllipse(QPointF(19, 19), 6, 6);
    p.setPen(pen(QColor(90, 60, 30), 4.5));
    p.drawLine(QPointF(23.5, 23.5), QPointF(29, 29));
}

// The wrench is built upright around the origin, then moved to the canvas centre and turned 45
// degrees clockwise, which puts its head at the upper right. save and restore keep that
// transformation from outliving the function.
void drawWrench(QPainter& p)
{
    p.save();
    p.translate(16, 16);
    p.rotate(45);
    QPainterPath w;
    w.addRoundedRect(QRectF(-3, -6, 6, 20), 2, 2);
    QPainterPath head;
    head.addEllipse(QPointF(0, -8), 7.5, 7.5);
    QPainterPath jaw;
    jaw.addRect(QRectF(-3, -17, 6, 9));
    // Uniting shaft and head first leaves a single outline with no seam between them. The jaw
    // rectangle reaches above the head, from y = -17 to -8, so subtracting it opens the top down
    // to the centre of the head.
    QPainterPath shape = w.united(head).subtracted(jaw);
    // The gradient runs across the shaft in the rotated coordinates, so the shading turns with the
    // tool.
    QLinearGradient g(-7, 0, 7, 0);
    g.setColorAt(0, QColor(210, 215, 222));
    g.setColorAt(1, QColor(120, 128, 140));
    p.setBrush(g);
    p.setPen(pen(ink, 1.5));
    p.drawPath(shape);
    p.restore();
}

void drawVerify(QPainter& p)
{
    // A chip with a green tick over it.
    p.setPen(pen(QColor(90, 90, 90), 1.5));
    // The pins are full lines through the chip, at 9, 13.5, 18 and 22.5 in both directions. The
    // body drawn next covers their middle and leaves only the ends showing.
    for (int i = 0; i < 4; ++i) {
        p.drawLine(QPointF(9 + i * 4.5, 4), QPointF(9 + i * 4.5, 28));
        p.drawLine(QPointF(4, 9 + i * 4.5), QPointF(28, 9 + i * 4.5));
    }
    p.setBrush(QColor(60, 60, 66));
    p.setPen(pen(QColor(30, 30, 30), 1));
    p.drawRoundedRect(QRectF(7, 7, 18, 18), 2, 2);
    // The same tick is drawn twice: white at width 6, then green at 3.5. This leaves a white edge
    // of 1.25 on each side that sets the tick off from the dark chip.
    p.setPen(pen(Qt::white, 6));
    QPolygonF tick { { 9, 17 }, { 14, 23 }, { 27, 8 } };
    p.drawPolyline(tick);
    p.setPen(pen(QColor(20, 160, 40), 3.5));
    p.drawPolyline(tick);
}

void drawMessage(QPainter& p)
{
    // A speech bubble with a question mark.
    QPainterPath b;
    // The tail starts inside the bubble, whose lower edge is at y = 23. Drawing the united path
    // removes the lines where the two overlap.
    b.addRoundedRect(QRectF(3, 4, 26, 19), 6, 6);
    QPainterPath tail;
    tail.moveTo(9, 21);
    tail.lineTo(7, 29);
    tail.lineTo(16, 22);
    tail.closeSubpath();
    p.setBrush(QColor(255, 250, 215));
    p.setPen(pen(QColor(150, 120, 30), 1.5));
    p.drawPath(b.united(tail));
    p.setPen(pen(QColor(30, 80, 160), 2.5));
    // Two curves form the hook and stem, ending at y = 16.5. The dot below has its top at 18.2,
    // which leaves a gap even after the round cap of the stem.
    QPainterPath q;
    q.moveTo(12.5, 10.5);
    q.cubicTo(12.5, 6.5, 20, 6.5, 20, 10.5);
    q.cubicTo(20, 13, 16, 13.5, 16, 16.5);
    p.setBrush(Qt::NoBrush);
    p.drawPath(q);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 80, 160));
    p.drawEllipse(QPointF(16, 19.8), 1.6, 1.6);
}

// Laid out for 48 by 48 pixels, unlike the 32 by 32 drawings.
void drawAppIcon(QPainter& p)
{
    // The program's own icon: a spotlight throwing a beam on a dark tile.
    QLinearGradient bg(0, 0, 0, 48);
    bg.setColorAt(0, QColor(40, 50, 75));
    bg.setColorAt(1, QColor(15, 18, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawRoundedRect(QRectF(1, 1, 46, 46), 8, 8);
    // Opacity falls from 230 at the lamp to 40 at the far end, so the beam fades into the tile.
    QLinearGradient beam(12, 12, 38, 42);
    beam.setColorAt(0, QColor(255, 240, 150, 230));
    beam.setColorAt(1, QColor(255, 200, 60, 40));
    p.setBrush(beam);
    p.drawPolygon(QPolygonF { { 14, 10 }, { 20, 16 }, { 44, 36 }, { 30, 44 } });
    p.setBrush(QColor(255, 220, 90, 110));
    p.drawEllipse(QPointF(37, 40), 9, 5);
    p.save();
    // After this shift and turn the x axis points to the lower right, along the beam. The housing
    // and the lens at (7, 0) can then be given as if the lamp were lying flat.
    p.translate(14, 14);
    p.rotate(45);
    p.setBrush(QColor(200, 205, 215));
    p.setPen(pen(QColor(240, 240, 245), 1.2));
    p.drawRoundedRect(QRectF(-10, -6, 16, 12), 2, 2);
    p.setBrush(QColor(255, 245, 180));
    p.drawEllipse(QPointF(7, 0), 3, 6);
    p.restore();
    p.setPen(pen(QColor(240, 60, 60), 2.2));
    p.drawLine(QPointF(6, 40), QPointF(14, 40));
    p.setPen(pen(QColor(60, 220, 90), 2.2));
    p.drawLine(QPointF(6, 35), QPointF(11, 35));
    p.setPen(pen(QColor(80, 140, 255), 2.2));
    p.drawLine(QPointF(6, 30), QPointF(9, 30));
}

// The horizontal bar is common to both signs; a positive one adds the vertical bar that makes it a
// plus. Both bars are centred on (13, 13), the lens centre passed to magnifier, and must move with
// it.
void drawZoom(QPainter& p, int sign)
{
    magnifier(p, 13, 13, 9, QColor(200, 225, 245));
    p.setPen(pen(ink, 2.5));
    p.drawLine(QPointF(8.5, 13), QPointF(17.5, 13));
    if (sign > 0)
        p.drawLine(QPointF(13, 8.5), QPointF(13, 17.5));
}

void drawLupka(QPainter& p) { magnifier(p, 13, 13, 9, QColor(170, 215, 170)); }

// Sets its own pen and brush, so callers may mix it with other drawing in any order. It leaves
// both changed for whatever is drawn next.
void lamp(QPainter& p, QPointF c, qreal r, bool lit)
{
    p.setPen(pen(ink, 1.5));
    if (lit) {
        QRadialGradient g(c - QPointF(r / 3, r / 3), r * 1.5);
        g.setColorAt(0, QColor(255, 255, 200));
        g.setColorAt(1, QColor(250, 190, 30));
        p.setBrush(g);
    } else {
        p.setBrush(QColor(245, 245, 245));
    }
    p.drawEllipse(c, r, r);
}

void selectionFrame(QPainter& p)
{
    QPen dash(QColor(30, 90, 200), 1.5, Qt::DashLine);
    p.setPen(dash);
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(2.5, 2.5, 27, 27));
}

void drawSelect(QPainter& p)
{
    selectionFrame(p);
    lamp(p, { 10, 10 }, 4.5, true);
    lamp(p, { 22, 10 }, 4.5, true);
    lamp(p, { 10, 22 }, 4.5, true);
    lamp(p, { 22, 22 }, 4.5, true);
}

void drawDeselect(QPainter& p)
{
    lamp(p, { 10, 10 }, 4.5, false);
    lamp(p, { 22, 10 }, 4.5, false);
    lamp(p, { 10, 22 }, 4.5, false);
    lamp(p, { 22, 22 }, 4.5, false);
    // Drawn after the lamps so that the stroke crosses over them; it passes through the centres of
    // the lower left and upper right ones.
    p.setPen(pen(QColor(200, 30, 30), 2.5));
    p.drawLine(QPointF(4, 28), QPointF(28, 4));
}

void drawInvert(QPainter& p)
{
    lamp(p, { 10, 10 }, 4.5, true);
    lamp(p, { 22, 10 }, 4.5, false);
    lamp(p, { 10, 22 }, 4.5, false);
    lamp(p, { 22, 22 }, 4.5, true);
    p.setPen(pen(QColor(30, 90, 200), 2));
    p.setBrush(Qt::NoBrush);
    // Arc angles are in sixteenths of a degree, counter-clockwise from three o'clock. The arcs
    // cover 100 to 170 and 280 to 350 degrees, so they face each other across the centre.
    p.drawArc(QRectF(4, 4, 24, 24), 100 * 16, 70 * 16);
    p.drawArc(QRectF(4, 4, 24, 24), 280 * 16, 70 * 16);
}

void drawColors(QPainter& p)
{
    // A colour wheel for the 18 x 18 colour button.
    const QColor hues[] = { Qt::red, Qt::yellow, Qt::green, Qt::cyan, Qt::blue, Qt::magenta };
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {
        p.setBrush(hues[i]);
        // Starts at twelve o'clock and goes clockwise because the span is negative: red takes 90
        // down to 30 degrees, yellow 30 down to -30, and six sectors close the circle.
        p.drawPie(QRectF(1, 1, 16, 16), (90 - i * 60) * 16, -60 * 16);
    }
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(9, 9), 3, 3);
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(ink, 1));
    p.drawEllipse(QRectF(1, 1, 16, 16));
}

// The fixture marks on the visualisation canvas: green when the fixture is
// complete, red when not; a selected one sits in a bright frame.
Draw fixtureMark(bool complete, bool selected)
{
    return [=](QPainter& p) {
        // The frame goes first, so the disc lies on top of its translucent yellow.
        if (selected) {
            p.setPen(pen(QColor(255, 210, 0), 2));
            p.setBrush(QColor(255, 240, 160, 120));
            p.drawRoundedRect(QRectF(1, 1, 19, 19), 3, 3);
        }
        const QColor c = complete ? QColor(20, 170, 50) : QColor(210, 30, 30);
        QRadialGradient g(8.5, 8.5, 8);
        g.setColorAt(0, c.lighter(170));
        g.setColorAt(1, c);
        p.setBrush(g);
        p.setPen(pen(c.darker(170), 1.2));
        p.drawEllipse(QPointF(10.5, 10.5), 6, 6);
    };
}

// Draws a 24 by 16 flag from bands with relative widths. Vertical bands share the width of 24,
// horizontal ones the height of 16.
Draw stripes(bool vertical, std::initializer_list<std::pair<int, QColor>> parts)
{
    // The copy is needed because the array behind an initializer_list lives only as long as the
    // call expression, while the returned drawing runs later.
    std::vector<std::pair<int, QColor>> v(parts);
    return [=](QPainter& p) {
        int total = 0;
        for (const auto& s : v)
            total += s.first;
        const qreal len = vertical ? 24 : 16;
        qreal at = 0;
        p.setPen(Qt::NoPen);
        for (const auto& [n, c] : v) {
            // The parts are weights: 1, 2, 1 on a height of 16 gives bands of 4, 8 and 4. As len
            // is a qreal, three equal bands get 5.33 each, without integer rounding. An empty list
            // never reaches this division.
            const qreal l = len * n / total;
            p.setBrush(c);
            p.drawRect(vertical ? QRectF(at, 0, l, 16) : QRectF(0, at, 24, l));
            at += l;
        }
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 0, 90), 1));
        // The half-pixel offset centres the thin line on the outermost pixels, so the translucent
        // border stays sharp and inside the canvas.
        p.drawRect(QRectF(0.5, 0.5, 23, 15));
    };
}

// The layers depend on their order: the diagonals first, white under red, then the upright cross
// over them.
void drawUk(QPainter& p)
{
    const QColor blue(1, 33, 105), red(200, 16, 46);
    p.setPen(Qt::NoPen);
    p.setBrush(blue);
    p.drawRect(QRectF(0, 0, 24, 16));
    p.setPen(QPen(Qt::white, 3.2));
    p.drawLine(QPointF(0, 0), QPointF(24, 16));
    p.drawLine(QPointF(24, 0), QPointF(0, 16));
    p.setPen(QPen(red, 1.1));
    p.drawLine(QPointF(0, 0), QPointF(24, 16));
    p.drawLine(QPointF(24, 0), QPointF(0, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The white bars are 5 wide and the red ones 3, with the same centres, which leaves a white
    // edge of 1 on each side of the red cross.
    p.drawRect(QRectF(9.5, 0, 5, 16));
    p.drawRect(QRectF(0, 5.5, 24, 5));
    p.setBrush(red);
    p.drawRect(QRectF(10.5, 0, 3, 16));
    p.drawRect(QRectF(0, 6.5, 24, 3));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.drawRect(QRectF(0.5, 0.5, 23, 15));
}

} // namespace

// Writes every icon of the table into the folder given as the first argument, or into the current
// folder when there is none. The exit code is 1 if at least one icon could not be written.
int main(int argc, char* argv[])
{
    // Comes before argv is read, because Qt removes the options it recognises itself from argc and
    // argv.
    QGuiApplication app(argc, argv);
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();

    // The name becomes the file name without its extension. Width and height must suit the
    // coordinates used in draw, as nothing is scaled to fit.
    struct Icon
    {
        const char* name;
        int w, h;
        Draw draw;
    };
    const Icon icons[] = {
        { "exit", 32, 32, drawExit },
        { "fileopen", 32, 32, drawFileOpen },
        { "filesave", 32, 32, drawFileSave },
        { "filenew", 32, 32, drawFileNew },
        { "szukaj", 32, 32, drawSearch },
        { "wrench", 32, 32, drawWrench },
        { "verify", 32, 32, drawVerify },
        { "message", 32, 32, drawMessage },
        { "xl_sh", 48, 48, drawAppIcon },
        { "zoomin", 32, 32, [](QPainter& p) { drawZoom(p, 1); } },
        { "zoomout", 32, 32, [](QPainter& p) { drawZoom(p, -1); } },
        { "lupka", 32, 32, drawLupka },
        { "select", 32, 32, drawSelect },
        { "deselect", 32, 32, drawDeselect },
        { "invert", 32, 32, drawInvert },
        { "colors", 18, 18, drawColors },
        { "LE-zr", 21, 21, fixtureMark(true, true) },
        { "LE-zs", 21, 21, fixtureMark(true, false) },
        { "LE-cr", 21, 21, fixtureMark(false, true) },
        { "LE-cs", 21, 21, fixtureMark(false, false) },
        { "en", 24, 16, drawUk },
        { "pl", 24, 16, stripes(false, { { 1, Qt::white }, { 1, QColor(220, 20, 60) } }) },
        { "de", 24, 16, stripes(false, { { 1, Qt::black }, { 1, QColor(221, 0, 0) }, { 1, QColor(255, 206, 0) } }) },
        { "fr", 24, 16, stripes(true, { { 1, QColor(0, 35, 149) }, { 1, Qt::white }, { 1, QColor(237, 41, 57) } }) },
        { "it", 24, 16, stripes(true, { { 1, QColor(0, 146, 70) }, { 1, Qt::white }, { 1, QColor(206, 43, 55) } }) },
        { "es", 24, 16,
            stripes(false, { { 1, QColor(170, 21, 27) }, { 2, QColor(241, 191, 0) }, { 1, QColor(170, 21, 27) } }) },
        { "ru", 24, 16, stripes(false, { { 1, Qt::white }, { 1, QColor(0, 57, 166) }, { 1, QColor(213, 43, 30) } }) },
    };
    bool ok = true;
    // save stands on the left of the && so that it still runs after an earlier failure; with the
    // operands swapped, the first failed icon would stop all later ones from being written.
    for (const auto& i : icons)
        ok = save(dir, QString::fromLatin1(i.name), i.w, i.h, i.draw) && ok;
    return ok ? 0 : 1;
}
