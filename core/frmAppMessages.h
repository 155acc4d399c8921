#pragma once
// The program's message window: error, information, question and warning
// faces, and the four functions every window uses to show messages.

#include <QDialog>
#include <QList>
#include <QString>

enum class TOutcomeStatus;

class QLabel;
class QPushButton;
class QWidget;

enum class TMessageFace { Error, Info, Question, Warning };
enum class TMessageResult { Ok, Yes, No, Cancel };

class TFormAppMessages : public QDialog {
    Q_OBJECT
public:
    explicit TFormAppMessages(TMessageFace face, const QString &text, QWidget *parent = nullptr);

    TMessageFace Face() const { return FFace; }
    TMessageResult Result() const { return FResult; }
    QString TitleText() const;
    QString MessageText() const;
    // Text shown beneath the message in a smaller, selectable face (the
    // engine's own words under a catalogue message); the window grows in
    // height to hold it.
    void SetDetails(const QString &details);
    QString DetailsText() const;
    QPushButton *ButtonOk() const { return FOk; }
    QPushButton *ButtonYes() const { return FYes; }
    QPushButton *ButtonNo() const { return FNo; }
    QPushButton *ButtonCancel() const { return FCancel; }
    // Makes a question of three answers: Yes, No and Cancel, saying the
    // texts given (the usual words for empty ones); the buttons widen to
    // hold them.
    void SetThreeAnswers(const QString &yes, const QString &no, const QString &cancel);

    static constexpr int WindowWidth = 440;
    static constexpr int WindowHeight = 200;

protected:
    void reject() override;
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();
    void Finish(TMessageResult r);
    void PlaceButtons();

    TMessageFace FFace;
    TMessageResult FResult = TMessageResult::Cancel;
    QLabel *FIcon = nullptr;
    QLabel *FTitle = nullptr;
    QLabel *FText = nullptr;
    QLabel *FDetails = nullptr;
    QWidget *FButtons = nullptr;
    QPushButton *FOk = nullptr;
    QPushButton *FYes = nullptr;
    QPushButton *FNo = nullptr;
    QPushButton *FCancel = nullptr;
    QString FYesText;
    QString FNoText;
    QString FCancelText;
};

void ShowErrorMessage(const QString &text);
// The same with details beneath the message (see SetDetails).
void ShowErrorMessage(const QString &text, const QString &details);
void ShowInfoMessage(const QString &text);
void ShowWarningMessage(const QString &text);
// True only when the user answered Yes; Esc answers No.
bool AskConfirmation(const QString &text);
// A question of three answers: Yes, No, or Cancel (also Esc); empty texts
// keep the usual words on the buttons.
TMessageResult AskYesNoCancel(const QString &text, const QString &yesText = QString(),
                              const QString &noText = QString(), const QString &cancelText = QString());
// The question of a record window whose save was refused because another
// workstation saved the record since the window loaded it
// (TOutcomeStatus::ChangedMeanwhile): true when the user wants the record
// read again, losing what he typed; No (and Esc) keeps his values.
bool AskReloadChangedRecord();
// The error of a save that failed for a reason the window has no text of
// its own for: the lost link to the server, else "could not be saved".
void ShowSaveFailure(TOutcomeStatus status);
// Gives the focus to the control when it exists and can take it.
void SafeSetFocus(QWidget *control);

// A seam for tests: messages are recorded instead of shown, and questions
// take queued answers (when none is queued: No, and Cancel for a question
// of three answers).
struct TShownMessage {
    TMessageFace Face;
    QString Text;
    QString Details = QString();
};
namespace zorMessageSeam {
void SetAutoAnswer(bool on);
bool AutoAnswer();
void AnswerNext(TMessageResult answer);
const QList<TShownMessage> &Shown();
void ClearShown();
} // namespace zorMessageSeam
