#pragma once
// Driving the modal detail windows the list windows open: the action runs
// once the next detail window is shown; a detail window still open after
// it is cancelled, so that the command that opened it returns.

#include "frmAppMessages.h"
#include "frmDictDetail.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

// What happened to the detail window the next command opened.
struct TDetailSeen {
    bool Opened = false;
    QString Title;
    qint32 Id = -1;
    QString Name;
    bool StayedOpen = false;  // still open after the action
    bool NameFocused = false; // the name edit had the focus after the action
};

inline std::shared_ptr<TDetailSeen> OnNextDetail(std::function<void(TFormDictDetail *)> act)
{
    auto seen = std::make_shared<TDetailSeen>();
    QTimer::singleShot(0, [act, seen] {
        TFormDictDetail *d = TFormDictDetail::Current();
        if (!d || !d->isVisible())
            return;
        seen->Opened = true;
        seen->Title = d->windowTitle();
        seen->Id = d->Id();
        seen->Name = d->EditName()->text();
        act(d);
        seen->StayedOpen = d->isVisible();
        seen->NameFocused = d->focusWidget() == d->EditName();
        if (d->isVisible())
            d->reject();
    });
    return seen;
}

// Types a name (replacing the one shown) and presses OK.
inline std::function<void(TFormDictDetail *)> TypeAndOk(const QString &name, const QString &note = QString())
{
    return [name, note](TFormDictDetail *d) {
        d->EditName()->clear();
        // QTest types ASCII only; other letters are inserted as typed text.
        bool ascii = true;
        for (QChar c : name)
            ascii = ascii && c.unicode() < 128;
        if (ascii)
            QTest::keyClicks(d->EditName(), name);
        else
            d->EditName()->insert(name);
        if (d->EditNote() && !note.isNull())
            d->EditNote()->setPlainText(note);
        d->ButtonOk()->click();
    };
}

inline void Cancel(TFormDictDetail *d)
{
    d->ButtonCancel()->click();
}

// The messages shown since the last call, as face and text.
inline QList<TShownMessage> TakeMessages()
{
    QList<TShownMessage> m = zorMessageSeam::Shown();
    zorMessageSeam::ClearShown();
    return m;
}

inline bool operator==(const TShownMessage &a, const TShownMessage &b)
{
    return a.Face == b.Face && a.Text == b.Text;
}
