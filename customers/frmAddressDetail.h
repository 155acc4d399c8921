#pragma once
// The address window of a party: adds an address or changes one (type,
// street, post, city and the contact person named there). Modal, one at a
// time. A head office or scale installation address keeps its type: the
// type is shown but cannot be changed, and neither type is offered for
// another address.
//
// Saving a changed address posts WM_RECORD_CHANGED (address) to the
// receiver; a new address is announced by nothing: the opener reloads the
// party's addresses and selects the party's LastAddressId. A refused or
// failed save says so and keeps the values entered; a save refused because
// another workstation saved the address meanwhile offers to read it again.

#include <QDialog>
#include <QList>
#include <QPointer>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TCustomer;
class TCustomerManager;
struct TAddressCust;

class TFormAddressDetail : public QDialog {
    Q_OBJECT
public:
    static constexpr int AddressMaxLength = 100; // street, post

    // addressId 0 adds an address to the party; otherwise one of the
    // party's loaded Addresses.
    TFormAddressDetail(TCustomerManager *manager, TCustomer *customer, QObject *receiver, qint32 addressId = 0,
                       QWidget *parent = nullptr);
    ~TFormAddressDetail() override;

    static TFormAddressDetail *Instance();
    // Opens the window modally, or brings the open one forward. True when
    // the address was saved.
    static bool ShowModal(TCustomerManager *manager, TCustomer *customer, QObject *receiver, qint32 addressId = 0,
                          QWidget *parent = nullptr);

    qint32 AddressId() const { return FId; }
    // The address keeps its head office or installation type.
    bool HasFixedType() const { return FFixedType; }
    qint32 CityId() const { return FCityId; }

    QLabel *Header() const { return FHeader; }
    QComboBox *CmbBoxType() const { return FType; }
    QLineEdit *EdtStreet() const { return FStreet; }
    QLineEdit *EdtPost() const { return FPost; }
    QLineEdit *EdtCity() const { return FCity; }
    QComboBox *CmbBoxContact() const { return FContact; }
    QToolButton *ButtonTypeChoose() const { return FTypeButton; }
    QToolButton *ButtonCityChoose() const { return FCityButton; }
    QAction *AkcOk() const { return FAkcOk; }
    QAction *AkcTypeChoose() const { return FAkcTypeChoose; }
    QAction *AkcCityChoose() const { return FAkcCityChoose; }
    QPushButton *ButtonOk() const { return FOk; }
    QPushButton *ButtonCancel() const { return FCancel; }

public Q_SLOTS:
    void OkClick();
    void TypeChooseClick();
    void CityChooseClick();

protected:
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();
    // Puts the address (null: a new one) into the fields.
    void ShowAddress(const TAddressCust *address);
    // Reads the party's addresses again after a save refused for a change
    // made meanwhile, and shows the address.
    void Reload();
    void FillTypes(bool includeSystem, qint32 selectId);
    qint32 SelectedTypeId() const;
    bool Refuse(const QString &text, QWidget *field);

    TCustomerManager *FManager;
    TCustomer *FCustomer;
    QPointer<QObject> FReceiver;
    qint32 FId = 0;
    qint32 FChangeCount = 0; // of the edited address, as loaded
    QString FTypeName;       // of the edited address, for the title
    bool FFixedType = false;
    qint32 FCityId = 0;
    QList<qint32> FTypeIds; // the ids behind the type combo's items

    QLabel *FHeader = nullptr;
    QLabel *FLabelType = nullptr;
    QLabel *FLabelStreet = nullptr;
    QLabel *FLabelPost = nullptr;
    QLabel *FLabelCity = nullptr;
    QLabel *FLabelContact = nullptr;
    QComboBox *FType = nullptr;
    QLineEdit *FStreet = nullptr;
    QLineEdit *FPost = nullptr;
    QLineEdit *FCity = nullptr;
    QComboBox *FContact = nullptr;
    QToolButton *FTypeButton = nullptr;
    QToolButton *FCityButton = nullptr;
    QAction *FAkcOk = nullptr;
    QAction *FAkcTypeChoose = nullptr;
    QAction *FAkcCityChoose = nullptr;
    QPushButton *FOk = nullptr;
    QPushButton *FCancel = nullptr;
};
