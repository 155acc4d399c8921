/*
 * Paints the event status symbols at run time into transparent 16 x 16 images. Draw maps an index
 * to one of the painting routines, Image paints one symbol on demand, and Icon builds and caches
 * icons of all symbols on its first valid call. Each routine draws in a 16-unit coordinate box and
 * sets its own pen and brush before drawing. Several shape ranges share one ten-colour palette.
 */
#include "zorEventImages.h"

#include <QGuiApplication>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>
#include <cmath>

namespace {

const std::array<QColor, 10> &Palette()
{
    // Ten colours, read by Draw at offsets 0 to 9; being a function-local static, they are built
    // once, on first use.
    static const std::array<QColor, 10> colors = {
        QColor(0xd3, 0x2f, 0x2f), QColor(0xf5, 0x7c, 0x00), QColor(0xf9, 0xa8, 0x25), QColor(0x38, 0x8e, 0x3c),
        QColor(0x00, 0x89, 0x7b), QColor(0x19, 0x76, 0xd2), QColor(0x28, 0x35, 0x93), QColor(0x7b, 0x1f, 0xa2),
        QColor(0xc2, 0x18, 0x5b), QColor(0x61, 0x61, 0x61)};
    return colors;
}

QPen Outline(const QColor &c)
{
    // Outlines are a darker variant of the fill colour (value divided by 1.5), one unit wide.
    return QPen(c.darker(150), 1.0);
}

void Person(QPainter &p)
{
    const QColor c(0x19, 0x76, 0xd2);
    p.setPen(Outline(c));
    p.setBrush(c.lighter(130));
    // Head circle at the top; the body below it is a closed curve.
    p.drawEllipse(QRectF(5, 1.5, 6, 6));
    QPainterPath body;
    body.moveTo(2, 15);
    // The curve rises from (2,15) toward control points at height 9 and comes back down to
    // (14,15); closeSubpath adds the flat bottom edge.
    body.cubicTo(2, 9, 14, 9, 14, 15);
    body.closeSubpath();
    p.setBrush(c);
    p.drawPath(body);
}

void Clock(QPainter &p)
{
    const QColor c(0xf5, 0x7c, 0x00);
    p.setPen(QPen(c.darker(130), 1.5));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    // Both hands start at the centre (8,8): one points straight up, the shorter one down to the
    // right.
    p.setPen(QPen(Qt::black, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 8), QPointF(8, 4));
    p.drawLine(QPointF(8, 8), QPointF(11, 9.5));
}

void Check(QPainter &p, const QColor &c)
{
    p.setPen(Outline(c));
    p.setBrush(c);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(4.5, 8.5), QPointF(7, 11), QPointF(11.5, 5)}));
}

void Circle(QPainter &p, const QColor &c)
{
    // The gradient is centred at (6,6), up and left of the circle's centre (8,8), which gives a
    // highlight near the top-left; radius 8 reaches the full colour at the edge.
    QRadialGradient g(QPointF(6, 6), 8);
    g.setColorAt(0, c.lighter(160));
    g.setColorAt(1, c);
    p.setPen(Outline(c));
    p.setBrush(g);
    p.drawEllipse(QRectF(2, 2, 12, 12));
}

void Flag(QPainter &p, const QColor &c)
{
    p.setPen(QPen(QColor(0x55, 0x55, 0x55), 1.5));
    // Flag pole first; the cloth after it has wavy top and bottom edges, each a cubic curve.
    p.drawLine(QPointF(3, 1.5), QPointF(3, 15));
    QPainterPath flag;
    flag.moveTo(3.5, 2);
    flag.cubicTo(7, 0.5, 9, 3.5, 14, 2);
    flag.lineTo(14, 9);
    flag.cubicTo(9, 10.5, 7, 7.5, 3.5, 9);
    flag.closeSubpath();
    p.setPen(Outline(c));
    p.setBrush(c);
    p.drawPath(flag);
}

void Square(QPainter &p, const QColor &c)
{
    p.setPen(Outline(c));
    p.setBrush(c);
    p.drawRoundedRect(QRectF(2.5, 2.5, 11, 11), 2, 2);
    p.setPen(QPen(c.lighter(170), 1));
    // A lighter line just inside the top edge.
    p.drawLine(QPointF(4.5, 4.5), QPointF(11, 4.5));
}

void Triangle(QPainter &p, const QColor &c)
{
    p.setPen(Outline(c));
    p.setBrush(c);
    p.drawPolygon(QPolygonF({QPointF(8, 1.5), QPointF(15, 14.5), QPointF(1, 14.5)}));
    // A white bar and dot inside the triangle, drawn with round caps.
    p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 6), QPointF(8, 10));
    p.drawPoint(QPointF(8, 12.5));
}

void Diamond(QPainter &p, const QColor &c)
{
    p.setPen(Outline(c));
    p.setBrush(c);
    p.drawPolygon(QPolygonF({QPointF(8, 1), QPointF(15, 8), QPointF(8, 15), QPointF(1, 8)}));
    p.setBrush(c.lighter(150));
    p.setPen(Qt::NoPen);
    // The polygon's points (12.5,8), (8,8) and (3.5,8) lie on one line, so this is the upper half
    // of the diamond, filled lighter; NoPen keeps an outline off the midline.
    p.drawPolygon(QPolygonF({QPointF(8, 3.5), QPointF(12.5, 8), QPointF(8, 8), QPointF(3.5, 8)}));
}

void Star(QPainter &p, const QColor &c)
{
    QPolygonF star;
    // Ten vertices alternate between outer radius 7.3 and inner radius 3.0, 36 degrees apart,
    // starting straight up: i = 0 gives (8, 8.4 - 7.3) = (8, 1.1).
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? 7.3 : 3.0;
        const double a = -M_PI / 2 + i * M_PI / 5;
        star << QPointF(8 + r * std::cos(a), 8.4 + r * std::sin(a));
    }
    p.setPen(Outline(c));
    p.setBrush(c);
    p.drawPolygon(star);
}

void Cross(QPainter &p)
{
    const QColor c(0xd3, 0x2f, 0x2f);
    p.setPen(Outline(c));
    p.setBrush(c);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 5), QPointF(11, 11));
    p.drawLine(QPointF(11, 5), QPointF(5, 11));
}

void Exclamation(QPainter &p)
{
    const QColor c(0xd3, 0x2f, 0x2f);
    p.setPen(Outline(c));
    p.setBrush(c);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 4), QPointF(8, 8.5));
    p.drawPoint(QPointF(8, 11.8));
}

void Question(QPainter &p)
{
    const QColor c(0x19, 0x76, 0xd2);
    p.setPen(Outline(c));
    p.setBrush(c);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    QPainterPath q;
    q.moveTo(5.5, 6);
    q.cubicTo(5.5, 2.8, 10.5, 2.8, 10.5, 6);
    // A hook of two cubic curves, with the dot below it.
    q.cubicTo(10.5, 7.8, 8, 7.8, 8, 9.5);
    p.setPen(QPen(Qt::white, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(q);
    p.drawPoint(QPointF(8, 12.2));
}

void Bell(QPainter &p)
{
    const QColor c(0xf9, 0xa8, 0x25);
    QPainterPath b;
    b.moveTo(3, 12);
    b.cubicTo(4.5, 10, 3.5, 3, 8, 3);
    b.cubicTo(12.5, 3, 11.5, 10, 13, 12);
    b.closeSubpath();
    p.setPen(Outline(c));
    p.setBrush(c);
    p.drawPath(b);
    // Small circles below and above the bell's body.
    p.drawEllipse(QRectF(6.5, 12, 3, 3));
    p.drawEllipse(QRectF(7, 1, 2, 2));
}

void Phone(QPainter &p)
{
    const QColor c(0x38, 0x8e, 0x3c);
    QPainterPath h;
    h.moveTo(3, 2);
    h.lineTo(6, 2);
    h.lineTo(7, 5.5);
    h.lineTo(5.2, 6.8);
    // The handset outline, with its notch formed by the cubic curve between the two short
    // segments.
    h.cubicTo(6.2, 9, 7.2, 10, 9.2, 10.8);
    h.lineTo(10.5, 9);
    h.lineTo(14, 10);
    h.lineTo(14, 13);
    h.cubicTo(7, 14.5, 1.5, 9, 3, 2);
    h.closeSubpath();
    p.setPen(Outline(c));
    p.setBrush(c);
    p.drawPath(h);
}

void Envelope(QPainter &p)
{
    const QColor c(0x61, 0x61, 0x61);
    p.setPen(Outline(c));
    p.setBrush(QColor(0xff, 0xf8, 0xe1));
    p.drawRect(QRectF(1.5, 3.5, 13, 9));
    p.setBrush(Qt::NoBrush);
    // The flap is a V from the top corners down to the middle.
    p.drawPolyline(QPolygonF({QPointF(1.5, 3.5), QPointF(8, 9), QPointF(14.5, 3.5)}));
}

void Wrench(QPainter &p)
{
    const QColor c(0x54, 0x6e, 0x7a);
    p.setPen(QPen(c, 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(3.5, 12.5), QPointF(9, 7));
    p.setPen(Outline(c));
    p.setBrush(c);
    QPainterPath head;
    head.addEllipse(QRectF(8, 1.5, 7, 7));
    QPainterPath jaw;
    jaw.addRect(QRectF(11, 0, 5, 4.5));
    // The jaw is the head circle minus a rectangle cut from its top-right; subtracted returns a
    // new path and leaves head unchanged.
    p.drawPath(head.subtracted(jaw));
}

void Truck(QPainter &p)
{
    const QColor c(0x19, 0x76, 0xd2);
    p.setPen(Outline(c));
    p.setBrush(c);
    p.drawRect(QRectF(1, 4, 9, 7));
    p.drawPolygon(QPolygonF({QPointF(10, 6), QPointF(13, 6), QPointF(15, 8.5), QPointF(15, 11), QPointF(10, 11)}));
    p.setBrush(QColor(0x33, 0x33, 0x33));
    p.drawEllipse(QRectF(2.5, 10, 3.5, 3.5));
    p.drawEllipse(QRectF(10.5, 10, 3.5, 3.5));
}

void Calendar(QPainter &p)
{
    const QColor c(0xd3, 0x2f, 0x2f);
    p.setPen(Outline(QColor(0x61, 0x61, 0x61)));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 2.5, 13, 12));
    p.setBrush(c);
    p.drawRect(QRectF(1.5, 2.5, 13, 3.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x61, 0x61, 0x61));
    // Two rows of three 2 x 2 squares, 3.5 apart across and 3 apart down: the first at (3.5,7.5),
    // the last at (10.5,10.5).
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < 3; ++k)
            p.drawRect(QRectF(3.5 + k * 3.5, 7.5 + r * 3, 2, 2));
}

void Hourglass(QPainter &p)
{
    const QColor c(0x7b, 0x1f, 0xa2);
    p.setPen(Outline(c));
    p.setBrush(c.lighter(160));
    p.drawPolygon(QPolygonF(
        {QPointF(3, 1.5), QPointF(13, 1.5), QPointF(8, 8), QPointF(13, 14.5), QPointF(3, 14.5), QPointF(8, 8)}));
    p.setBrush(c);
    p.drawPolygon(QPolygonF({QPointF(5, 14), QPointF(11, 14), QPointF(8, 10.5)}));
}

// The symbols in index order.
void Draw(QPainter &p, int index)
{
    const auto &pal = Palette();
    // Index ranges: 0 person, 1 clock, 2 check; 3-12 circles, 13-22 flags and 23-32 squares, each
    // in palette colours 0-9; 33-40 triangles and 41-48 diamonds in colours 0-7; 49 and 50 stars;
    // 51-59 single symbols; 60 the hourglass. Index 15 is a flag in colour 2.
    if (index == 0)
        return Person(p);
    if (index == 1)
        return Clock(p);
    if (index == 2)
        return Check(p, QColor(0x38, 0x8e, 0x3c));
    if (index <= 12)
        return Circle(p, pal.at(index - 3));
    if (index <= 22)
        return Flag(p, pal.at(index - 13));
    if (index <= 32)
        return Square(p, pal.at(index - 23));
    if (index <= 40)
        return Triangle(p, pal.at(index - 33));
    if (index <= 48)
        return Diamond(p, pal.at(index - 41));
    // Index 49 uses palette colour 2 and index 50 colour 1.
    if (index <= 50)
        return Star(p, pal.at(index == 49 ? 2 : 1));
    switch (index) {
    case 51: return Cross(p);
    case 52: return Exclamation(p);
    case 53: return Question(p);
    case 54: return Bell(p);
    case 55: return Phone(p);
    case 56: return Envelope(p);
    case 57: return Wrench(p);
    case 58: return Truck(p);
    case 59: return Calendar(p);
    // Image only passes 0 to Count - 1, so only index 60 reaches here.
    default: return Hourglass(p);
    }
}

} // namespace

namespace zorEventImages {

QImage Image(int index)
{
    // Out-of-range indexes give a null image before any painting.
    if (index < 0 || index >= Count)
        return {};
    // A freshly made QImage holds undefined pixels, so it is filled transparent and the areas no
    // symbol covers stay see-through.
    QImage img(Size, Size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // Antialiasing is needed because the shapes use fractional coordinates.
    p.setRenderHint(QPainter::Antialiasing);
    Draw(p, index);
    // The painter is ended so that painting is finished before the image is returned.
    p.end();
    return img;
}

QIcon Icon(int index)
{
    // The cache is filled lazily. Pixmaps and icons need a QGuiApplication, so without one the
    // call returns a null icon and the cache stays empty.
    static QList<QIcon> icons;
    if (index < 0 || index >= Count || !qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return {};
    if (icons.isEmpty()) {
        // All Count icons are built on the first valid call, so every later call only indexes the
        // list.
        for (int i = 0; i < Count; ++i)
            icons.append(QIcon(QPixmap::fromImage(Image(i))));
    }
    return icons.at(index);
}

} // namespace zorEventImages
