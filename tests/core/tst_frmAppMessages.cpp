/*
 * Exercises the message window and the helper functions built on it, covering each face and its
 * buttons, keyboard and mouse answers, three-answer questions, long text, the recording seam,
 * save-failure wording and SafeSetFocus. The modal helpers such as AskConfirmation and
 * AskYesNoCancel block in their own event loop. The tests therefore queue their key press or click
 * on a zero-delay timer, which fires inside that loop while the dialog is the active modal widget.
 * init switches back to Polish before every test, so a row that changes language affects only
 * itself.
 */
#include "frmAppMessages.h"
#include "zorOutcome.h"
#include "zorResources.h"
#include "zorTestEnv.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Presses a key in the next modal dialog once it is shown.
void PressInNextModal(Qt::Key key)
{
    // A zero-delay timer runs only when an event loop next spins, which for a modal call is the
    // dialog's own loop after the dialog is up. If no modal widget exists at that moment, nothing
    // is pressed.
    QTimer::singleShot(0, [key] {
        QWidget *w = QApplication::activeModalWidget();
        if (w)
            QTest::keyClick(w, key);
    });
}

} // namespace

// Registers the enum so it can serve as a QTest data column in saveFailure_data.
Q_DECLARE_METATYPE(TOutcomeStatus)

class TestAppMessages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { zorTestEnv::UseTemporaryHome(); }
    // Runs before each test function, undoing any language change made by a faces row.
    void init() { QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish)); }

    void faces_data()
    {
        QTest::addColumn<TMessageFace>("face");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("buttons");
        // Language 1 is Polish and 2 English. The English question title is "MESSAGE ..." with a
        // space before the dots.
        QTest::newRow("error pl") << TMessageFace::Error << 1 << "BŁĄD..." << QStringList{"Ok"};
        QTest::newRow("info pl") << TMessageFace::Info << 1 << "INFORMACJA..." << QStringList{"Ok"};
        QTest::newRow("question pl") << TMessageFace::Question << 1 << "PYTANIE..." << QStringList{"Tak", "Nie"};
        QTest::newRow("warning pl") << TMessageFace::Warning << 1 << "OSTRZEŻENIE..." << QStringList{"Ok"};
        QTest::newRow("error en") << TMessageFace::Error << 2 << "ERROR..." << QStringList{"Ok"};
        QTest::newRow("question en") << TMessageFace::Question << 2 << "MESSAGE ..." << QStringList{"Yes", "No"};
        QTest::newRow("warning en") << TMessageFace::Warning << 2 << "WARNING..." << QStringList{"Ok"};
    }
    void faces()
    {
        QFETCH(TMessageFace, face);
        QFETCH(int, language);
        QFETCH(QString, title);
        QFETCH(QStringList, buttons);
        QVERIFY(TModuleDispacher::SetActiveLanguage(language));
        TFormAppMessages w(face, QStringLiteral("Treść"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Tremola"));
        QCOMPARE(w.TitleText(), title);
        QStringList shown;
        // The buttons are visited in a fixed order, so the expected list reads Ok alone or Yes
        // then No. A hidden button must also be disabled, as the failure text states.
        for (QPushButton *b : {w.ButtonOk(), w.ButtonYes(), w.ButtonNo()}) {
            if (b->isVisible()) {
                shown << b->text();
                QVERIFY(b->isEnabled());
            } else {
                QVERIFY2(!b->isEnabled(), "a hidden button's command is disabled");
            }
        }
        QCOMPARE(shown, buttons);

        const int width = TFormAppMessages::WindowWidth;
        if (face == TMessageFace::Question) {
            // Question buttons sit 10 pixels either side of the centre. With a width of 400, Yes
            // has right() 189, so right()+1 is 190, and No starts at x 210.
            QCOMPARE(w.ButtonYes()->geometry().right() + 1, width / 2 - 10);
            QCOMPARE(w.ButtonNo()->x(), width / 2 + 10);
        } else {
            // A lone Ok is centred, rounding any half pixel: for a width of 400 and a button 75
            // wide, x is qRound(162.5), which is 163.
            QCOMPARE(w.ButtonOk()->x(), qRound(width / 2.0 - w.ButtonOk()->width() / 2.0));
        }
    }

    void answers_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("Enter on the default Yes") << Qt::Key_Return << true;
        QTest::newRow("Esc answers No") << Qt::Key_Escape << false;
    }
    void answers()
    {
        QFETCH(Qt::Key, key);
        QFETCH(bool, confirmed);
        PressInNextModal(key);
        // Enter takes the default Yes and Esc gives No, which AskConfirmation returns as true or
        // false. No modal widget may remain afterwards.
        QCOMPARE(AskConfirmation(QStringLiteral("Czy usunąć?")), confirmed);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void escClosesWithCancel()
    {
        TFormAppMessages w(TMessageFace::Warning, QStringLiteral("x"));
        w.show();
        QTest::keyClick(&w, Qt::Key_Escape);
        // Esc on a modelessly shown window still hides it, and the result is Cancel rather than
        // No.
        QCOMPARE(w.Result(), TMessageResult::Cancel);
        QVERIFY(!w.isVisible());
    }

    void noClickAnswersNo()
    {
        TFormAppMessages w(TMessageFace::Question, QStringLiteral("x"));
        w.show();
        QTest::mouseClick(w.ButtonNo(), Qt::LeftButton);
        QCOMPARE(w.Result(), TMessageResult::No);
    }

    // The three answers of a question: each button answers its own, Esc
    // cancels, the texts given replace the usual words; the buttons stay
    // inside the window.
    void threeAnswers_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<TMessageResult>("answer");
        QTest::newRow("yes") << "ButtonYes" << TMessageResult::Yes;
        QTest::newRow("no") << "ButtonNo" << TMessageResult::No;
        QTest::newRow("cancel") << "ButtonCancel" << TMessageResult::Cancel;
        QTest::newRow("Esc") << QString() << TMessageResult::Cancel;
    }
    void threeAnswers()
    {
        QFETCH(QString, button);
        QFETCH(TMessageResult, answer);
        // Inspects the dialog from inside its own loop, then answers it with the named button or,
        // for the empty row, with Esc.
        QTimer::singleShot(0, [button] {
            auto *w = qobject_cast<TFormAppMessages *>(QApplication::activeModalWidget());
            if (!w)
                return;
            QStringList texts;
            for (QPushButton *b : {w->ButtonYes(), w->ButtonNo(), w->ButtonCancel()}) {
                texts << b->text();
                QVERIFY(b->isVisible() && b->isEnabled());
                // Every button must lie wholly within the fixed window width, even with the longer
                // texts given.
                QVERIFY(b->x() >= 0 && b->geometry().right() < TFormAppMessages::WindowWidth);
            }
            // The two given texts replace Yes and No, while the third button keeps the Polish
            // cancel word selected by init.
            QCOMPARE(texts, (QStringList{"Zapisz w bazie", "Odrzuć zmiany", "Anuluj"}));
            QVERIFY(!w->ButtonOk()->isVisible());
            if (button.isEmpty())
                QTest::keyClick(w, Qt::Key_Escape);
            else
                w->findChild<QPushButton *>(button)->click();
        });
        QCOMPARE(AskYesNoCancel(QStringLiteral("Zapisać?"), QStringLiteral("Zapisz w bazie"),
                                QStringLiteral("Odrzuć zmiany")),
                 answer);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void longTextWrapsWithoutGrowing()
    {
        const QString longText = QStringLiteral("Bardzo długi komunikat o błędzie zapisu danych. ").repeated(12);
        TFormAppMessages w(TMessageFace::Error, longText);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // However long the text, the window keeps its fixed size and the label wraps inside it.
        QCOMPARE(w.size(), QSize(TFormAppMessages::WindowWidth, TFormAppMessages::WindowHeight));
        auto *label = w.findChild<QLabel *>(QStringLiteral("LabelMessage"));
        QVERIFY(label->wordWrap());
        QVERIFY(label->width() < TFormAppMessages::WindowWidth);
    }

    void seamRecordsAndAnswers()
    {
        // With auto-answer on, the helpers record each message instead of showing it and take
        // answers from a queue. The one queued Yes answers q1, the empty queue gives No for q2,
        // and the error becomes the third entry.
        zorMessageSeam::SetAutoAnswer(true);
        zorMessageSeam::ClearShown();
        zorMessageSeam::AnswerNext(TMessageResult::Yes);
        QVERIFY(AskConfirmation(QStringLiteral("q1")));
        QVERIFY(!AskConfirmation(QStringLiteral("q2"))); // nothing queued: No
        ShowErrorMessage(QStringLiteral("e"));
        QCOMPARE(zorMessageSeam::Shown().size(), 3);
        QCOMPARE(zorMessageSeam::Shown().at(2).Face, TMessageFace::Error);
        QCOMPARE(zorMessageSeam::Shown().at(0).Text, QStringLiteral("q1"));
        // A question of three answers with none queued is cancelled.
        QCOMPARE(AskYesNoCancel(QStringLiteral("q3")), TMessageResult::Cancel);
        // Turned off again so that the following tests show real windows.
        zorMessageSeam::SetAutoAnswer(false);
    }

    // A save that failed on a lost link says so; other failures without a
    // text of the window's own say that nothing was saved.
    void saveFailure_data()
    {
        QTest::addColumn<TOutcomeStatus>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("connection lost") << TOutcomeStatus::ConnectionLost << strtxt_ConnectionLost;
        QTest::newRow("server error") << TOutcomeStatus::ServerError << strtxt_SaveFailed;
        QTest::newRow("refused") << TOutcomeStatus::Refused << strtxt_SaveFailed;
    }

    void saveFailure()
    {
        QFETCH(TOutcomeStatus, status);
        QFETCH(QString, text);
        zorMessageSeam::SetAutoAnswer(true);
        zorMessageSeam::ClearShown();
        // Only ConnectionLost has wording of its own; ServerError and Refused both map to the
        // generic save-failed text.
        ShowSaveFailure(status);
        zorMessageSeam::SetAutoAnswer(false);
        QCOMPARE(zorMessageSeam::Shown().size(), 1);
        QCOMPARE(zorMessageSeam::Shown().first().Face, TMessageFace::Error);
        QCOMPARE(zorMessageSeam::Shown().first().Text, text);
    }

    void safeSetFocus()
    {
        QWidget w;
        auto *a = new QPushButton(&w);
        auto *b = new QPushButton(&w);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        a->setFocus();
        b->setEnabled(false);
        // A disabled target leaves focus where it was, and a null target is accepted. Once the
        // same widget is enabled, it takes focus.
        SafeSetFocus(b);
        QVERIFY(a->hasFocus());
        SafeSetFocus(nullptr);
        b->setEnabled(true);
        SafeSetFocus(b);
        QVERIFY(b->hasFocus());
    }
};

QTEST_MAIN(TestAppMessages)
#include "tst_frmAppMessages.moc"
