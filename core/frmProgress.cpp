/*
 * Shows one frameless, always-on-top busy window while long work runs. TzorProgress keeps the
 * program-wide switch and the open window in file-level globals. ShowProgress creates or reuses
 * the window, sets the wait cursor, points TLoadPump's cancel check at the window's cancel label
 * and pumps events once so the window paints. HideProgress undoes all of this, and both do nothing
 * while the switch is off.
 */
#include "frmProgress.h"

#include "zorLoadPump.h"

#include "zorProgressThread.h"
#include "zorResources.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

namespace {
bool g_enabled = false;
QPointer<TFormProgress> g_window;
} // namespace

TFormProgress::TFormProgress(QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool)
{
    setObjectName(QStringLiteral("TFormProgress"));
    setAttribute(Qt::WA_DeleteOnClose);
    // Shown over the working window without taking its focus.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(360, 96);
    setAutoFillBackground(true);

    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::Box);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);
    auto *l = new QVBoxLayout(frame);
    l->setContentsMargins(14, 10, 14, 10);

    FText = new QLabel(frame);
    FText->setAlignment(Qt::AlignCenter);
    FBar = new QProgressBar(frame);
    FBar->setRange(0, 0); // busy indicator
    FBar->setTextVisible(false);
    FBar->setFixedHeight(16);
    FCancel = new QLabel(frame);
    FCancel->setObjectName(QStringLiteral("LabelCancel"));
    FCancel->setAlignment(Qt::AlignCenter);
    FCancel->setCursor(Qt::PointingHandCursor);
    QFont f = FCancel->font();
    f.setBold(true);
    f.setUnderline(true);
    FCancel->setFont(f);
    FCancel->setVisible(false);
    FCancel->installEventFilter(this);

    l->addWidget(FText);
    l->addWidget(FBar);
    l->addWidget(FCancel);
    Retranslate();

    // rect() is 360 by 96, so its center is (179, 47). On a 1920 by 1040 available area at the
    // origin, the window lands at (959, 519) minus that offset, which is (780, 472).
    if (const QScreen *s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());
}

TFormProgress::~TFormProgress()
{
    delete FThread; // asks the thread to stop and waits for it
}

void TFormProgress::StartThread()
{
    if (FThread)
        return;
    QPointer<TFormProgress> self(this);
    // The repaint callback holds a guarded pointer, so it does nothing once the window is gone. A
    // second call to StartThread keeps the thread that is already running.
    FThread = new TProgressThread(this, [self] {
        if (self)
            self->repaint();
    });
    FThread->start();
}

void TFormProgress::SetText(const QString &text)
{
    // A custom text survives language changes; Retranslate puts back the default text only while
    // no custom text has been set.
    FCustomText = true;
    FText->setText(text);
}

void TFormProgress::SetCancelVisible(bool visible)
{
    FCancel->setVisible(visible);
}

void TFormProgress::Retranslate()
{
    setWindowTitle(zorTr("TFormProgress.Caption"));
    if (!FCustomText)
        FText->setText(zorTr("TFormProgress.LabelText"));
    FCancel->setText(zorTr("TFormProgress.Cancel"));
}

void TFormProgress::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(e);
}

bool TFormProgress::eventFilter(QObject *o, QEvent *e)
{
    // A left-button release on the cancel label sets the flag that IsProgressCancelled reports and
    // swallows the event. Nothing in this file clears the flag afterwards.
    if (o == FCancel && e->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
        Cancelled = true;
        return true;
    }
    return QDialog::eventFilter(o, e);
}

void TzorProgress::SetEnabled(bool on)
{
    g_enabled = on;
}

bool TzorProgress::Enabled()
{
    return g_enabled;
}

TFormProgress *TzorProgress::Window()
{
    return g_window.data();
}

void TzorProgress::ShowProgress(const QString &text, bool cancelVisible)
{
    if (!g_enabled)
        return;
    // The wait cursor is pushed only when no override cursor is active, while HideProgress pops
    // every override cursor, including any pushed elsewhere.
    if (!QApplication::overrideCursor())
        QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!g_window)
        g_window = new TFormProgress;
    g_window->SetCancelVisible(cancelVisible);
    // Long loads ask the window's cancel label, the only control the user
    // can reach while they run.
    if (cancelVisible)
        TLoadPump::SetCancelSource(&TzorProgress::IsProgressCancelled,
                                   [](QObject *receiver) { return g_window && receiver == g_window->LabelCancel(); });
    else
        TLoadPump::SetCancelSource({}, {});
    // An empty text keeps whatever the window already shows, so a repeated call without text keeps
    // the earlier message.
    if (!text.isEmpty())
        g_window->SetText(text);
    g_window->show();
    g_window->StartThread();
    g_window->repaint();
    // One pass of the event loop lets the window appear before the caller's work blocks the loop.
    QCoreApplication::processEvents();
}

void TzorProgress::HideProgress()
{
    if (!g_enabled)
        return;
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    TLoadPump::SetCancelSource({}, {});
    if (g_window) {
        // The global is cleared before closing, so Window() and IsProgressCancelled report no
        // window from here on. WA_DeleteOnClose then deletes the window, and its destructor stops
        // the thread.
        TFormProgress *w = g_window;
        g_window = nullptr;
        w->close(); // frees itself
    }
}

bool TzorProgress::IsProgressCancelled()
{
    return g_enabled && g_window && g_window->Cancelled;
}
