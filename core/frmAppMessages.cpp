/*
 * Every message function goes through Show. Show either records the message in the test seam and
 * returns a queued or default answer, or it builds a modal TFormAppMessages, runs it and reads its
 * result. The dialog has a header with an icon and a title, the wrapped text, optional details,
 * and a strip of buttons placed by absolute position. Retranslate sets every text and then
 * re-places the buttons, because their widths follow the texts. Finish stores the answer and
 * closes the dialog.
 */
#include "frmAppMessages.h"

#include "zorOutcome.h"
#include "zorResources.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QQueue>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// This is the minimum size of each button; in a three-answer question a button widens beyond this
// width to fit its text.
constexpr int ButtonWidth = 90;
constexpr int ButtonHeight = 28;

// Tests are served by the seam whenever Auto is on or answers are queued; Shown keeps growing
// until ClearShown is called.
struct TSeamState {
    bool Auto = false;
    QQueue<TMessageResult> Answers;
    QList<TShownMessage> Shown;
};

TSeamState &Seam()
{
    static TSeamState s;
    return s;
}

// The QPointer becomes null by itself once the window is deleted, which frees the one-window
// guard.
QPointer<TFormAppMessages> &OpenWindow()
{
    static QPointer<TFormAppMessages> w;
    return w;
}

// threeAnswers: the texts of Yes, No and Cancel of a question of three answers.
TMessageResult Show(TMessageFace face, const QString &text, const QString &details = QString(),
                    const QStringList *threeAnswers = nullptr)
{
    TSeamState &seam = Seam();
    // A queued answer diverts the message even when Auto is off.
    if (seam.Auto || !seam.Answers.isEmpty()) {
        seam.Shown.append({face, text, details});
        if (!seam.Answers.isEmpty())
            return seam.Answers.dequeue();
        // Default answers: Cancel for a question of three answers, No for any other question, and
        // Ok for everything else.
        if (threeAnswers)
            return TMessageResult::Cancel;
        return face == TMessageFace::Question ? TMessageResult::No : TMessageResult::Ok;
    }
    // One message window at a time.
    if (OpenWindow())
        return TMessageResult::Cancel;
    // This point is reached only when no message window is open; a nested call made while one is
    // open returns Cancel without showing anything.
    auto *w = new TFormAppMessages(face, text);
    if (!details.isEmpty())
        w->SetDetails(details);
    if (threeAnswers)
        w->SetThreeAnswers(threeAnswers->value(0), threeAnswers->value(1), threeAnswers->value(2));
    // The object must outlive exec() so that Result() can be read; it is then deleted explicitly.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    OpenWindow() = w;
    w->exec();
    const TMessageResult r = w->Result();
    delete w;
    // Events queued while the window was closing are handled before the caller continues.
    QCoreApplication::processEvents();
    return r;
}

} // namespace

// The dialog is fixed in size and stays on top of other windows.
TFormAppMessages::TFormAppMessages(TMessageFace face, const QString &text, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      FFace(face)
{
    setObjectName(QStringLiteral("TFormAppMessages"));
    setWindowTitle(QStringLiteral("Tremola"));
    setModal(true);
    setFixedSize(WindowWidth, WindowHeight);

    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("PanelHeader"));
    header->setAutoFillBackground(true);
    QPalette hp = header->palette();
    hp.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xFF));
    header->setPalette(hp);
    auto *hl = new QHBoxLayout(header);
    hl->setContentsMargins(12, 8, 12, 8);
    FIcon = new QLabel(header);
    // The switch covers all four faces; this initial value only gives the variable a defined
    // starting value.
    QStyle::StandardPixmap pm = QStyle::SP_MessageBoxCritical;
    switch (face) {
    case TMessageFace::Error: pm = QStyle::SP_MessageBoxCritical; break;
    case TMessageFace::Info: pm = QStyle::SP_MessageBoxInformation; break;
    case TMessageFace::Question: pm = QStyle::SP_MessageBoxQuestion; break;
    case TMessageFace::Warning: pm = QStyle::SP_MessageBoxWarning; break;
    }
    FIcon->setPixmap(style()->standardIcon(pm).pixmap(32, 32));
    FTitle = new QLabel(header);
    FTitle->setObjectName(QStringLiteral("LabelTitle"));
    QFont tf = FTitle->font();
    tf.setBold(true);
    // The title font is 15 percent larger than the normal font.
    tf.setPointSizeF(tf.pointSizeF() * 1.15);
    FTitle->setFont(tf);
    hl->addWidget(FIcon);
    hl->addSpacing(8);
    hl->addWidget(FTitle, 1);

    FText = new QLabel(text, this);
    FText->setObjectName(QStringLiteral("LabelMessage"));
    FText->setWordWrap(true);
    FText->setAlignment(Qt::AlignCenter);
    // Plain text, so any markup characters in the message appear literally.
    FText->setTextFormat(Qt::PlainText);
    // With the Ignored policy, long text wraps inside the fixed window instead of asking for more
    // room.
    FText->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);

    FButtons = new QWidget(this);
    // The strip's height is the button height plus 16, leaving 8 px above (the top used in
    // PlaceButtons) and 8 px below: 28 + 16 = 44.
    FButtons->setFixedHeight(ButtonHeight + 16);
    FOk = new QPushButton(FButtons);
    FYes = new QPushButton(FButtons);
    FNo = new QPushButton(FButtons);
    FCancel = new QPushButton(FButtons);
    for (QPushButton *b : {FOk, FYes, FNo, FCancel}) {
        b->setFixedSize(ButtonWidth, ButtonHeight);
        // With auto-default off, Enter activates only the button that is explicitly made the
        // default.
        b->setAutoDefault(false);
    }
    FOk->setObjectName(QStringLiteral("ButtonOk"));
    FYes->setObjectName(QStringLiteral("ButtonYes"));
    FNo->setObjectName(QStringLiteral("ButtonNo"));
    FCancel->setObjectName(QStringLiteral("ButtonCancel"));
    connect(FOk, &QPushButton::clicked, this, [this] { Finish(TMessageResult::Ok); });
    connect(FYes, &QPushButton::clicked, this, [this] { Finish(TMessageResult::Yes); });
    connect(FNo, &QPushButton::clicked, this, [this] { Finish(TMessageResult::No); });
    connect(FCancel, &QPushButton::clicked, this, [this] { Finish(TMessageResult::Cancel); });
    // Cancel stays hidden and disabled until SetThreeAnswers; PlaceButtons chooses its layout by
    // whether Cancel is enabled.
    FCancel->setVisible(false);
    FCancel->setEnabled(false);

    // A question shows Yes and No; every other face shows only Ok.
    const bool question = face == TMessageFace::Question;
    FOk->setVisible(!question);
    FOk->setEnabled(!question);
    FYes->setVisible(question);
    FYes->setEnabled(question);
    FNo->setVisible(question);
    FNo->setEnabled(question);
    (question ? FYes : FOk)->setDefault(true);

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    l->addWidget(header);
    l->addSpacing(6);
    auto *textBox = new QHBoxLayout;
    textBox->setContentsMargins(16, 4, 16, 4);
    textBox->addWidget(FText);
    l->addLayout(textBox, 1);
    l->addWidget(FButtons);

    PlaceButtons();
    Retranslate();
    (question ? FYes : FOk)->setFocus();
}

// The buttons have no layout and are positioned by coordinates inside FButtons, using the fixed
// window width.
void TFormAppMessages::PlaceButtons()
{
    const int centre = WindowWidth / 2;
    const int top = 8;
    if (FCancel->isEnabled()) {
        // Three answers side by side, 10 px apart, centred as a group.
        int total = 20;
        // The total starts at 20 to cover the two 10 px gaps. Example: three 90 px buttons give a
        // total of 290 and x = (440 - 290) / 2 = 75, so the buttons sit at 75, 175 and 275.
        for (QPushButton *b : {FYes, FNo, FCancel}) {
            // Each button is at least 90 px wide, otherwise its text advance plus 24 px of
            // padding.
            b->setFixedWidth(qMax(ButtonWidth, b->fontMetrics().horizontalAdvance(b->text()) + 24));
            total += b->width();
        }
        // The group never starts left of 4 px, even when it is wider than the window.
        int x = qMax(4, (WindowWidth - total) / 2);
        for (QPushButton *b : {FYes, FNo, FCancel}) {
            b->move(x, top);
            x += b->width() + 10;
        }
        return;
    }
    // The lone button is centred; Yes ends 10 px left of the centre line and
    // No begins 10 px right of it.
    FOk->move(qRound(WindowWidth / 2.0 - ButtonWidth / 2.0), top);
    // Example: the centre is 220, so Yes spans 120 to 210 and No starts at 230; Ok sits at 220 -
    // 45 = 175.
    FYes->move(centre - 10 - ButtonWidth, top);
    FNo->move(centre + 10, top);
}

// Retranslate puts the given texts on the buttons and re-places them, now as a group of three.
void TFormAppMessages::SetThreeAnswers(const QString &yes, const QString &no, const QString &cancel)
{
    FYesText = yes;
    FNoText = no;
    FCancelText = cancel;
    FCancel->setVisible(true);
    FCancel->setEnabled(true);
    Retranslate();
}

QString TFormAppMessages::TitleText() const
{
    return FTitle->text();
}

QString TFormAppMessages::MessageText() const
{
    return FText->text();
}

void TFormAppMessages::SetDetails(const QString &details)
{
    // The label and its layout are created only on the first call; later calls only replace the
    // text.
    if (!FDetails) {
        FDetails = new QLabel(this);
        FDetails->setObjectName(QStringLiteral("LabelDetails"));
        FDetails->setWordWrap(true);
        FDetails->setTextFormat(Qt::PlainText);
        FDetails->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        FDetails->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QFont f = FDetails->font();
        f.setPointSizeF(f.pointSizeF() * 0.9);
        FDetails->setFont(f);
        auto *box = new QHBoxLayout;
        box->setContentsMargins(16, 0, 16, 6);
        box->addWidget(FDetails);
        // Between the message and the buttons.
        static_cast<QVBoxLayout *>(layout())->insertLayout(layout()->count() - 1, box);
    }
    FDetails->setText(details);
    // The available width is the window width minus the 16 px left and right margins of the
    // details box.
    const int width = WindowWidth - 32;
    // The label's height is capped at 1.5 × 200 = 300, plus 6 for the bottom margin. Example: a 40
    // px tall text gives extra = 46, a 40 px label and a 440 × 246 window.
    const int extra = qMin(FDetails->heightForWidth(width), 3 * WindowHeight / 2) + 6;
    FDetails->setFixedHeight(extra - 6);
    // The height is computed from WindowHeight and not from the current size, so repeated calls do
    // not add up.
    setFixedSize(WindowWidth, WindowHeight + extra);
}

QString TFormAppMessages::DetailsText() const
{
    return FDetails ? FDetails->text() : QString();
}

// An empty custom text falls back to the translated usual word.
void TFormAppMessages::Retranslate()
{
    switch (FFace) {
    case TMessageFace::Error: FTitle->setText(strtxt_AppMessages_001); break;
    case TMessageFace::Info: FTitle->setText(strtxt_AppMessages_002); break;
    case TMessageFace::Question: FTitle->setText(strtxt_AppMessages_003); break;
    case TMessageFace::Warning: FTitle->setText(strtxt_AppMessages_004); break;
    }
    FOk->setText(zorTr("TFormAppMessages.Ok"));
    FYes->setText(FYesText.isEmpty() ? zorTr("TFormAppMessages.Yes") : FYesText);
    FNo->setText(FNoText.isEmpty() ? zorTr("TFormAppMessages.No") : FNoText);
    FCancel->setText(FCancelText.isEmpty() ? zorTr("TFormAppMessages.Cancel") : FCancelText);
    // The buttons are placed again because their widths depend on the texts just set.
    PlaceButtons();
}

void TFormAppMessages::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(e);
}

// Only Cancel rejects the dialog; FResult keeps the exact answer, which Show returns.
void TFormAppMessages::Finish(TMessageResult r)
{
    FResult = r;
    done(r == TMessageResult::Cancel ? QDialog::Rejected : QDialog::Accepted);
}

// Routing this through Finish makes Esc and the frame's close button give Cancel.
void TFormAppMessages::reject()
{
    // Esc, or closing the window by its frame.
    Finish(TMessageResult::Cancel);
}

void ShowErrorMessage(const QString &text)
{
    Show(TMessageFace::Error, text);
}

void ShowErrorMessage(const QString &text, const QString &details)
{
    Show(TMessageFace::Error, text, details);
}

void ShowInfoMessage(const QString &text)
{
    Show(TMessageFace::Info, text);
}

void ShowWarningMessage(const QString &text)
{
    Show(TMessageFace::Warning, text);
}

// Only Yes gives true, so Cancel from Esc and the seam's default No both give false.
bool AskConfirmation(const QString &text)
{
    return Show(TMessageFace::Question, text) == TMessageResult::Yes;
}

bool AskReloadChangedRecord()
{
    return AskConfirmation(strtxt_ChangedMeanwhile);
}

void ShowSaveFailure(TOutcomeStatus status)
{
    // A lost connection gets its own text; every other status gets the generic "save failed" text.
    ShowErrorMessage(status == TOutcomeStatus::ConnectionLost ? strtxt_ConnectionLost : strtxt_SaveFailed);
}

TMessageResult AskYesNoCancel(const QString &text, const QString &yesText, const QString &noText,
                              const QString &cancelText)
{
    // The order Yes, No, Cancel matches value(0), value(1) and value(2) in Show.
    const QStringList answers{yesText, noText, cancelText};
    return Show(TMessageFace::Question, text, QString(), &answers);
}

void SafeSetFocus(QWidget *control)
{
    // The focus is given only to a control that exists, is visible and enabled, and accepts focus.
    if (control && control->isVisible() && control->isEnabled() && control->focusPolicy() != Qt::NoFocus)
        control->setFocus(Qt::OtherFocusReason);
}

namespace zorMessageSeam {

void SetAutoAnswer(bool on)
{
    // Turning the seam off also drops any queued answers; the recorded messages are kept.
    Seam().Auto = on;
    if (!on)
        Seam().Answers.clear();
}

bool AutoAnswer()
{
    return Seam().Auto;
}

void AnswerNext(TMessageResult answer)
{
    // Answers are consumed in the order queued, one per message shown.
    Seam().Answers.enqueue(answer);
}

const QList<TShownMessage> &Shown()
{
    // The reference refers to static state, so it stays valid across calls.
    return Seam().Shown;
}

void ClearShown()
{
    Seam().Shown.clear();
}

} // namespace zorMessageSeam
