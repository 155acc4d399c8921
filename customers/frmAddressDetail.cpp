/*
 * Runs one modal address window at a time, tracked by a guarded static pointer that ShowModal
 * checks before making another. The constructor builds the form, finds the address among the
 * party's loaded addresses and passes it to ShowAddress. ShowAddress fills the fields and both
 * combos and sets the location manager's current city; Retranslate then sets the texts that depend
 * on whether the address exists. OK checks the type and the city and saves through the party. A
 * save refused for a change made meanwhile can lead to Reload, which reads the addresses anew and
 * shows them again. The choosers open other lists and refill the combo or the city field from the
 * manager's state.
 */
#include "frmAddressDetail.h"

#include "frmAppMessages.h"
#include "modCustomer.h"
#include "modCustomerManager.h"
#include "modLocationManager.h"
#include "zorCustomerCombos.h"
#include "zorCustomerDictActions.h"
#include "zorChooserButton.h"
#include "zorInputBehaviour.h"
#include "zorLocationActions.h"
#include "zorNotify.h"
#include "zorResources.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The QPointer clears itself when the window is deleted, which WA_DeleteOnClose arranges once it
// closes, so Instance returns null after that.
QPointer<TFormAddressDetail> &OpenWindow()
{
    static QPointer<TFormAddressDetail> window;
    return window;
}

} // namespace

TFormAddressDetail *TFormAddressDetail::Instance()
{
    return OpenWindow();
}

bool TFormAddressDetail::ShowModal(TCustomerManager *manager, TCustomer *customer, QObject *receiver, qint32 addressId,
                                   QWidget *parent)
{
    if (TFormAddressDetail *open = Instance()) {
        open->raise();
        open->activateWindow();
        // While a window is open, a second request only brings it forward and returns false, as if
        // nothing had been saved.
        return false;
    }
    auto *w = new TFormAddressDetail(manager, customer, receiver, addressId, parent);
    w->setAttribute(Qt::WA_DeleteOnClose);
    return w->exec() == QDialog::Accepted;
}

TFormAddressDetail::TFormAddressDetail(TCustomerManager *manager, TCustomer *customer, QObject *receiver,
                                       qint32 addressId, QWidget *parent)
    : QDialog(parent), FManager(manager), FCustomer(customer), FReceiver(receiver)
{
    // The pointer is set here rather than in ShowModal, so a window made directly with new also
    // counts as the open one.
    OpenWindow() = this;
    setObjectName(QStringLiteral("TFormAddressDetail"));
    setModal(true);
    setMinimumWidth(460);

    const TAddressCust *address = nullptr;
    // An id of 0 or less never matches, and neither does an id that is not among the loaded
    // addresses; the window then opens empty as a new address and FId stays 0. The pointer refers
    // into FCustomer->Addresses, and ShowAddress copies from it at once.
    for (const TAddressCust &a : FCustomer->Addresses)
        if (addressId > 0 && a.Id == addressId)
            address = &a;

    FHeader = new QLabel(this);
    FHeader->setObjectName(QStringLiteral("Header"));
    QFont hf = FHeader->font();
    hf.setBold(true);
    FHeader->setFont(hf);

    FType = new QComboBox(this);
    FType->setObjectName(QStringLiteral("CmbBoxType"));
    FContact = new QComboBox(this);
    FContact->setObjectName(QStringLiteral("CmbBoxContact"));
    auto edit = [this](const char *name, int maxLength) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMaxLength(maxLength);
        return e;
    };
    FStreet = edit("EdtStreet", AddressMaxLength);
    FPost = edit("EdtPost", AddressMaxLength);
    // The city field only shows the name chosen through the city chooser and cannot be typed into.
    // FCityId holds the id that is saved.
    FCity = edit("EdtCity", TLocationManager::CityNameLength);
    FCity->setReadOnly(true);

    FAkcOk = new QAction(this);
    FAkcOk->setObjectName(QStringLiteral("AkcOk"));
    FAkcTypeChoose = new QAction(QStringLiteral("..."), this);
    FAkcTypeChoose->setObjectName(QStringLiteral("AkcTypeChoose"));
    FAkcTypeChoose->setIconText(QStringLiteral("..."));
    FAkcCityChoose = new QAction(QStringLiteral("..."), this);
    FAkcCityChoose->setObjectName(QStringLiteral("AkcCityChoose"));
    FAkcCityChoose->setIconText(QStringLiteral("..."));
    FTypeButton = zorChooser::Button(FAkcTypeChoose, this);
    FCityButton = zorChooser::Button(FAkcCityChoose, this);

    FLabelType = new QLabel(this);
    FLabelStreet = new QLabel(this);
    FLabelPost = new QLabel(this);
    FLabelCity = new QLabel(this);
    FLabelContact = new QLabel(this);
    FLabelType->setBuddy(FType);
    FLabelStreet->setBuddy(FStreet);
    FLabelPost->setBuddy(FPost);
    FLabelCity->setBuddy(FCity);
    FLabelContact->setBuddy(FContact);

    auto *form = new QFormLayout;
    form->addRow(FLabelType, zorChooser::Row(FType, FTypeButton, this));
    form->addRow(FLabelStreet, FStreet);
    form->addRow(FLabelPost, FPost);
    form->addRow(FLabelCity, zorChooser::Row(FCity, FCityButton, this));
    form->addRow(FLabelContact, FContact);

    FOk = new QPushButton(this);
    FCancel = new QPushButton(this);
    FOk->setObjectName(QStringLiteral("ButtonOk"));
    FCancel->setObjectName(QStringLiteral("ButtonCancel"));
    FOk->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    FCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    // Neither button is auto-default, so no button becomes the dialog's default when it takes
    // focus. Enter is left to the field handling installed below.
    FOk->setAutoDefault(false);
    FCancel->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FOk);
    buttons->addWidget(FCancel);
    auto *l = new QVBoxLayout(this);
    l->addWidget(FHeader);
    l->addLayout(form);
    l->addLayout(buttons);

    connect(FAkcOk, &QAction::triggered, this, &TFormAddressDetail::OkClick);
    connect(FAkcTypeChoose, &QAction::triggered, this, &TFormAddressDetail::TypeChooseClick);
    connect(FAkcCityChoose, &QAction::triggered, this, &TFormAddressDetail::CityChooseClick);
    // The button triggers the action rather than calling OkClick directly, so anything that
    // triggers the action runs the same checks and save.
    connect(FOk, &QPushButton::clicked, FAkcOk, &QAction::trigger);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Enter: from the type and contact combos to the street, street to
    // post, post and city to the city chooser.
    TInputBehaviour *input = TInputBehaviour::Install(this, {FType, FStreet, FPost, FCity, FContact}, FOk, FCancel);
    input->SetNext(FContact, FStreet);
    input->SetNext(FPost, FCityButton);
    input->SetNext(FCity, FCityButton);

    // ShowAddress must run before the FFixedType check below, because it sets that flag from the
    // address's type.
    ShowAddress(address);
    TLocationManager *locations = FManager->LocationManager;
    // A head office or installation address keeps its type.
    if (FFixedType) {
        FType->setEnabled(false);
        FAkcTypeChoose->setEnabled(false);
    }
    // Without a location manager no city can be chosen. A new address then fails the city check in
    // OkClick, while an existing one keeps its loaded city id.
    if (!locations)
        FAkcCityChoose->setEnabled(false);
    // Retranslate runs after ShowAddress because the header depends on FId and FTypeName.
    Retranslate();
    adjustSize();
}

TFormAddressDetail::~TFormAddressDetail() = default;

void TFormAddressDetail::ShowAddress(const TAddressCust *address)
{
    TLocationManager *locations = FManager->LocationManager;
    if (address) {
        FId = address->Id;
        FChangeCount = address->ChangeCount;
        FTypeName = address->AddressTypeName;
        FFixedType = zorAddressType::IsFixed(address->AddressTypeId);
        FStreet->setText(address->Street);
        FPost->setText(address->Post);
        FCity->setText(address->CityName);
        FCityId = address->CityId;
        if (locations)
            locations->SetCurrentCity(address->CityId, address->RegionId, address->CityName, address->CountryId);
        // Only a fixed type loads the list with system types included, so its combo can show the
        // type. Every other address gets a list without them.
        FillTypes(FFixedType, address->AddressTypeId);
        zorCustomerCombos::FillContactCombo(*FCustomer, FContact, address->ContactId);
    } else {
        if (locations)
            locations->SetCurrentCity(0, 0, QString(), 0);
        FillTypes(false, -1);
        zorCustomerCombos::FillContactCombo(*FCustomer, FContact, -1);
    }
}

void TFormAddressDetail::Reload()
{
    // Read into a party of its own: the party window's lists stay as its
    // rows show them until the notification makes it read them anew.
    TCustomer fresh(FCustomer->Id, FManager->Module());
    fresh.LoadAddresses();
    // The notification is posted before the address is looked up, so the receiver rereads even
    // when the address is gone.
    zorPostMessage(FReceiver, WM_RECORD_CHANGED, enAddress, FId);
    for (const TAddressCust &a : std::as_const(fresh.Addresses))
        if (a.Id == FId) {
            // ShowAddress replaces the typed values with the stored ones and takes the new change
            // count, so the next OK is checked against the version just read.
            ShowAddress(&a);
            Retranslate();
            SafeSetFocus(FStreet);
            return;
        }
    // Gone or unreadable: keep what was typed, say so.
    ShowErrorMessage(strtxt_LoadFailed);
}

void TFormAddressDetail::FillTypes(bool includeSystem, qint32 selectId)
{
    zorCustomerCombos::LoadAddressTypes(*FManager, FType, includeSystem, selectId);
    // SelectedTypeId reads this list by the combo's row. It therefore relies on the combo holding
    // one item for each entry of the manager's AddressTypes, in the same order.
    FTypeIds.clear();
    for (const TAddressType &t : FManager->AddressTypes)
        FTypeIds.append(t.Id);
}

qint32 TFormAddressDetail::SelectedTypeId() const
{
    const int i = FType->currentIndex();
    // No current item (-1), or a row beyond FTypeIds, gives 0, which OkClick refuses as a missing
    // type.
    return i >= 0 && i < FTypeIds.size() ? FTypeIds.at(i) : 0;
}

void TFormAddressDetail::Retranslate()
{
    setWindowTitle(zorTr("TFormAddressDetail.Caption"));
    // A new address (FId 0) gets the plain header; an existing one names its type in the header.
    FHeader->setText(FId > 0 ? zorFormat(strtxtCustomerAddress_005, FTypeName) : strtxtCustomerAddress_006);
    FLabelType->setText(zorTr("TFormAddressDetail.Type"));
    FLabelStreet->setText(zorTr("TFormAddressDetail.Street"));
    FLabelPost->setText(zorTr("TFormAddressDetail.Post"));
    FLabelCity->setText(zorTr("TFormAddressDetail.City"));
    FLabelContact->setText(zorTr("TFormAddressDetail.Contact"));
    FAkcTypeChoose->setToolTip(zorTr("TFormAddressDetail.TypeChoose"));
    FAkcCityChoose->setToolTip(zorTr("TFormAddressDetail.CityChoose"));
    FOk->setText(zorTr("TFormDictDetail.Ok"));
    FCancel->setText(zorTr("TFormDictDetail.Cancel"));
}

void TFormAddressDetail::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(e);
}

void TFormAddressDetail::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Focus is set after a zero timer, once the dialog has been shown. A fixed type leaves the
    // combo disabled, so the street takes focus instead.
    QTimer::singleShot(0, this, [this] { SafeSetFocus(FType->isEnabled() ? static_cast<QWidget *>(FType) : FStreet); });
}

bool TFormAddressDetail::Refuse(const QString &text, QWidget *field)
{
    ShowWarningMessage(text);
    SafeSetFocus(field);
    // The result is always false, so a caller's "!Refuse(...)" test is always true and the caller
    // returns after the warning.
    return false;
}

void TFormAddressDetail::TypeChooseClick()
{
    if (FFixedType)
        return;
    // An empty combo passes -1 as the former choice instead of the 0 that SelectedTypeId would
    // give.
    const qint32 former = FType->count() > 0 ? SelectedTypeId() : -1;
    if (ShowAddressTypeList(false, former, FManager, FReceiver, this))
        FillTypes(false, FManager->LastAddressTypeId);
    else
        FillTypes(false, former);
    SafeSetFocus(FType);
}

void TFormAddressDetail::CityChooseClick()
{
    TLocationManager *locations = FManager->LocationManager;
    if (!locations)
        return;
    // A cancelled list leaves the field and FCityId unchanged.
    if (ShowRegionList(false, locations, FReceiver, this)) {
        FCityId = locations->CurrentCityId;
        FCity->setText(locations->CurrentCityName);
    }
    SafeSetFocus(FCityButton);
}

void TFormAddressDetail::OkClick()
{
    const qint32 typeId = SelectedTypeId();
    // The type is checked before the city, so when both are missing only the type warning appears,
    // and focus goes to the type combo.
    if (typeId <= 0 && !Refuse(strtxtCustomerAddress_001, FType))
        return;
    if (FCityId <= 0 && !Refuse(strtxtCustomerAddress_004, FCityButton))
        return;
    // The contact is found by its combo row through the same party that filled the combo in
    // ShowAddress.
    const qint32 contactId = FCustomer->ContactIdAt(FContact->currentIndex());
    // FChangeCount is passed so that the save can be refused when the stored row changed after
    // loading; a new address passes 0.
    const TOutcome saved = FCustomer->SaveAddress(FId, typeId, FCityId, contactId, FStreet->text().trimmed(),
                                                  FPost->text().trimmed(), FChangeCount);
    if (saved.Ok()) {
        FChangeCount = saved.ChangeCount;
        if (FId > 0)
            zorPostMessage(FReceiver, WM_RECORD_CHANGED, enAddress, FId);
        accept();
        return;
    }
    if (saved.Status == TOutcomeStatus::ChangedMeanwhile) {
        // Another workstation saved the address since it was loaded.
        if (AskReloadChangedRecord())
            Reload();
        return;
    }
    // Nothing was saved: say so and keep what was typed.
    ShowSaveFailure(saved.Status);
}
