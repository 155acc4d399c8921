#pragma once
// The party data window: adds a customer or producer, or changes the main
// data and head office address of one. Modal, one at a time, freed when
// closed. The kind of party follows the manager it is opened with; a
// producer has no customer type row.
//
// A party the logged-in user may not change opens read-only (no OK). A
// limited-access user who opens a party outside his configuration is told
// so and the window closes itself. Saving posts WM_RECORD_ADDED or
// WM_RECORD_CHANGED (customer or producer) to the receiver and closes; a
// refused or failed save says why and keeps the values entered; a save
// refused because another workstation saved the party meanwhile offers to
// read it again.

#include <QDialog>
#include <QList>
#include <QPointer>

#include <memory>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QToolButton;
class TCustomer;
class TChanceManager;
class TCustomerManager;
struct TPartyRecord;

class TFormCustomerDetail : public QDialog {
    Q_OBJECT
public:
    // Sizes of the server's parameters.
    static constexpr int NameMaxLength = 255;
    static constexpr int NumberMaxLength = 30; // NIP, REGON, telephone, fax
    static constexpr int WwwMaxLength = 50;
    static constexpr int EmailMaxLength = 100;
    static constexpr int AddressMaxLength = 100; // street, post
    // A note must be shorter than this.
    static constexpr int NoteMaxLength = 2500;
    static constexpr int RefusalCloseMs = 10;

    // partyId 0 adds a party of the manager's kind. userId and userType are
    // the logged-in user's; receiver gets the change notifications.
    TFormCustomerDetail(TCustomerManager *manager, qint32 userId, int userType, QObject *receiver, qint32 partyId = 0,
                        QWidget *parent = nullptr);
    ~TFormCustomerDetail() override;

    // The open window, null when none.
    static TFormCustomerDetail *Instance();
    // Opens the window modally, or brings the open one forward. True when
    // it was closed with a save (the manager's LastCustomerId is the party).
    static bool ShowModal(TCustomerManager *manager, qint32 userId, int userType, QObject *receiver, qint32 partyId = 0,
                          QWidget *parent = nullptr);

    qint32 PartyId() const { return FId; }
    bool IsProducer() const { return FProducer; }
    bool IsReadOnly() const { return FReadOnly; }
    // The user may not open this party: the window says so when shown and closes.
    bool RefusesUser() const { return FRefuse; }
    qint32 CityId() const { return FCityId; }

    QLabel *Header() const { return FHeader; }
    QLineEdit *EdtName() const { return FName; }
    QComboBox *CmbBoxType() const { return FType; }
    QLineEdit *EdtNip() const { return FNip; }
    QLineEdit *EdtRegon() const { return FRegon; }
    QLineEdit *EdtPhone() const { return FPhone; }
    QLineEdit *EdtFax() const { return FFax; }
    QLineEdit *EdtWww() const { return FWww; }
    QLineEdit *EdtEmail() const { return FEmail; }
    QPlainTextEdit *ReNote() const { return FNote; }
    QLineEdit *EdtStreet() const { return FStreet; }
    QLineEdit *EdtPost() const { return FPost; }
    QLineEdit *EdtCity() const { return FCity; }
    QToolButton *ButtonTypeChoose() const { return FTypeButton; }
    QToolButton *ButtonCityChoose() const { return FCityButton; }
    QAction *AkcOk() const { return FAkcOk; }
    QAction *AkcTypeChoose() const { return FAkcTypeChoose; }
    QAction *AkcCityChoose() const { return FAkcCityChoose; }
    QPushButton *ButtonOk() const { return FOk; }
    QPushButton *ButtonCancel() const { return FCancel; }
    // The chance data window's own fields (null in a party's).
    bool IsChance() const { return FChances != nullptr; }
    QComboBox *CmbSource() const { return FSource; }
    QSpinBox *SpChanceValue() const { return FChance; }
    QAction *AkcSourceChoose() const { return FAkcSourceChoose; }

public Q_SLOTS:
    void OkClick();
    void TypeChooseClick();
    void CityChooseClick();
    void SourceChooseClick();

protected:
    // chances: the chance manager for the chance data window (the party is
    // a sales chance, saved by that manager), null for a party's.
    TFormCustomerDetail(TCustomerManager *manager, TChanceManager *chances, qint32 userId, int userType,
                        QObject *receiver, qint32 partyId, QWidget *parent);
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();
    // Puts the loaded party (or the empty one to add) into the fields.
    void ShowRecord();
    // Reads the party again after a save refused for a change made
    // meanwhile, and shows it.
    void Reload();
    void FillTypes(qint32 selectId);
    void FillSources(qint32 selectId);
    void Save(const TPartyRecord &r);
    qint32 SelectedTypeId() const;
    // Warns, focuses the field and answers false.
    bool Refuse(const QString &text, QWidget *field);

    TCustomerManager *FManager;
    TChanceManager *FChances = nullptr;
    QPointer<QObject> FReceiver;
    qint32 FUserId;
    int FUserType;
    qint32 FId;
    bool FProducer;
    std::unique_ptr<TCustomer> FCustomer; // the edited party; none when adding
    bool FReadOnly = false;
    bool FRefuse = false;
    bool FLoadFailed = false;
    qint32 FCityId = 0;
    QList<qint32> FTypeIds; // the ids behind the type combo's items

    QLabel *FHeader = nullptr;
    QGroupBox *FGroupMain = nullptr;
    QGroupBox *FGroupAddress = nullptr;
    QLabel *FLabelName = nullptr;
    QLabel *FLabelType = nullptr;
    QLabel *FLabelNip = nullptr;
    QLabel *FLabelRegon = nullptr;
    QLabel *FLabelPhone = nullptr;
    QLabel *FLabelFax = nullptr;
    QLabel *FLabelWww = nullptr;
    QLabel *FLabelEmail = nullptr;
    QLabel *FLabelNote = nullptr;
    QLabel *FLabelStreet = nullptr;
    QLabel *FLabelPost = nullptr;
    QLabel *FLabelCity = nullptr;
    QLineEdit *FName = nullptr;
    QComboBox *FType = nullptr;
    QWidget *FTypeRow = nullptr;
    QLineEdit *FNip = nullptr;
    QLineEdit *FRegon = nullptr;
    QLineEdit *FPhone = nullptr;
    QLineEdit *FFax = nullptr;
    QLineEdit *FWww = nullptr;
    QLineEdit *FEmail = nullptr;
    QPlainTextEdit *FNote = nullptr;
    QLineEdit *FStreet = nullptr;
    QLineEdit *FPost = nullptr;
    QLineEdit *FCity = nullptr;
    QToolButton *FTypeButton = nullptr;
    QToolButton *FCityButton = nullptr;
    QAction *FAkcOk = nullptr;
    QAction *FAkcTypeChoose = nullptr;
    QAction *FAkcCityChoose = nullptr;
    QPushButton *FOk = nullptr;
    QPushButton *FCancel = nullptr;
    QLabel *FLabelSource = nullptr;
    QLabel *FLabelChance = nullptr;
    QComboBox *FSource = nullptr;
    QSpinBox *FChance = nullptr;
    QAction *FAkcSourceChoose = nullptr;
    QToolButton *FSourceButton = nullptr;
};
