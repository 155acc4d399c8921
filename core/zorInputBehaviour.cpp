/*
 * Gives an input window its edit behaviour through one event filter object, parented to the window
 * so that it is deleted with it. Install registers the fields in Enter order and installs the
 * filter on each one. The filter tints the focused field, turns Enter into a move through
 * MoveFrom, and turns Esc into Cancel. SetNext overrides the order for a single field, and
 * MakeNoteEdit builds multi-line edits that stay outside the filter.
 */
#include "zorInputBehaviour.h"

#include <QAbstractButton>
#include <QDialog>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QWidget>

TInputBehaviour::TInputBehaviour(QWidget *window, QAbstractButton *ok, QAbstractButton *cancel)
    : QObject(window), FOk(ok), FCancel(cancel)
{}

TInputBehaviour *TInputBehaviour::Install(QWidget *window, const QList<QWidget *> &fields, QAbstractButton *ok,
                                          QAbstractButton *cancel)
{
    auto *b = new TInputBehaviour(window, ok, cancel);
    for (QWidget *f : fields)
        b->AddField(f);
    return b;
}

void TInputBehaviour::AddField(QWidget *field)
{
    if (!field)
        return;
    // A composite field (an edit with buttons) takes the focus through its proxy.
    while (field->focusProxy())
        field = field->focusProxy();
    FFields.append(field);
    field->installEventFilter(this);
}

void TInputBehaviour::SetNext(QWidget *from, QWidget *to)
{
    while (from && from->focusProxy())
        from = from->focusProxy();
    FNext.insert(from, to);
}

void TInputBehaviour::MoveFrom(QWidget *field)
{
    // An explicit target wins while it still exists; the QPointer turns null once that widget is
    // deleted, and then the field order applies.
    if (const auto it = FNext.constFind(field); it != FNext.constEnd() && *it) {
        (*it)->setFocus(Qt::TabFocusReason);
        return;
    }
    // A widget that is not in the list gives -1, so the search starts at the first field; hidden
    // or disabled fields are skipped.
    const qsizetype at = FFields.indexOf(field);
    for (qsizetype i = at + 1; i < FFields.size(); ++i) {
        QWidget *next = FFields[i];
        if (next && next->isVisible() && next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    // No later field can take the focus, so Enter acts as OK; when OK is missing or disabled,
    // Enter does nothing.
    if (FOk && FOk->isEnabled())
        FOk->click();
}

bool TInputBehaviour::eventFilter(QObject *o, QEvent *e)
{
    auto *w = qobject_cast<QWidget *>(o);
    if (!w)
        return false;
    switch (e->type()) {
    case QEvent::FocusIn: {
        // The palette is saved only on the first focus-in, so a repeated FocusIn cannot store the
        // yellow palette as the original.
        if (!FSaved.contains(w))
            FSaved.insert(w, w->palette());
        QPalette p = w->palette();
        p.setColor(QPalette::Base, FocusColour());
        w->setPalette(p);
        break;
    }
    case QEvent::FocusOut:
        if (const auto it = FSaved.constFind(w); it != FSaved.constEnd()) {
            w->setPalette(*it);
            FSaved.erase(it);
        }
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            MoveFrom(w);
            return true;
        }
        if (key == Qt::Key_Escape) {
            if (FCancel && FCancel->isEnabled())
                FCancel->click();
            else if (auto *d = qobject_cast<QDialog *>(parent()))
                d->reject();
            return true;
        }
        break;
    }
    case QEvent::ShortcutOverride: {
        // Keep Enter and Esc for this filter rather than the window's shortcuts.
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape) {
            // Accepting the override makes Qt deliver the key to this filter as a KeyPress instead
            // of firing a shortcut or the default button.
            e->accept();
            return true;
        }
        break;
    }
    default: break;
    }
    return false;
}

QPlainTextEdit *TInputBehaviour::MakeNoteEdit(QWidget *parent, const QString &objectName)
{
    auto *edit = new QPlainTextEdit(parent);
    edit->setObjectName(objectName);
    edit->setTabChangesFocus(true);
    edit->setStyleSheet(QStringLiteral("QPlainTextEdit:focus { background: %1; }").arg(FocusColour().name()));
    return edit;
}
