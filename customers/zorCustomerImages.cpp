/*
 * Paints the tree icons in code instead of loading images. Each Draw function paints one shape on
 * a 16 x 16 grid in a given colour, and MakeIcon renders it at 16 and 32 pixels into one QIcon.
 * CustomerIcons builds the 36 customer entries by cycling through shapes and colours, and
 * ProducerIcons builds the three producer entries. Each list is built once, into a function-local
 * static, on first use. Lookups outside a list give an empty icon or an invalid value.
 */
#include "zorCustomerImages.h"

#include "modCustomerManager.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace {

using TDraw = std::function<void(QPainter &, const QColor &)>;

// Every icon is drawn on a 16 x 16 grid and rendered at 16 and 32 pixels.
QIcon MakeIcon(const TDraw &draw, const QColor &color)
{
    QIcon icon;
    for (int size : {16, 32}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        // Scaling by size / 16 (1 or 2) lets every draw function use the same 16-unit coordinates
        // for both pixmaps.
        p.scale(size / 16.0, size / 16.0);
        draw(p, color);
        p.end();
        // Both sizes go into the same icon, which picks the pixmap closest to the size asked for.
        icon.addPixmap(pm);
    }
    return icon;
}

QPen Outline(const QColor &c)
{
    // The outline is the fill colour darkened to about 1/1.7 of its brightness, with round caps
    // and joins.
    return QPen(c.darker(170), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void DrawScale(QPainter &p, const QColor &c)
{
    p.setPen(Outline(c));
    p.setBrush(c);
    // Coordinates ending in .5 put the 1-pixel strokes on pixel centres at 16 pixels.
    p.drawRect(QRectF(1.5, 11.5, 13, 3)); // platform
    p.drawRect(QRectF(10.5, 5.5, 1, 6));  // column
    p.setBrush(QColor(40, 40, 40));
    p.drawRoundedRect(QRectF(7.5, 1.5, 7, 4.5), 1, 1); // indicator
    p.setPen(QPen(QColor(120, 255, 120), 1.0));
    p.drawLine(QPointF(9, 3.7), QPointF(13, 3.7));
}

void DrawOffice(QPainter &p, const QColor &c)
{
    p.setPen(Outline(c));
    p.setBrush(c);
    p.drawRect(QRectF(3.5, 1.5, 9, 13));
    // The windows are drawn without an outline: two columns 4 units apart and four rows 2.7 units
    // apart, with the last row at y 11.1.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 2; ++col)
            p.drawRect(QRectF(5 + col * 4, 3 + row * 2.7, 2, 1.5));
}

void DrawHouse(QPainter &p, const QColor &c)
{
    p.setPen(Outline(c));
    p.setBrush(c);
    QPainterPath path;
    path.moveTo(1.5, 7.5);
    path.lineTo(8, 1.5);
    path.lineTo(14.5, 7.5);
    path.lineTo(12.5, 7.5);
    path.lineTo(12.5, 14.5);
    path.lineTo(3.5, 14.5);
    path.lineTo(3.5, 7.5);
    path.closeSubpath();
    p.drawPath(path);
    // The door is painted white over the filled house.
    p.setBrush(Qt::white);
    p.drawRect(QRectF(6.5, 9.5, 3, 5));
}

void DrawFactory(QPainter &p, const QColor &c)
{
    p.setPen(Outline(c));
    p.setBrush(c);
    QPainterPath path;
    path.moveTo(1.5, 14.5);
    path.lineTo(1.5, 7.5);
    path.lineTo(5.5, 9.5);
    path.lineTo(5.5, 7.5);
    path.lineTo(9.5, 9.5);
    path.lineTo(9.5, 2.5);
    path.lineTo(12.5, 2.5);
    path.lineTo(12.5, 14.5);
    path.closeSubpath();
    p.drawPath(path);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(3.5, 11, 2, 2));
    p.drawRect(QRectF(7, 11, 2, 2));
}

void DrawShop(QPainter &p, const QColor &c)
{
    p.setPen(Outline(c));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 7.5, 11, 7));
    p.setBrush(c);
    p.drawRect(QRectF(1.5, 3.5, 13, 4));
    p.drawRect(QRectF(6.5, 10, 3, 4.5));
}

void DrawPerson(QPainter &p, const QColor &c)
{
    p.setPen(Outline(c));
    p.setBrush(c);
    p.drawEllipse(QRectF(5, 1.5, 6, 6));
    QPainterPath body;
    body.moveTo(2, 14.5);
    // The cubic curve bulges upward to form the shoulders, and closing the path runs a straight
    // line back along the bottom.
    body.cubicTo(2, 8, 14, 8, 14, 14.5);
    body.closeSubpath();
    p.drawPath(body);
}

void DrawTruck(QPainter &p, const QColor &c)
{
    p.setPen(Outline(c));
    p.setBrush(c);
    p.drawRect(QRectF(1.5, 4.5, 8, 7));
    p.drawRect(QRectF(9.5, 7.5, 5, 4));
    p.setBrush(QColor(50, 50, 50));
    p.drawEllipse(QRectF(2.5, 10.5, 3.5, 3.5));
    p.drawEllipse(QRectF(10, 10.5, 3.5, 3.5));
}

void DrawScaleType(QPainter &p, const QColor &c)
{
    p.setPen(Outline(c));
    p.setBrush(c);
    QPainterPath tag;
    tag.moveTo(1.5, 3.5);
    tag.lineTo(9.5, 3.5);
    tag.lineTo(14.5, 8);
    tag.lineTo(9.5, 12.5);
    tag.lineTo(1.5, 12.5);
    tag.closeSubpath();
    p.drawPath(tag);
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(9, 6.5, 3, 3));
    p.setPen(QPen(Qt::white, 1.2));
    p.drawLine(QPointF(3.5, 6.5), QPointF(7, 6.5));
    p.drawLine(QPointF(3.5, 9.5), QPointF(7, 9.5));
}

const QColor ScaleColor(90, 120, 160);

QList<QIcon> CustomerIcons()
{
    // These shapes and colours are used for the icons from index 2 onward.
    const QList<TDraw> shapes{DrawOffice, DrawHouse, DrawFactory, DrawShop, DrawPerson, DrawTruck};
    const QList<QColor> colors{QColor(70, 110, 190), QColor(60, 150, 80),  QColor(200, 120, 40),
                               QColor(170, 60, 60),  QColor(130, 80, 170), QColor(60, 150, 160)};
    QList<QIcon> icons;
    // Entry 0 is a grey office and entry 1 the scale, matching ScaleIcon.
    icons.append(MakeIcon(DrawOffice, QColor(110, 110, 120)));
    icons.append(MakeIcon(DrawScale, ScaleColor));
    // With k = i - 2, icon i uses shape k mod 6 and colour (k / 6) mod 6, so each colour goes
    // through all six shapes before the next colour starts. For example, i = 9 gives k = 7: the
    // house in green. The 34 icons cover five full colours and four shapes of the sixth.
    for (int i = 2; i < TCustomerImageList::CustomerIconCount; ++i) {
        const int k = i - 2;
        icons.append(MakeIcon(shapes.at(k % shapes.size()), colors.at((k / shapes.size()) % colors.size())));
    }
    return icons;
}

QList<QIcon> ProducerIcons()
{
    // The order follows the producer list: factory, scale, scale type.
    return {MakeIcon(DrawFactory, QColor(150, 70, 50)), MakeIcon(DrawScale, ScaleColor),
            MakeIcon(DrawScaleType, QColor(200, 150, 40))};
}

} // namespace

const TCustomerImageList &TCustomerImageList::Customers()
{
    // The list is built on the first call and kept for the program's lifetime, so pointers handed
    // out, such as the one given to the tree model, stay valid.
    static const TCustomerImageList list(CustomerIcons());
    return list;
}

const TCustomerImageList &TCustomerImageList::Producers()
{
    static const TCustomerImageList list(ProducerIcons());
    return list;
}

const TCustomerImageList &TCustomerImageList::ForKind(int kind)
{
    // Any kind other than producers, including unknown values, gets the customer list.
    return kind == TCustomerManager::KindProducers ? Producers() : Customers();
}

QIcon TCustomerImageList::Icon(int index) const
{
    return index >= 0 && index < FIcons.size() ? FIcons.at(index) : QIcon();
}

QVariant TCustomerImageList::Image(int index) const
{
    // Out-of-range indexes give an invalid value rather than an empty icon.
    if (index < 0 || index >= FIcons.size())
        return QVariant();
    return FIcons.at(index);
}
