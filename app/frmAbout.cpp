/*
 * Builds the about dialog and its clickable link label. TFormAbout places a drawn emblem beside
 * the version, maker, link and an optional health note. Retranslate fills all their texts, and it
 * runs at construction, on each language change and after SetHealthText. TzorLinkLabel wraps a
 * QLabel, underlines it while the mouse is over it, and emits Clicked with its text on a left
 * release inside it. The dialog turns that text into a URL and hands it to the desktop's handler.
 */
#include "frmAbout.h"

#include "zorResources.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

// The child QLabel fills the widget with no margins, so the widget's rect, which mouseReleaseEvent
// tests, matches the area of the text.
TzorLinkLabel::TzorLinkLabel(QWidget *parent) : QWidget(parent), FLabel(new QLabel(this))
{
    auto *l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(FLabel);
    // Only the WindowText role is changed, so the link gets its own text colour and the rest of
    // the palette follows the style.
    QPalette p = FLabel->palette();
    p.setColor(QPalette::WindowText, QColor(0x00, 0x33, 0xCC));
    FLabel->setPalette(p);
    setCursor(Qt::PointingHandCursor);
}

void TzorLinkLabel::SetText(const QString &text)
{
    FLabel->setText(text);
}

QString TzorLinkLabel::Text() const
{
    return FLabel->text();
}

bool TzorLinkLabel::IsUnderlined() const
{
    return FLabel->font().underline();
}

// The underline lives in the label's font, which IsUnderlined reads back: enter sets it and leave
// clears it.
void TzorLinkLabel::enterEvent(QEnterEvent *e)
{
    QFont f = FLabel->font();
    f.setUnderline(true);
    FLabel->setFont(f);
    QWidget::enterEvent(e);
}

void TzorLinkLabel::leaveEvent(QEvent *e)
{
    QFont f = FLabel->font();
    f.setUnderline(false);
    FLabel->setFont(f);
    QWidget::leaveEvent(e);
}

void TzorLinkLabel::mouseReleaseEvent(QMouseEvent *e)
{
    // The release must be the left button and must fall inside this widget, so pressing here and
    // dragging off before releasing emits nothing.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        Q_EMIT Clicked(Text());
    QWidget::mouseReleaseEvent(e);
}

namespace {

// The program's emblem: a stylised scale drawn at run time.
QPixmap Emblem(int size)
{
    // Every coordinate is a fraction of size, so the picture scales: at 72 the corner radius is
    // 12.96 and the pen is 4.32 pixels wide.
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x1F, 0x4E, 0x8C));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0, 0, size, size), size * 0.18, size * 0.18);
    QPen pen(Qt::white, size * 0.06, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    const qreal c = size / 2.0;
    p.drawLine(QPointF(c, size * 0.22), QPointF(c, size * 0.78));
    p.drawLine(QPointF(size * 0.2, size * 0.3), QPointF(size * 0.8, size * 0.3));
    p.drawLine(QPointF(size * 0.32, size * 0.78), QPointF(size * 0.68, size * 0.78));
    p.setBrush(Qt::white);
    // drawChord angles are in sixteenths of a degree, so starting at 180*16 and spanning 180*16
    // draws the lower half of each ellipse: one pan on each side of the beam.
    p.drawChord(QRectF(size * 0.08, size * 0.34, size * 0.26, size * 0.2), 180 * 16, 180 * 16);
    p.drawChord(QRectF(size * 0.66, size * 0.34, size * 0.26, size * 0.2), 180 * 16, 180 * 16);
    return pm;
}

} // namespace

QString TFormAbout::VersionText()
{
    // The build's version, padded to four numbers.
    QStringList parts = QStringLiteral(TREMOLA_VERSION).split(u'.');
    while (parts.size() < 4)
        parts << QStringLiteral("0");
    // Any part that is not an integer, including the empty one that "1..2" yields, is replaced by
    // the fixed value 32767.
    for (QString &p : parts) {
        bool ok = false;
        p.toInt(&ok);
        if (!ok)
            p = QStringLiteral("32767");
    }
    // strtxtMain_003 receives the program name and the joined four-part version as its two
    // arguments.
    return zorFormat(strtxtMain_003, QStringLiteral("Tremola"), parts.mid(0, 4).join(u'.'));
}

TFormAbout::TFormAbout(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TFormAbout"));
    setModal(true);
    auto *emblem = new QLabel(this);
    emblem->setPixmap(Emblem(72));
    FVersion = new QLabel(this);
    QFont f = FVersion->font();
    f.setBold(true);
    // The version is shown bold at 1.3 times the default point size.
    f.setPointSizeF(f.pointSizeF() * 1.3);
    FVersion->setFont(f);
    FMaker = new QLabel(this);
    FLink = new TzorLinkLabel(this);
    // The link's displayed text is the address that is opened, so the translated TFormAbout.Link
    // string must be a URL.
    connect(FLink, &TzorLinkLabel::Clicked, this, [](const QString &url) { QDesktopServices::openUrl(QUrl(url)); });
    FOk = new QPushButton(this);
    connect(FOk, &QPushButton::clicked, this, &QDialog::accept);

    auto *text = new QVBoxLayout;
    text->addWidget(FVersion);
    text->addSpacing(8);
    text->addWidget(FMaker);
    text->addWidget(FLink);
    FHealth = new QLabel(this);
    FHealth->setObjectName(QStringLiteral("lblHealth"));
    FHealth->setWordWrap(true);
    FHealth->hide();
    text->addSpacing(8);
    text->addWidget(FHealth);
    auto *top = new QHBoxLayout;
    top->addWidget(emblem, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(text, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FOk);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(18, 18, 18, 12);
    l->addLayout(top);
    l->addSpacing(12);
    l->addLayout(buttons);
    Retranslate();
}

void TFormAbout::SetHealthText(const QString &text)
{
    FHealthText = text;
    // Visibility follows emptiness, and Retranslate rebuilds the label so the translated heading
    // and the stored text appear together.
    FHealth->setVisible(!text.isEmpty());
    Retranslate();
}

QString TFormAbout::ShownVersionText() const
{
    return FVersion->text();
}

// Rewrites every visible string from zorTr, so text set on these widgets elsewhere is overwritten.
// The health label is the heading, a newline and then FHealthText, or empty when there is no text.
void TFormAbout::Retranslate()
{
    setWindowTitle(zorTr("TFormAbout.Caption"));
    FVersion->setText(VersionText());
    FMaker->setText(zorTr("TFormAbout.Maker"));
    FLink->SetText(zorTr("TFormAbout.Link"));
    FOk->setText(zorTr("TFormAbout.Ok"));
    FHealth->setText(FHealthText.isEmpty() ? QString() : zorTr("TFormAbout.Health") + u'\n' + FHealthText);
}

void TFormAbout::changeEvent(QEvent *e)
{
    // Retranslate runs before the base handler, so the texts switch as soon as the language
    // changes.
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(e);
}
