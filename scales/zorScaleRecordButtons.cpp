/*
 * A fixed-width scrollable column of push buttons, one per record. Each button carries its record
 * id both in its object name and in a dynamic property. Clicking a button emits Clicked with its
 * id. ShowSelected restyles every button, so only the one whose property matches gets the selected
 * colour.
 */
#include "zorScaleRecordButtons.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The dynamic property in which each button keeps its record id for ShowSelected.
constexpr const char *IdProperty = "recordId";

QString ButtonStyle(const QColor &background)
{
    return QStringLiteral("QPushButton { background-color: %1; border: 1px solid palette(mid); padding: 6px 8px; "
                          "text-align: left; }")
        .arg(background.name());
}
} // namespace

TScaleRecordButtons::TScaleRecordButtons(const QString &columnName, const QString &buttonPrefix, int width,
                                         QWidget *parent)
    : QScrollArea(parent), FPrefix(buttonPrefix)
{
    FColumn = new QWidget;
    FColumn->setObjectName(columnName);
    FLayout = new QVBoxLayout(FColumn);
    FLayout->setContentsMargins(2, 2, 2, 2);
    FLayout->setSpacing(3);
    // This stretch stays last: SetRecords inserts the buttons before it, so they pack at the top.
    FLayout->addStretch(1);
    setWidget(FColumn);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFixedWidth(width);
}

void TScaleRecordButtons::SetRecords(const QList<TEntry> &records)
{
    // Deleting the old buttons also takes them out of the layout.
    qDeleteAll(FButtons);
    FButtons.clear();
    for (const TEntry &r : records) {
        auto *b = new QPushButton(r.Caption, FColumn);
        b->setObjectName(FPrefix + QString::number(r.Id));
        b->setProperty(IdProperty, r.Id);
        b->setToolTip(r.ToolTip);
        b->setFocusPolicy(Qt::StrongFocus);
        // The id is copied so the lambda keeps its own value after the loop's reference moves on.
        const qint32 id = r.Id;
        connect(b, &QPushButton::clicked, this, [this, id] { Q_EMIT Clicked(id); });
        // count() - 1 places the button just before the trailing stretch, keeping the records'
        // order.
        FLayout->insertWidget(FLayout->count() - 1, b);
        FButtons.append(b);
    }
}

void TScaleRecordButtons::ShowSelected(qint32 id)
{
    const QColor window = palette().color(QPalette::Window);
    for (QPushButton *b : FButtons) {
        // An id of 0 or below matches no button, so every button gets the window colour.
        const bool selected = id > 0 && b->property(IdProperty).toInt() == id;
        b->setStyleSheet(ButtonStyle(selected ? SelectedColour() : window));
        if (selected)
            ensureWidgetVisible(b);
    }
}
