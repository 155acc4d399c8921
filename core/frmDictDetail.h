#pragma once
// The detail window of a dictionary entry: a name and, for dictionaries
// that have one, a note. Opened for a new entry (id 0) or an existing one;
// OK validates and saves through the dictionary's source and tells the
// main window about the saved entry.

#include "zorDictKind.h"

#include <QDialog>
#include <QPointer>
#include <QVariantList>

#include <memory>

class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TDictSource;
class TInputBehaviour;

class TFormDictDetail : public QDialog {
    Q_OBJECT
public:
    // receiver: the main window, which gets WM_RECORD_ADDED or
    // WM_RECORD_CHANGED with the dictionary's entity code.
    TFormDictDetail(const TDictKind &kind, std::shared_ptr<TDictSource> source, QObject *receiver, qint32 id = 0,
                    const QString &name = QString(), const QString &note = QString(), QWidget *parent = nullptr);
    ~TFormDictDetail() override;

    // The detail window open now, null when none.
    static TFormDictDetail *Current();

    const TDictKind &Kind() const { return FKind; }
    qint32 Id() const { return FId; }
    // The id the last successful save returned (0 before).
    qint32 SavedId() const { return FSavedId; }
    QLabel *Header() const { return FHeader; }
    QLineEdit *EditName() const { return FName; }
    QPlainTextEdit *EditNote() const { return FNote; }
    QPushButton *ButtonOk() const { return FOk; }
    QPushButton *ButtonCancel() const { return FCancel; }

public Q_SLOTS:
    void OkClick();

protected:
    // Fields of a dictionary's own: a subclass adds their rows to Form() and
    // their edits to Input() (Enter order, focus colour) in its constructor,
    // checks them after the name and note (false stops the save; the check
    // has shown its warning and focused the field) and hands their values
    // to the save (TDictSource::SaveEntry).
    QFormLayout *Form() const { return FForm; }
    TInputBehaviour *Input() const { return FInput; }
    virtual bool CheckExtraFields() { return true; }
    virtual QVariantList ExtraValues() const { return {}; }

    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();

    TDictKind FKind;
    std::shared_ptr<TDictSource> FSource;
    QPointer<QObject> FReceiver;
    qint32 FId;
    QString FOriginalName;
    qint32 FSavedId = 0;
    QLabel *FHeader = nullptr;
    QLabel *FLabelName = nullptr;
    QLabel *FLabelNote = nullptr;
    QLineEdit *FName = nullptr;
    QPlainTextEdit *FNote = nullptr;
    QPushButton *FOk = nullptr;
    QPushButton *FCancel = nullptr;
    QFormLayout *FForm = nullptr;
    TInputBehaviour *FInput = nullptr;
};
