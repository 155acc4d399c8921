/*
 * Builds a numeric edit from a plain line edit with two small arrow buttons stacked beside it. The
 * buttons only step the number held as text; nothing checks what is typed, so a window reads
 * Text() and decides. Stepping parses the trimmed text and clamps the result into the range.
 */
#include "zorSpinEdit.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

TzorSpinEdit::TzorSpinEdit(int minimum, int maximum, int maxLength, QWidget *parent)
    : QWidget(parent), FMin(minimum), FMax(maximum)
{
    FEdit = new QLineEdit(this);
    FEdit->setMaxLength(maxLength);
    // The width fits maxLength digits plus two more in the widget's font, plus 8 pixels for the
    // frame; for maxLength 3 that is the advance of "00000" plus 8.
    FEdit->setFixedWidth(fontMetrics().horizontalAdvance(QString(maxLength + 2, u'0')) + 8);
    FUp = new QToolButton(this);
    FDown = new QToolButton(this);
    FUp->setArrowType(Qt::UpArrow);
    FDown->setArrowType(Qt::DownArrow);
    for (QToolButton *b : {FUp, FDown}) {
        b->setFixedSize(16, 11);
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
    }
    auto *arrows = new QVBoxLayout;
    arrows->setContentsMargins(0, 0, 0, 0);
    arrows->setSpacing(0);
    arrows->addWidget(FUp);
    arrows->addWidget(FDown);
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(1);
    l->addWidget(FEdit);
    l->addLayout(arrows);
    l->addStretch(1);
    setFocusProxy(FEdit);
    connect(FUp, &QToolButton::clicked, this, [this] { StepBy(1); });
    connect(FDown, &QToolButton::clicked, this, [this] { StepBy(-1); });
}

QString TzorSpinEdit::Text() const
{
    return FEdit->text();
}

void TzorSpinEdit::SetValue(int value)
{
    FEdit->setText(QString::number(value));
}

void TzorSpinEdit::StepBy(int steps)
{
    bool ok = false;
    int v = FEdit->text().trimmed().toInt(&ok);
    // Text that is not a number restarts at the minimum itself, with no step added. With a range
    // of 1 to 9 and "9" in the edit, one step up gives 10, which is clamped back to 9.
    if (!ok)
        v = FMin;
    else
        v += steps;
    SetValue(std::clamp(v, FMin, FMax));
}
