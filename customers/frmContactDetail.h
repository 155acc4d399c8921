#pragma once
// The contact person window of a party: adds a contact or changes one.
// Modal, one at a time. Saving posts WM_RECORD_ADDED or WM_RECORD_CHANGED
// (contact) to the receiver and closes; a person whose names the party
// already has is refused with the names (surname first); a failed save
// says so and keeps the values entered; a save refused because another
// workstation saved the contact meanwhile offers to read it again.

#include <QDialog>
#include <QList>
#include <QPointer>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TCustomer;
class TCustomerManager;
struct TContactCust;

class TFormContactDetail : public QDialog {
    Q_OBJECT
public:
    static constexpr int NameMaxLength = 100;
    static constexpr int PhoneMaxLength = 30;
    static constexpr int EmailMaxLength = 100;
    // A note must be shorter than this.
    static constexpr int NoteMaxLength = 2500;

    // contactId 0 adds a contact to the party; otherwise one of the
    // party's loaded Contacts.
    TFormContactDetail(TCustomerManager *manager, TCustomer *customer, QObject *receiver, qint32 contactId = 0,
                       QWidget *parent = nullptr);
    ~TFormContactDetail() override;

    static TFormContactDetail *Instance();
    // Opens the window modally, or brings the open one forward. True when
    // the contact was saved (a new one is the party's LastContactId).
    static bool ShowModal(TCustomerManager *manager, TCustomer *customer, QObject *receiver, qint32 contactId = 0,
                          QWidget *parent = nullptr);

    qint32 ContactId() const { return FId; }

    QLabel *Header() const { return FHeader; }
    QLineEdit *EdtFirstName() const { return FFirstName; }
    QLineEdit *EdtLastName() const { return FLastName; }
    QComboBox *CmbBoxPosition() const { return FPosition; }
    QLineEdit *EdtPhoneNbr1() const { return FPhone1; }
    QLineEdit *EdtPhoneNbr2() const { return FPhone2; }
    QLineEdit *EdtEmail() const { return FEmail; }
    QPlainTextEdit *ReNote() const { return FNote; }
    QToolButton *ButtonPositionList() const { return FPositionButton; }
    QAction *AkcOk() const { return FAkcOk; }
    QAction *AkcPositionList() const { return FAkcPositionList; }
    QPushButton *ButtonOk() const { return FOk; }
    QPushButton *ButtonCancel() const { return FCancel; }

public Q_SLOTS:
    void OkClick();
    void PositionListClick();

protected:
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();
    // Puts the contact (null: a new one) into the fields.
    void ShowContact(const TContactCust *contact);
    // Reads the party's contacts again after a save refused for a change
    // made meanwhile, and shows the contact.
    void Reload();
    void FillPositions(qint32 selectId);
    qint32 SelectedPositionId() const;
    bool Refuse(const QString &text, QWidget *field);

    TCustomerManager *FManager;
    TCustomer *FCustomer;
    QPointer<QObject> FReceiver;
    qint32 FId = 0;
    qint32 FChangeCount = 0;    // of the edited contact, as loaded
    QString FDisplayName;       // of the edited contact, for the title
    QList<qint32> FPositionIds; // the ids behind the position combo's items

    QLabel *FHeader = nullptr;
    QLabel *FLabelFirstName = nullptr;
    QLabel *FLabelLastName = nullptr;
    QLabel *FLabelPosition = nullptr;
    QLabel *FLabelPhone1 = nullptr;
    QLabel *FLabelPhone2 = nullptr;
    QLabel *FLabelEmail = nullptr;
    QLabel *FLabelNote = nullptr;
    QLineEdit *FFirstName = nullptr;
    QLineEdit *FLastName = nullptr;
    QComboBox *FPosition = nullptr;
    QLineEdit *FPhone1 = nullptr;
    QLineEdit *FPhone2 = nullptr;
    QLineEdit *FEmail = nullptr;
    QPlainTextEdit *FNote = nullptr;
    QToolButton *FPositionButton = nullptr;
    QAction *FAkcOk = nullptr;
    QAction *FAkcPositionList = nullptr;
    QPushButton *FOk = nullptr;
    QPushButton *FCancel = nullptr;
};
