/*
 * Sets up a tree view over the user manager's tree model and selection model, and passes header
 * clicks, double clicks, typed search text and language changes on to the model or the manager. A
 * mouse press stores in the manager whether it landed off an expand button, and the double-click
 * handler reads that flag before emitting OpenNodeRequested. Sorting goes from a header click to
 * the model, which reports the new order back through SortChanged to set the header's indicator.
 * Incremental search keeps the typed text, its timer and the last hit between calls.
 */
#include "zorUserTreeView.h"

#include "modUserManager.h"
#include "zorIniManager.h"
#include "zorRights.h"
#include "zorUserTreeModel.h"

#include <QEvent>
#include <QHeaderView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <iterator>

namespace {

// One image of the default list, drawn at the given size.
QPixmap DrawImage(int index, int size, bool selected)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    // Index 0 draws a person; any other index draws a coloured disc, with clock hands added for 1
    // and a tick for 2.
    if (index == 0) {
        // a person: head and shoulders
        p.setPen(Qt::NoPen);
        // Selected images draw the person in white.
        p.setBrush(selected ? QColor(Qt::white) : QColor(0x3A, 0x6E, 0xA5));
        p.drawEllipse(QRectF(s * 0.32, s * 0.06, s * 0.36, s * 0.36));
        QPainterPath body;
        body.moveTo(s * 0.1, s * 0.96);
        body.cubicTo(s * 0.1, s * 0.5, s * 0.9, s * 0.5, s * 0.9, s * 0.96);
        body.closeSubpath();
        p.drawPath(body);
        return pm;
    }
    static const QColor colours[] = {
        QColor(0xE6, 0x8A, 0x00), QColor(0x2E, 0x9E, 0x44), QColor(0xC6, 0x28, 0x28), QColor(0x1E, 0x6F, 0xD9),
        QColor(0x8E, 0x44, 0xAD), QColor(0x00, 0x96, 0x88), QColor(0xD4, 0xAC, 0x0D), QColor(0x79, 0x55, 0x48),
        QColor(0x60, 0x7D, 0x8B), QColor(0xE9, 0x1E, 0x63), QColor(0x7C, 0xB3, 0x42), QColor(0x3F, 0x51, 0xB5),
        QColor(0xFF, 0x57, 0x22), QColor(0x00, 0xAC, 0xC1), QColor(0x9E, 0x9E, 0x9E),
    };
    // Indices from 1 cycle through the 15 colours: index 1 takes the first, 15 the last, and 16
    // would wrap to the first again.
    const QColor c = colours[(index - 1) % int(std::size(colours))];
    const QRectF disc(s * 0.08, s * 0.08, s * 0.84, s * 0.84);
    // Pen widths scale with the image, so the outline is 1 px at 16 px and 2 px at 32 px.
    p.setPen(QPen(c.darker(130), s / 16.0));
    p.setBrush(c);
    p.drawEllipse(disc);
    QPen mark(Qt::white, s / 8.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(mark);
    p.setBrush(Qt::NoBrush);
    if (index == 1) {
        // open: clock hands
        p.drawLine(QPointF(s * 0.5, s * 0.5), QPointF(s * 0.5, s * 0.26));
        p.drawLine(QPointF(s * 0.5, s * 0.5), QPointF(s * 0.68, s * 0.6));
    } else if (index == 2) {
        // finished: a tick
        QPainterPath tick;
        tick.moveTo(s * 0.28, s * 0.52);
        tick.lineTo(s * 0.44, s * 0.68);
        tick.lineTo(s * 0.72, s * 0.34);
        p.drawPath(tick);
    }
    return pm;
}

} // namespace

TUserTreeView::TUserTreeView(TUserManager *users, TIniManager *ini, QWidget *parent)
    : QTreeView(parent), FUsers(users), FIni(ini)
{
    setObjectName(QStringLiteral("TreeUsers"));
    // The view takes both the model and the selection model from the manager, so selection changes
    // made through the manager show here.
    setModel(users->TreeModel());
    setSelectionModel(users->TreeSelection());
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setAllColumnsShowFocus(true);
    // Double click is kept for opening a node's window rather than expanding it.
    setExpandsOnDoubleClick(false);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize(QSize(16, 16));

    QHeaderView *h = header();
    h->setSectionsClickable(true);
    h->setSortIndicatorShown(true);
    // Column -1 shows no sorted column until the model reports one.
    h->setSortIndicator(-1, Qt::AscendingOrder);
    h->setStretchLastSection(true);
    h->resizeSection(TUserTreeModel::ColName, 240);
    h->resizeSection(TUserTreeModel::ColDate, 130);
    connect(h, &QHeaderView::sectionClicked, this, &TUserTreeView::SortByHeader);
    connect(users->TreeModel(), &TUserTreeModel::SortChanged, this, &TUserTreeView::ShowSortIndicator);
    // The signal goes out only for a valid index and only when the last press was not on an expand
    // button, a flag that mousePressEvent sets.
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (FUsers->OpenOnDoubleClick && index.isValid())
            Q_EMIT OpenNodeRequested(index);
    });
    // The model gets drawn icons at once, before the main window supplies its own.
    SetImages(DefaultImages());
}

QList<QIcon> TUserTreeView::DefaultImages()
{
    QList<QIcon> images;
    // Builds 16 icons, indices 0 to 15, each with 16 and 32 px pixmaps in both normal and Selected
    // mode.
    for (int i = 0; i < 16; ++i) {
        QIcon icon;
        for (const int size : {16, 32}) {
            icon.addPixmap(DrawImage(i, size, false));
            icon.addPixmap(DrawImage(i, size, true), QIcon::Selected);
        }
        images.append(icon);
    }
    return images;
}

void TUserTreeView::SetImages(const QList<QIcon> &images)
{
    // The model takes a QVariantList, so each icon is wrapped in a QVariant.
    QVariantList list;
    list.reserve(images.size());
    for (const QIcon &i : images)
        list.append(QVariant::fromValue(i));
    FUsers->TreeModel()->SetImages(list);
}

bool TUserTreeView::FillAtStart()
{
    // Returns false without refreshing when there is no ini manager, when the settings do not load
    // users, or when the logged-in user's type may not see them.
    if (!FIni || !FIni->LOAD_USERS || !zorRights::MaySeeUsers(FUsers->CurrentUser().UserType))
        return false;
    FUsers->RefreshUserTree();
    return true;
}

void TUserTreeView::SortByHeader(int column)
{
    FUsers->TreeModel()->HeaderClicked(column);
}

void TUserTreeView::ShowSortIndicator(int column, Qt::SortOrder order)
{
    header()->setSortIndicator(column, order);
}

bool TUserTreeView::SearchMatches(const QModelIndex &index) const
{
    const TUserTree *user = FUsers->TreeModel()->UserRecord(index);
    // This is a case-insensitive prefix match on the display name; an index with no user record
    // never matches.
    return user && user->DisplayName().startsWith(FSearch, Qt::CaseInsensitive);
}

void TUserTreeView::keyboardSearch(const QString &search)
{
    if (search.isEmpty() || !model() || model()->rowCount() == 0)
        return;
    // The text starts over when the clock was never started or more than 3000 ms have passed:
    // typing "a" and then "b" a second later searches "ab", but 4 s later it searches "b".
    if (!FSearchClock.isValid() || FSearchClock.elapsed() > SearchTimeoutMs)
        FSearch.clear();
    FSearchClock.restart();
    FSearch += search;

    // Visible nodes, starting at the last hit and wrapping round once.
    QModelIndex start = FLastHit.isValid() ? QModelIndex(FLastHit) : currentIndex();
    if (!start.isValid())
        start = model()->index(0, 0);
    // Using column 0 keeps indexBelow walking rows and makes the comparison with start work.
    start = start.siblingAtColumn(0);
    QModelIndex i = start;
    do {
        if (SearchMatches(i)) {
            FLastHit = i;
            selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            scrollTo(i);
            return;
        }
        // indexBelow visits only visible nodes, so children of collapsed nodes are skipped; past
        // the last row the search wraps to the first.
        i = indexBelow(i);
        if (!i.isValid())
            i = model()->index(0, 0);
    } while (i.isValid() && i != start);
}

bool TUserTreeView::IsOnExpandButton(const QPoint &pos) const
{
    const QModelIndex index = indexAt(pos);
    if (!index.isValid())
        return false;
    const QModelIndex first = index.siblingAtColumn(0);
    if (!model()->hasChildren(first))
        return false;
    const QRect r = visualRect(first);
    // The button lies in the indentation strip just left of column 0: with an indentation of 20
    // and a rect left edge of 40, x values from 20 to 39 count.
    return pos.x() < r.left() && pos.x() >= r.left() - indentation();
}

void TUserTreeView::mousePressEvent(QMouseEvent *event)
{
    // The flag is set before the base class handles the press, so the doubleClicked signal raised
    // during the second press sees that press's position.
    FUsers->OpenOnDoubleClick = !IsOnExpandButton(event->position().toPoint());
    QTreeView::mousePressEvent(event);
}

void TUserTreeView::changeEvent(QEvent *event)
{
    // Header texts are translated again when the language changes.
    if (event->type() == QEvent::LanguageChange)
        FUsers->TreeModel()->RetranslateHeaders();
    QTreeView::changeEvent(event);
}
