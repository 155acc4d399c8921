/*
 * GUI tests for the settings dialog TFormConfig, run against a settings file rewritten from the
 * Settings XML before every test. init sets Polish, writes the file, builds a fresh TIniManager
 * over it, and clears both the shown-message log and FMain's posted messages, so each test starts
 * from the same stored values. Each test builds the dialog over that manager with a user-type
 * number and FMain as the receiver of style messages. It then works the dialog's widgets and
 * checks the manager's fields, the bytes on disk, the messages shown through zorMessageSeam and
 * the events posted to FMain. The last test checks TzorSpinEdit on its own.
 */
#include "frmAppMessages.h"
#include "frmConfig.h"
#include "iniXml_R.h"
#include "zorInputBehaviour.h"
#include "zorIniManager.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorSpinEdit.h"
#include "zorTestEnv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Passed to the dialog as its main window: it records each TZorMessageEvent as a (Msg, WParam)
// pair in arrival order, so a test can compare the whole sequence at once, and passes every other
// event to the normal QObject handling.
class TMessageLog : public QObject {
public:
    QList<QPair<int, qintptr>> Messages;
    bool event(QEvent *e) override
    {
        if (e->type() == TZorMessageEvent::EventType()) {
            auto *m = static_cast<TZorMessageEvent *>(e);
            // Returning true marks the event handled, so it is counted exactly once.
            Messages.append({m->Msg, m->WParam});
            return true;
        }
        return QObject::event(e);
    }
};

// The baseline file that init writes before each test. Several tests compare the file's bytes with
// it to prove nothing was saved, so an edit here changes what they expect. VIEW_STYLE_FORMS 1347
// is the style the dialog shows checked on opening (vsOffice, per styleClicksPostAndCancelUndoes),
// and the two LOAD_EVENT_DAY values of 30 are the starting text of the day fields.
const QByteArray Settings =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<CONFIGURATION>"
    "<DATABASE><IP_HOST/><ALIAS/><DB_IS_LOCAL>1</DB_IS_LOCAL><DB_PARAMS_PATH/></DATABASE>"
    "<LOADING_DATA><LOAD_CUSTOMERS>1</LOAD_CUSTOMERS><LOAD_PRODUCERS>1</LOAD_PRODUCERS><LOAD_EVENTS>1</LOAD_EVENTS>"
    "<LOAD_USERS>1</LOAD_USERS><DONT_LOAD_UNACTIVE_USERS>1</DONT_LOAD_UNACTIVE_USERS>"
    "<DONT_LOAD_ENDED_EVENTS>1</DONT_LOAD_ENDED_EVENTS><LOAD_EVENT_DAY_START>30</LOAD_EVENT_DAY_START>"
    "<LOAD_EVENT_DAY_STOP>30</LOAD_EVENT_DAY_STOP><LOAD_CUST_LIKE_CONF>0</LOAD_CUST_LIKE_CONF>"
    "<LOAD_PROD_LIKE_CONF>0</LOAD_PROD_LIKE_CONF><EVENT_REMINDS_ONLY_FOR_ADMIN>0</EVENT_REMINDS_ONLY_FOR_ADMIN>"
    "</LOADING_DATA><LOGIN><LAST_LOGIN/></LOGIN><VIEW_STYLE><VIEW_STYLE_FORMS>1347</VIEW_STYLE_FORMS></VIEW_STYLE>"
    "<FILE_SETTINGS><UPDATE_FILE_ON_DISK>1</UPDATE_FILE_ON_DISK></FILE_SETTINGS>"
    "<LANGUAGE><LANGUAGE_IDX>1</LANGUAGE_IDX></LANGUAGE></CONFIGURATION>\n";

} // namespace

class TestConfig : public QObject {
    Q_OBJECT
    QString FFile;
    // Rebuilt in init for every test, so changes one test makes in memory never reach the next;
    // dialogs only borrow it through get().
    std::unique_ptr<TIniManager> FIni;
    // Shared by all tests; init drains queued events and then clears the log, so events from the
    // previous test's dialog are not counted.
    TMessageLog FMain;

private Q_SLOTS:
    void initTestCase()
    {
        FFile = zorTestEnv::UseTemporaryHome() + QStringLiteral("/config_main.inizor");
        // Message boxes are answered automatically so no test blocks on a modal question, while
        // the shown messages are still recorded for Shown().
        zorMessageSeam::SetAutoAnswer(true);
    }
    void init()
    {
        // Reset to Polish each time because two tests switch the language and the other tests
        // expect Polish texts.
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::Polish));
        QVERIFY(zorTestEnv::WriteFile(FFile, Settings));
        FIni = std::make_unique<TIniManager>(FFile);
        FIni->LoadSettings();
        zorMessageSeam::ClearShown();
        // Delivers events still queued for FMain before the clear, so they are dropped instead of
        // appearing in the next test's expected list.
        QCoreApplication::processEvents();
        FMain.Messages.clear();
    }

    // Each row puts an invalid day value (letters or empty) in one field and a valid 30 in the
    // other; focused names the field that must hold focus after the warning.
    void invalidDaysKeepTheWindowOpen_data()
    {
        QTest::addColumn<QString>("back");
        QTest::addColumn<QString>("forward");
        QTest::addColumn<QString>("focused");
        QTest::newRow("letters back") << "abc"
                                      << "30"
                                      << "EditDaysBack";
        QTest::newRow("letters forward") << "30"
                                         << "x1"
                                         << "EditDaysForward";
        QTest::newRow("empty back") << ""
                                    << "30"
                                    << "EditDaysBack";
    }
    void invalidDaysKeepTheWindowOpen()
    {
        QFETCH(QString, back);
        QFETCH(QString, forward);
        QFETCH(QString, focused);
        TFormConfig w(FIni.get(), 1, &FMain);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.EditDaysBack()->Edit()->setText(back);
        w.EditDaysForward()->Edit()->setText(forward);
        // Leaving the general page first shows that a refused OK brings the dialog back to
        // PageGeneral, where the day fields are.
        w.ShowPage(TFormConfig::PageAppearance);
        w.ButtonOk()->click();
        QVERIFY(w.isVisible());
        // A result of 0 means the dialog has not finished as either Accepted or Rejected.
        QCOMPARE(w.result(), 0);
        QCOMPARE(w.CurrentPage(), int(TFormConfig::PageGeneral));
        QCOMPARE(zorMessageSeam::Shown().size(), 1);
        QCOMPARE(zorMessageSeam::Shown().first().Face, TMessageFace::Warning);
        QCOMPARE(zorMessageSeam::Shown().first().Text, QStringLiteral("Wpisano niepoprawną wartość dla zdarzeń!"));
        QCOMPARE(QApplication::focusWidget()->objectName(), focused);
        // The file still matches the baseline byte for byte, so the refused OK wrote nothing.
        QCOMPARE(zorTestEnv::ReadFile(FFile), Settings);
    }

    void okSavesAndSwitchesLanguage()
    {
        TFormConfig w(FIni.get(), 1, &FMain);
        w.show();
        w.EditDaysBack()->Edit()->setText(QStringLiteral("14"));
        w.CheckLoadUsers()->setChecked(false);
        // vsStandard is expected to store 1348 in VIEW_STYLE_FORMS.
        w.StyleRadio(vsStandard)->click();
        // Combo index 1 is expected to become LANGUAGE_IDX 2 and active language 2; the check on
        // strtxtEventConfig_001 shows the resource texts switch to English at once.
        w.ComboLanguage()->setCurrentIndex(1);
        w.ButtonOk()->click();
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(FIni->LOAD_EVENT_DAY_START, 14);
        QVERIFY(!FIni->LOAD_USERS);
        QCOMPARE(FIni->VIEW_STYLE_FORMS, 1348);
        QCOMPARE(FIni->LANGUAGE_IDX, 2);
        QCOMPARE(TModuleDispacher::ActiveLanguage(), 2);
        QCOMPARE(strtxtEventConfig_001, QStringLiteral("Incorrect value has been entered for events!"));
        // A second manager reads the same file to prove the values reached disk, not only memory.
        TIniManager reread(FFile);
        reread.LoadSettings();
        QCOMPARE(reread.LOAD_EVENT_DAY_START, 14);
        QCOMPARE(reread.LANGUAGE_IDX, 2);
    }

    void openWindowFollowsTheLanguage()
    {
        TFormConfig w(FIni.get(), 1, &FMain);
        QCOMPARE(w.windowTitle(), QStringLiteral("Ustawienia"));
        QVERIFY(TModuleDispacher::SetActiveLanguage(TModuleDispacher::English));
        // The title of the already built dialog follows a language change without reopening it.
        QCOMPARE(w.windowTitle(), QStringLiteral("Configuration"));
        QCOMPARE(w.ButtonCancel()->text(), QStringLiteral("Cancel"));
    }

    void vanishedFileKeepsTheWindowOpen()
    {
        TFormConfig w(FIni.get(), 1, &FMain);
        w.show();
        // Deleting the file under the open dialog makes the save fail; the dialog must stay open
        // and must not recreate the file.
        QVERIFY(QFile::remove(FFile));
        w.ButtonOk()->click();
        QVERIFY(w.isVisible());
        QVERIFY(!QFile::exists(FFile));
        // The failure is told, with the file it concerns.
        QCOMPARE(zorMessageSeam::Shown().size(), 1);
        QCOMPARE(zorMessageSeam::Shown().first().Face, TMessageFace::Error);
        QCOMPARE(zorMessageSeam::Shown().first().Text,
                 QStringLiteral("Nie udało się zapisać ustawień w pliku %1!").arg(QDir::toNativeSeparators(FFile)));
    }

    void limitedUserKeepsTheStoredUsersSwitch()
    {
        // The run of a limited-access user switched the user tree off in
        // memory; his OK leaves the stored value for the next user.
        FIni->SwitchOffUsersForSession();
        // utLimitedAccess: OK must write the stored LOAD_USERS value 1 to disk while the in-memory
        // switch stays off.
        TFormConfig w(FIni.get(), utLimitedAccess, &FMain);
        w.show();
        w.EditDaysBack()->Edit()->setText(QStringLiteral("15"));
        w.ButtonOk()->click();
        QCOMPARE(w.result(), int(QDialog::Accepted));
        const QByteArray file = zorTestEnv::ReadFile(FFile);
        QVERIFY2(file.contains("<LOAD_USERS>1</LOAD_USERS>"), file.constData());
        QVERIFY(file.contains("<LOAD_EVENT_DAY_START>15</LOAD_EVENT_DAY_START>"));
        QVERIFY(!FIni->LOAD_USERS);
    }

    // Each style click posts WM_STYLE_CHANGED to FMain with that style's code (vsFlat 1346,
    // vsEnhanced 1345). Cancel then posts the stored code 1347, so the receiver ends on the style
    // it started with, and the file stays unchanged.
    void styleClicksPostAndCancelUndoes()
    {
        TFormConfig w(FIni.get(), 1, &FMain);
        w.show();
        QVERIFY(w.StyleRadio(vsOffice)->isChecked()); // the stored style
        // Drains posted events so a message sent by the initial selection would show up in
        // Messages.
        QCoreApplication::processEvents();
        QVERIFY(FMain.Messages.isEmpty()); // selecting it on opening sends nothing
        w.StyleRadio(vsFlat)->click();
        w.StyleRadio(vsEnhanced)->click();
        w.ButtonCancel()->click();
        QCoreApplication::processEvents();
        const QList<QPair<int, qintptr>> expected = {
            {WM_STYLE_CHANGED, 1346}, {WM_STYLE_CHANGED, 1345}, {WM_STYLE_CHANGED, 1347}};
        QCOMPARE(FMain.Messages, expected);
        QCOMPARE(w.result(), int(QDialog::Rejected));
        QCOMPARE(zorTestEnv::ReadFile(FFile), Settings);
    }

    void noCheckedStyleSavesFlat()
    {
        // Replaces the stored 1347 with 77, which matches no radio button; the dialog then reports
        // 1346 (the vsFlat code from styleClicksPostAndCancelUndoes) as checked, and OK saves
        // that.
        QVERIFY(zorTestEnv::WriteFile(FFile, QByteArray(Settings).replace("1347", "77")));
        FIni->LoadSettings();
        TFormConfig w(FIni.get(), 1, &FMain);
        QCOMPARE(w.CheckedStyleCode(), 1346);
        w.ButtonOk()->click();
        QCOMPARE(FIni->VIEW_STYLE_FORMS, 1346);
    }

    void limitedUserSeesFewerSettings()
    {
        TFormConfig normal(FIni.get(), 1, &FMain);
        TFormConfig limited(FIni.get(), 3, &FMain);
        normal.show();
        limited.show();
        QVERIFY(normal.CheckLoadUsers()->isVisible());
        QVERIFY(!limited.CheckLoadUsers()->isVisible());
        // Counts with isHidden, which is true only for widgets hidden themselves. User type 3 must
        // hide exactly five check boxes, while type 1 shows the users switch.
        int hiddenInLimited = 0;
        for (QCheckBox *c : limited.findChildren<QCheckBox *>())
            hiddenInLimited += c->isHidden();
        QCOMPARE(hiddenInLimited, 5);
    }

    void enterMovesAndEscCancels()
    {
        TFormConfig w(FIni.get(), 1, &FMain);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QLineEdit *back = w.EditDaysBack()->Edit();
        QLineEdit *forward = w.EditDaysForward()->Edit();
        // The base colour is read before focusing, to check it comes back once focus leaves.
        const QColor normal = back->palette().color(QPalette::Base);
        back->setFocus();
        // A focused edit takes TInputBehaviour::FocusColour as its base colour.
        QCOMPARE(back->palette().color(QPalette::Base), TInputBehaviour::FocusColour());
        // Return moves focus to the next field, restores the colour and leaves the text as it was;
        // Escape then rejects and hides the dialog.
        QTest::keyClick(back, Qt::Key_Return);
        QVERIFY(forward->hasFocus());
        QCOMPARE(back->palette().color(QPalette::Base), normal);
        QCOMPARE(back->text(), QStringLiteral("30"));
        QTest::keyClick(forward, Qt::Key_Escape);
        QCOMPARE(w.result(), int(QDialog::Rejected));
        QVERIFY(!w.isVisible());
    }

    void enterInTheLastFieldRunsOk()
    {
        TFormConfig w(FIni.get(), 1, &FMain);
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.EditDaysForward()->Edit()->setFocus();
        w.EditDaysForward()->Edit()->setText(QStringLiteral("9"));
        // Keypad Enter in the last day field acts as OK: the dialog accepts and the typed 9
        // becomes LOAD_EVENT_DAY_STOP.
        QTest::keyClick(w.EditDaysForward()->Edit(), Qt::Key_Enter);
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(FIni->LOAD_EVENT_DAY_STOP, 9);
    }

    void spinButtonsStayInRange()
    {
        // With this construction the checks below show a range of 1 to 200 and at most 3
        // characters. A step up at 200 stays at 200, a step on non-numeric text gives the minimum
        // 1, and a step down at 1 stays at 1.
        TzorSpinEdit s(1, 200, 3);
        s.SetValue(200);
        s.StepBy(1);
        QCOMPARE(s.Text(), QStringLiteral("200"));
        s.Edit()->setText(QStringLiteral("abc"));
        s.StepBy(1);
        QCOMPARE(s.Text(), QStringLiteral("1"));
        s.StepBy(-1);
        QCOMPARE(s.Text(), QStringLiteral("1"));
        QCOMPARE(s.Edit()->maxLength(), 3);
    }
};

QTEST_MAIN(TestConfig)
#include "tst_frmConfig.moc"
