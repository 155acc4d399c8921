#pragma once
// Answers the server password window whenever it opens during a test: the
// queued answers in order, then Cancel. Header only: suites that link the
// core windows include it.

#include "frmServerPassword.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QTimer>

class TPasswordAnswers {
public:
    struct TAnswer {
        QString Password;
        bool Remember = false;
        bool Cancel = false;
    };

    explicit TPasswordAnswers(QList<TAnswer> answers = {}) : FAnswers(std::move(answers))
    {
        FTimer.setInterval(10);
        QObject::connect(&FTimer, &QTimer::timeout, [this] { Poll(); });
        FTimer.start();
    }

    int Asked() const { return FAsked; }
    // For each time it opened: whether it said that the server refused.
    QList<bool> Refused() const { return FRefused; }
    // The prompt text of the latest opening.
    QString Prompt() const { return FPrompt; }

private:
    void Poll()
    {
        auto *w = qobject_cast<TFormServerPassword *>(QApplication::activeModalWidget());
        if (!w || w->property("answered").toBool())
            return;
        w->setProperty("answered", true);
        ++FAsked;
        FRefused << !w->LabelRefused()->isHidden();
        FPrompt = w->LabelPrompt()->text();
        const TAnswer a = FAnswers.isEmpty() ? TAnswer{QString(), false, true} : FAnswers.takeFirst();
        if (a.Cancel) {
            w->ButtonCancel()->click();
            return;
        }
        w->EditPassword()->setText(a.Password);
        w->CheckRemember()->setChecked(a.Remember);
        w->ButtonOk()->click();
    }

    QList<TAnswer> FAnswers;
    QTimer FTimer;
    int FAsked = 0;
    QList<bool> FRefused;
    QString FPrompt;
};
