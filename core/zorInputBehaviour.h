#pragma once
// What every input window does with its edits: the focused edit turns light
// yellow and back, Enter moves to the next field (or runs OK from the last
// one), Esc runs Cancel; Enter and Esc typed into an edit go no further.

#include <QColor>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPalette>
#include <QPointer>

class QAbstractButton;
class QPlainTextEdit;
class QWidget;

class TInputBehaviour : public QObject {
    Q_OBJECT
public:
    // Light yellow of a focused edit.
    static QColor FocusColour() { return QColor(0xFF, 0xFF, 0xDD); }
    // A multi-line note or description: it takes new lines (Tab moves on)
    // and only shares the focus colour of the edits.
    static QPlainTextEdit *MakeNoteEdit(QWidget *parent, const QString &objectName);

    // The fields in Enter order; OK is clicked by Enter in the last one and
    // Cancel by Esc in any of them. Either button may be null.
    static TInputBehaviour *Install(QWidget *window, const QList<QWidget *> &fields, QAbstractButton *ok,
                                    QAbstractButton *cancel);

    // Enter in `from` moves to `to` instead of the next field.
    void SetNext(QWidget *from, QWidget *to);
    void AddField(QWidget *field);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    TInputBehaviour(QWidget *window, QAbstractButton *ok, QAbstractButton *cancel);
    void MoveFrom(QWidget *field);

    QList<QPointer<QWidget>> FFields;
    QHash<QWidget *, QPointer<QWidget>> FNext;
    QHash<QWidget *, QPalette> FSaved;
    QPointer<QAbstractButton> FOk;
    QPointer<QAbstractButton> FCancel;
};
