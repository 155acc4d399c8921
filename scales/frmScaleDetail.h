#pragma once
// The scale detail: the modal editor of one scale's own data, for a new
// scale or an existing one. The combos are filled from the scale manager's
// lists; the producer, the customer and the city are chosen in their own
// windows. OK checks the fields in order, saves the scale with its
// attributes and tells the main window.

#include "zorScaleWindowContext.h"

#include <QDialog>

#include <functional>
#include <memory>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class TScale;
class TzorSpinEdit;

class TFormScaleDetail : public QDialog {
    Q_OBJECT
public:
    static constexpr int TextLength = 100;
    static constexpr int NoteLength = 2500;
    static constexpr int MaxSensors = 999;
    static constexpr int MaxCableLength = 9999;

    // scaleId 0: a new scale, preset from the current customer (with its
    // contacts) or else the current producer (with its types).
    TFormScaleDetail(const TScaleWindowContext &context, qint32 scaleId, QWidget *parent = nullptr);
    ~TFormScaleDetail() override;

    // Chooses the city of the installation address; the default opens the
    // location window in choosing mode. True when a city was chosen (it is
    // the location manager's current one).
    static std::function<bool(TLocationManager *manager, QWidget *parent)> ChooseCity;
    // Chooses a scale type and kind; the default opens the type list in
    // choosing mode on the given producer, type and kind. True when they
    // were chosen (the scale manager's last type and kind ids).
    static std::function<bool(const TScaleWindowContext &context, qint32 producerId, qint32 typeId, qint32 kindId,
                              QWidget *parent)>
        ShowTypeList;

    // What the picking lists give on OK: the producer (the types are
    // refilled with none wanted) and the customer (the contacts refilled).
    void TakeProducer(qint32 id, const QString &name);
    void TakeCustomer(qint32 id, const QString &name);
    // Takes the location manager's current city.
    void TakeCurrentCity();
    void CopyHeadOfficeAddress();

    qint32 ScaleId() const { return FScaleId; }
    qint32 ProducerId() const { return FProducerId; }
    qint32 CustomerId() const { return FCustomerId; }
    qint32 CityId() const { return FCityId; }
    // Set when the limited-access check closes the window.
    bool Refused() const { return FRefused; }

    QLineEdit *EdtProducer() const { return FProducer; }
    QLineEdit *EdtCustomer() const { return FCustomer; }
    QPushButton *BtnProducerList() const { return FProducerButton; }
    QPushButton *BtnScaleType() const { return FTypeButton; }
    QPushButton *BtnScaleKindsList() const { return FKindButton; }
    QPushButton *BtnScaleWeight() const { return FWeightButton; }
    QPushButton *BtnSensorType() const { return FSensorTypeButton; }
    QPushButton *BtnMeasType() const { return FMeasTypeButton; }
    QPushButton *BtnBoxStatus() const { return FStatusButton; }
    QPushButton *BtnAttributes() const { return FAttributesButton; }
    QPushButton *BtnCustomerList() const { return FCustomerButton; }
    QComboBox *CmbScaleType() const { return FType; }
    QComboBox *CmbScaleKind() const { return FKind; }
    QLineEdit *EdtSymbol() const { return FSymbol; }
    QLineEdit *EdtSerialNbr() const { return FSerial; }
    QComboBox *CmbWeight() const { return FWeight; }
    QComboBox *CmbSensorType() const { return FSensorType; }
    QComboBox *CmbMeasType() const { return FMeasType; }
    QComboBox *CmbBoxStatus() const { return FStatus; }
    QLineEdit *EdtSensorNbr() const;
    QLineEdit *EdtCableLength() const;
    QDateEdit *DtpDate() const { return FDate; }
    QComboBox *CmbPersonContact() const { return FContact; }
    QListWidget *LVFieldAdded() const { return FAttributes; }
    QLineEdit *EdtStreet() const { return FStreet; }
    QLineEdit *EdtPost() const { return FPost; }
    QLineEdit *EdtCity() const { return FCity; }
    QPushButton *BtnCityChoose() const { return FCityButton; }
    QPushButton *BtnCopyAddress() const { return FCopyAddress; }
    QPlainTextEdit *ReNote() const { return FNote; }
    QPushButton *BtnOk() const { return FOk; }

public Q_SLOTS:
    void OkClick();
    void CityChooseClick();
    // The "..." buttons: the type list (type and kind), the capacity,
    // sensor type, indicator type and status lists, the attribute list.
    void TypeListClick();
    void AttributeListClick();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void Build();
    void Retranslate();
    void PrepareNew();
    void PrepareExisting();
    void FillTypes(qint32 wantedTypeId);
    void FillKinds(qint32 wantedKindId);
    void FillContacts(qint32 wantedContactId);
    void ShowAttributes();
    void PickFromList(int kind);
    qint32 SelectedId(QComboBox *combo, int kind) const;

    TScaleWindowContext FContext;
    qint32 FScaleId;
    std::unique_ptr<TScale> FScale;
    qint32 FProducerId = 0;
    qint32 FCustomerId = 0;
    qint32 FCityId = 0;
    bool FRefused = false;
    bool FChecked = false;

    QGroupBox *FGroupData = nullptr;
    QGroupBox *FGroupAddress = nullptr;
    QList<QLabel *> FLabels;
    QLineEdit *FProducer = nullptr;
    QPushButton *FProducerButton = nullptr;
    QLineEdit *FCustomer = nullptr;
    QPushButton *FCustomerButton = nullptr;
    QComboBox *FType = nullptr;
    QPushButton *FTypeButton = nullptr;
    QComboBox *FKind = nullptr;
    QPushButton *FKindButton = nullptr;
    QLineEdit *FSymbol = nullptr;
    QLineEdit *FSerial = nullptr;
    QComboBox *FWeight = nullptr;
    QPushButton *FWeightButton = nullptr;
    QComboBox *FSensorType = nullptr;
    QPushButton *FSensorTypeButton = nullptr;
    QComboBox *FMeasType = nullptr;
    QPushButton *FMeasTypeButton = nullptr;
    QComboBox *FStatus = nullptr;
    QPushButton *FStatusButton = nullptr;
    TzorSpinEdit *FSensors = nullptr;
    TzorSpinEdit *FCable = nullptr;
    QDateEdit *FDate = nullptr;
    QComboBox *FContact = nullptr;
    QListWidget *FAttributes = nullptr;
    QPushButton *FAttributesButton = nullptr;
    QLineEdit *FStreet = nullptr;
    QLineEdit *FPost = nullptr;
    QLineEdit *FCity = nullptr;
    QPushButton *FCityButton = nullptr;
    QPushButton *FCopyAddress = nullptr;
    QPlainTextEdit *FNote = nullptr;
    QPushButton *FOk = nullptr;
    QPushButton *FCancel = nullptr;
};
