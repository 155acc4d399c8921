/*
 * Builds a frameless, always-on-top splash window: a painted banner above a caption and a thin
 * progress bar whose range is the number of start-up steps, centred on the primary screen. Callers
 * move the bar with SetStep, which repaints straight away so the bar moves even while start-up
 * work keeps the event loop busy. Step and Steps read back the bar's value and maximum.
 */
#include "frmSplitter.h"

#include "zorResources.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// Paints the banner at the given size. A diagonal two-colour gradient fills it, with the program
// name in 30 pt bold white centred in the band y 20–80 and a translated subtitle in 11 pt centred
// in the band y 80–110.
QPixmap Picture(const QSize &size)
{
    QPixmap pm(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, size.width(), size.height());
    g.setColorAt(0, QColor(0x1F, 0x4E, 0x8C));
    g.setColorAt(1, QColor(0x3E, 0x8E, 0xD0));
    p.fillRect(pm.rect(), g);
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setPointSize(30);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 20, size.width(), 60), Qt::AlignCenter, QStringLiteral("Tremola"));
    f.setPointSize(11);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(0, 80, size.width(), 30), Qt::AlignCenter, zorTr("TFormSplitter.Subtitle"));
    return pm;
}

} // namespace

TFormSplitter::TFormSplitter(int steps, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TFormSplitter"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto *picture = new QLabel(this);
    picture->setPixmap(Picture(QSize(440, 130)));
    FLabel = new QLabel(zorTr("TFormSplitter.Label"), this);
    FBar = new QProgressBar(this);
    FBar->setRange(0, steps);
    FBar->setValue(0);
    FBar->setTextVisible(false);
    FBar->setFixedHeight(12);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 8);
    l->addWidget(picture);
    auto *inner = new QVBoxLayout;
    inner->setContentsMargins(12, 0, 12, 0);
    inner->addWidget(FLabel);
    inner->addWidget(FBar);
    l->addLayout(inner);
    adjustSize();
    if (const QScreen *s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

void TFormSplitter::SetStep(int step)
{
    FBar->setValue(step);
    repaint();
}

int TFormSplitter::Step() const
{
    return FBar->value();
}

int TFormSplitter::Steps() const
{
    return FBar->maximum();
}
