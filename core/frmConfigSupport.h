#pragma once
// The remote-support page of the settings window: for each entry of the
// Help menu the program to start, its arguments (one per line, each passed
// to the program exactly as typed) and an optional menu caption.

#include "zorRemoteSupport.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QToolButton;

class TFrameConfigSupport : public QWidget {
    Q_OBJECT
public:
    explicit TFrameConfigSupport(QWidget *parent = nullptr);

    void SetValues(const TRemoteSupportSettings &settings);
    TRemoteSupportSettings Values() const;

    QLineEdit *EditProgram(TRemoteSupportKind kind) const { return Part(kind).Program; }
    QPlainTextEdit *EditArguments(TRemoteSupportKind kind) const { return Part(kind).Arguments; }
    QLineEdit *EditCaption(TRemoteSupportKind kind) const { return Part(kind).Caption; }
    // The line under the program telling whether it can be started.
    QLabel *LabelState(TRemoteSupportKind kind) const { return Part(kind).State; }

    // One line per argument; lines are kept as typed, empty lines dropped.
    static QStringList ArgumentsOfText(const QString &text);

protected:
    void changeEvent(QEvent *e) override;

private:
    struct TPart {
        QGroupBox *Group = nullptr;
        QLabel *LabelProgram = nullptr;
        QLineEdit *Program = nullptr;
        QToolButton *Browse = nullptr;
        QLabel *State = nullptr;
        QLabel *LabelArguments = nullptr;
        QPlainTextEdit *Arguments = nullptr;
        QLabel *LabelCaption = nullptr;
        QLineEdit *Caption = nullptr;
    };
    const TPart &Part(TRemoteSupportKind kind) const { return FParts[kind == TRemoteSupportKind::AnyDesk]; }
    QGroupBox *BuildPart(TRemoteSupportKind kind);
    void Browse(TRemoteSupportKind kind);
    void UpdateState(TRemoteSupportKind kind);
    void Retranslate();

    TPart FParts[2];
    QLabel *FNote = nullptr;
};
