#pragma once
// The small "operation in progress" window and TzorProgress, the only way
// to show and hide it.

#include <QDialog>

class QLabel;
class QProgressBar;
class TProgressThread;

class TFormProgress : public QDialog {
    Q_OBJECT
public:
    explicit TFormProgress(QWidget *parent = nullptr);
    ~TFormProgress() override;

    void SetText(const QString &text);
    void SetCancelVisible(bool visible);
    bool Cancelled = false;

    QLabel *LabelText() const { return FText; }
    QLabel *LabelCancel() const { return FCancel; }
    TProgressThread *Thread() const { return FThread; }
    void StartThread();

protected:
    void changeEvent(QEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void Retranslate();

    QLabel *FText = nullptr;
    QLabel *FCancel = nullptr;
    QProgressBar *FBar = nullptr;
    TProgressThread *FThread = nullptr;
    bool FCustomText = false;
};

class TzorProgress {
public:
    // The window is shown only while the program-wide flag is on: it is off
    // during start-up, when the splash window shows progress instead.
    static void SetEnabled(bool on);
    static bool Enabled();

    static void ShowProgress(const QString &text = QString(), bool cancelVisible = false);
    static void HideProgress();
    static bool IsProgressCancelled();

    static TFormProgress *Window(); // the open window or nullptr
};

// Shows the progress window for the lifetime of a scope and hides it on
// every way out, exceptions included.
class TzorProgressScope {
public:
    explicit TzorProgressScope(const QString &text = QString(), bool cancelVisible = false)
    {
        TzorProgress::ShowProgress(text, cancelVisible);
    }
    ~TzorProgressScope() { TzorProgress::HideProgress(); }
    TzorProgressScope(const TzorProgressScope &) = delete;
    TzorProgressScope &operator=(const TzorProgressScope &) = delete;
};

// The same for the login and the connection window, which run before
// start-up has switched the progress window on: the window is shown for
// the scope, and the program-wide flag is put back afterwards.
class TzorProgressForcedScope {
public:
    explicit TzorProgressForcedScope(const QString &text, bool cancelVisible = false)
        : FWasEnabled(TzorProgress::Enabled())
    {
        TzorProgress::SetEnabled(true);
        TzorProgress::ShowProgress(text, cancelVisible);
    }
    ~TzorProgressForcedScope()
    {
        TzorProgress::HideProgress();
        TzorProgress::SetEnabled(FWasEnabled);
    }
    TzorProgressForcedScope(const TzorProgressForcedScope &) = delete;
    TzorProgressForcedScope &operator=(const TzorProgressForcedScope &) = delete;

private:
    bool FWasEnabled;
};
