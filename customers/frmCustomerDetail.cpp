/*
 * Shows a modal dialog that creates or edits one customer or producer, or a sales chance with its
 * source and percentage, and allows only one such dialog open at a time. The constructor loads an
 * existing party and decides from the user's rights whether it is read-only or refused, builds the
 * fields, fills them through ShowRecord, then sets the texts. The chooser buttons for type, source
 * and city refill their fields from the managers' last or current values. OK runs OkClick's checks
 * in order, builds a party record and hands it to Save, which saves through the chance or party
 * manager. After a successful save it posts an added or changed notification and accepts; after a
 * conflict it may reload the party.
 */
#include "frmCustomerDetail.h"

#include "frmAppMessages.h"
#include "frmChanceSourceList.h"
#include "modChanceManager.h"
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
#include "zorRights.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// A function-local static holds the open dialog. Being a QPointer, it becomes null once that
// dialog is destroyed, so a closed and deleted dialog no longer counts as open.
QPointer<TFormCustomerDetail> &OpenWindow()
{
    static QPointer<TFormCustomerDetail> window;
    return window;
}

} // namespace

TFormCustomerDetail *TFormCustomerDetail::Instance()
{
    return OpenWindow();
}

// When a dialog is already open it is raised and false is returned, as if cancelled. Otherwise a
// new dialog runs its own event loop and deletes itself on close, and the result is true only when
// it was accepted, which happens only after a successful save.
bool TFormCustomerDetail::ShowModal(TCustomerManager *manager, qint32 userId, int userType, QObject *receiver,
                                    qint32 partyId, QWidget *parent)
{
    if (TFormCustomerDetail *open = Instance()) {
        open->raise();
        open->activateWindow();
        return false;
    }
    auto *w = new TFormCustomerDetail(manager, userId, userType, receiver, partyId, parent);
    w->setAttribute(Qt::WA_DeleteOnClose);
    return w->exec() == QDialog::Accepted;
}

TFormCustomerDetail::TFormCustomerDetail(TCustomerManager *manager, qint32 userId, int userType, QObject *receiver,
                                         qint32 partyId, QWidget *parent)
    : TFormCustomerDetail(manager, nullptr, userId, userType, receiver, partyId, parent)
{}

// A negative or zero party id becomes 0, meaning a new party with nothing loaded. FProducer is
// never true for a chance, whatever its manager's party type.
TFormCustomerDetail::TFormCustomerDetail(TCustomerManager *manager, TChanceManager *chances, qint32 userId,
                                         int userType, QObject *receiver, qint32 partyId, QWidget *parent)
    : QDialog(parent), FManager(manager), FChances(chances), FReceiver(receiver), FUserId(userId), FUserType(userType),
      FId(qMax(0, partyId)), FProducer(!chances && manager->PartyType() == zorPartyType::Producer)
{
    // Registered at once, so a ShowModal call while this dialog runs finds it open.
    OpenWindow() = this;
    setObjectName(QLatin1String(chances ? "TFormCustChanceDetail" : "TFormCustomerDetail"));
    setModal(true);
    setMinimumWidth(520);

    // Only an existing party is loaded. A chance's party is read as a TChanceCustomer so that its
    // source and percentage exist; a new party starts editable, since no rights are checked.
    if (FId > 0) {
        if (chances)
            FCustomer = std::make_unique<TChanceCustomer>(FId, FManager->Module(), chances->Module());
        else
            FCustomer = std::make_unique<TCustomer>(FId, FManager->Module());
        // A failed load leaves FReadOnly and FRefuse false; FLoadFailed alone then locks the
        // fields and closes the dialog on showing.
        FLoadFailed = !FCustomer->Load();
        if (!FLoadFailed) {
            FReadOnly = !zorRights::MayEditParty(FUserType, FUserId, FCustomer->AuthorId, FProducer);
            // A chance is not refused on showing: at most it is read-only.
            FRefuse = !chances && FUserType == utLimitedAccess && !FCustomer->IsVisibleToUser(FUserId);
        }
    }

    FHeader = new QLabel(this);
    FHeader->setObjectName(QStringLiteral("Header"));
    QFont hf = FHeader->font();
    hf.setBold(true);
    FHeader->setFont(hf);

    FGroupMain = new QGroupBox(this);
    FGroupMain->setObjectName(QStringLiteral("GroupMain"));
    FGroupAddress = new QGroupBox(this);
    FGroupAddress->setObjectName(QStringLiteral("GroupAddress"));

    // Each line edit gets its field's maximum length here, which limits what can be typed.
    auto edit = [](const char *name, int maxLength, QWidget *parent) {
        auto *e = new QLineEdit(parent);
        e->setObjectName(QLatin1String(name));
        e->setMaxLength(maxLength);
        return e;
    };
    FName = edit("EdtName", NameMaxLength, FGroupMain);
    FNip = edit("EdtNip", NumberMaxLength, FGroupMain);
    FRegon = edit("EdtRegon", NumberMaxLength, FGroupMain);
    FPhone = edit("EdtPhone", NumberMaxLength, FGroupMain);
    FFax = edit("EdtFax", NumberMaxLength, FGroupMain);
    FWww = edit("EdtWww", WwwMaxLength, FGroupMain);
    FEmail = edit("EdtEmail", EmailMaxLength, FGroupMain);
    FNote = TInputBehaviour::MakeNoteEdit(FGroupMain, QStringLiteral("ReNote"));
    FNote->setMinimumHeight(90);
    FStreet = edit("EdtStreet", AddressMaxLength, FGroupAddress);
    FPost = edit("EdtPost", AddressMaxLength, FGroupAddress);
    FCity = edit("EdtCity", TLocationManager::CityNameLength, FGroupAddress);
    // The city comes only from the chooser, which also supplies FCityId; a typed name would have
    // no id.
    FCity->setReadOnly(true);
    FType = new QComboBox(FGroupMain);
    FType->setObjectName(QStringLiteral("CmbBoxType"));

    FAkcOk = new QAction(this);
    FAkcOk->setObjectName(QStringLiteral("AkcOk"));
    FAkcTypeChoose = new QAction(QStringLiteral("..."), this);
    FAkcTypeChoose->setObjectName(QStringLiteral("AkcTypeChoose"));
    FAkcTypeChoose->setIconText(QStringLiteral("..."));
    FAkcCityChoose = new QAction(QStringLiteral("..."), this);
    FAkcCityChoose->setObjectName(QStringLiteral("AkcCityChoose"));
    FAkcCityChoose->setIconText(QStringLiteral("..."));
    FTypeButton = zorChooser::Button(FAkcTypeChoose, FGroupMain);
    FCityButton = zorChooser::Button(FAkcCityChoose, FGroupAddress);
    FTypeRow = zorChooser::Row(FType, FTypeButton, FGroupMain);

    auto label = [](QWidget *buddy, QWidget *parent) {
        auto *l = new QLabel(parent);
        l->setBuddy(buddy);
        return l;
    };
    FLabelName = label(FName, FGroupMain);
    FLabelType = label(FType, FGroupMain);
    FLabelNip = label(FNip, FGroupMain);
    FLabelRegon = label(FRegon, FGroupMain);
    FLabelPhone = label(FPhone, FGroupMain);
    FLabelFax = label(FFax, FGroupMain);
    FLabelWww = label(FWww, FGroupMain);
    FLabelEmail = label(FEmail, FGroupMain);
    FLabelNote = label(FNote, FGroupMain);
    FLabelStreet = label(FStreet, FGroupAddress);
    FLabelPost = label(FPost, FGroupAddress);
    FLabelCity = label(FCity, FGroupAddress);

    auto *main = new QFormLayout(FGroupMain);
    main->addRow(FLabelName, FName);
    main->addRow(FLabelType, FTypeRow);
    main->addRow(FLabelNip, FNip);
    main->addRow(FLabelRegon, FRegon);
    main->addRow(FLabelPhone, FPhone);
    main->addRow(FLabelFax, FFax);
    main->addRow(FLabelWww, FWww);
    main->addRow(FLabelEmail, FEmail);
    main->addRow(FLabelNote, FNote);
    if (FChances) {
        // A chance's source (with its chooser) and percentage follow its type.
        FSource = new QComboBox(FGroupMain);
        FSource->setObjectName(QStringLiteral("cmbSource"));
        FAkcSourceChoose = new QAction(QStringLiteral("..."), this);
        FAkcSourceChoose->setObjectName(QStringLiteral("AkcSourceChoose"));
        FAkcSourceChoose->setIconText(QStringLiteral("..."));
        FSourceButton = zorChooser::Button(FAkcSourceChoose, FGroupMain);
        FChance = new QSpinBox(FGroupMain);
        FChance->setObjectName(QStringLiteral("spChanceValue"));
        FChance->setRange(0, 100);
        FLabelSource = label(FSource, FGroupMain);
        FLabelChance = label(FChance, FGroupMain);
        // Rows 2 and 3 put the source and the percentage right after the type row.
        main->insertRow(2, FLabelSource, zorChooser::Row(FSource, FSourceButton, FGroupMain));
        main->insertRow(3, FLabelChance, FChance);
        connect(FAkcSourceChoose, &QAction::triggered, this, &TFormCustomerDetail::SourceChooseClick);
    }
    // Producers have no customer type: the row goes and the rest moves up.
    if (FProducer) {
        main->setRowVisible(FTypeRow, false);
        FAkcTypeChoose->setEnabled(false);
        FAkcTypeChoose->setVisible(false);
    }
    auto *address = new QFormLayout(FGroupAddress);
    address->addRow(FLabelStreet, FStreet);
    address->addRow(FLabelPost, FPost);
    address->addRow(FLabelCity, zorChooser::Row(FCity, FCityButton, FGroupAddress));

    FOk = new QPushButton(this);
    FCancel = new QPushButton(this);
    FOk->setObjectName(QStringLiteral("ButtonOk"));
    FCancel->setObjectName(QStringLiteral("ButtonCancel"));
    FOk->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    FCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    // Neither button is auto-default, so Enter does not press OK by itself; the input behaviour
    // installed below orders the fields Enter moves through.
    FOk->setAutoDefault(false);
    FCancel->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FOk);
    buttons->addWidget(FCancel);
    auto *l = new QVBoxLayout(this);
    l->addWidget(FHeader);
    l->addWidget(FGroupMain);
    l->addWidget(FGroupAddress);
    l->addLayout(buttons);

    connect(FAkcOk, &QAction::triggered, this, &TFormCustomerDetail::OkClick);
    connect(FAkcTypeChoose, &QAction::triggered, this, &TFormCustomerDetail::TypeChooseClick);
    connect(FAkcCityChoose, &QAction::triggered, this, &TFormCustomerDetail::CityChooseClick);
    // The OK button triggers FAkcOk rather than OkClick, so disabling the action in read-only mode
    // also stops the button.
    connect(FOk, &QPushButton::clicked, FAkcOk, &QAction::trigger);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);

    // Enter order: name, type (customers), NIP ... note; street, post, then
    // the city chooser.
    QList<QWidget *> fields{FName};
    if (!FProducer)
        fields.append(FType);
    if (FChances)
        fields << FSource << FChance;
    fields << FNip << FRegon << FPhone << FFax << FWww << FEmail << FNote << FStreet << FPost;
    TInputBehaviour *input = TInputBehaviour::Install(this, fields, FOk, FCancel);
    // After the postal code, Enter moves to the city chooser button, since the city field itself
    // is read-only.
    input->SetNext(FPost, FCityButton);

    ShowRecord();
    TLocationManager *locations = FManager->LocationManager;
    // Without a location manager no city can be chosen, so saving will stop at the city check.
    if (!locations)
        FAkcCityChoose->setEnabled(false);

    // Nothing the user may not save can be changed either.
    if (FReadOnly || FRefuse || FLoadFailed) {
        FAkcOk->setEnabled(false);
        FOk->hide();
        FAkcTypeChoose->setEnabled(false);
        FAkcCityChoose->setEnabled(false);
        FType->setEnabled(false);
        if (FChances) {
            FAkcSourceChoose->setEnabled(false);
            FSource->setEnabled(false);
            FChance->setReadOnly(true);
        }
        for (QLineEdit *e : {FName, FNip, FRegon, FPhone, FFax, FWww, FEmail, FStreet, FPost})
            e->setReadOnly(true);
        FNote->setReadOnly(true);
    }
    Retranslate();
    adjustSize();
}

TFormCustomerDetail::~TFormCustomerDetail() = default;

// Fills the fields from the loaded party and makes its city the location manager's current one;
// for a new party the fields stay empty and the current city is cleared. -1 selects no type or
// source when there is no party.
void TFormCustomerDetail::ShowRecord()
{
    TLocationManager *locations = FManager->LocationManager;
    if (FCustomer) {
        const TCustomer &c = *FCustomer;
        FName->setText(c.Name);
        FNip->setText(c.Nip);
        FRegon->setText(c.Regon);
        FPhone->setText(c.Phone);
        FFax->setText(c.Fax);
        FWww->setText(c.Www);
        FEmail->setText(c.Email);
        FNote->setPlainText(c.Note);
        FStreet->setText(c.Street);
        FPost->setText(c.Post);
        FCity->setText(c.CityName);
        FCityId = c.CityId;
        if (locations)
            locations->SetCurrentCity(c.CityId, c.RegionId, c.CityName, c.CountryId);
    } else if (locations) {
        locations->SetCurrentCity(0, 0, QString(), 0);
    }
    if (!FProducer)
        FillTypes(FCustomer ? FCustomer->CustTypeId : -1);
    if (FChances) {
        // With FChances set, the constructor created FCustomer as a TChanceCustomer, so the cast
        // matches; for a new chance the pointer is null and the percentage starts at 0.
        const auto *chance = static_cast<const TChanceCustomer *>(FCustomer.get());
        FillSources(chance ? chance->SourceId : -1);
        FChance->setValue(chance ? chance->ChancePercent : 0);
    }
}

// FTypeIds is filled in the order of the manager's CustTypes; SelectedTypeId maps the combo's
// current row through it.
void TFormCustomerDetail::FillTypes(qint32 selectId)
{
    zorCustomerCombos::LoadCustTypes(*FManager, FType, selectId);
    FTypeIds.clear();
    for (const TCustType &t : FManager->CustTypes)
        FTypeIds.append(t.Id);
}

void TFormCustomerDetail::FillSources(qint32 selectId)
{
    FSource->clear();
    // The sources are reread on every fill, so the list reflects the server each time the chooser
    // returns.
    FChances->LoadSources();
    for (const TChanceSource &s : std::as_const(FChances->Sources))
        FSource->addItem(s.Name);
    if (!FChances->Sources.isEmpty())
        FSource->setCurrentIndex(FChances->SourceIndex(selectId));
}

qint32 TFormCustomerDetail::SelectedTypeId() const
{
    const int i = FType->currentIndex();
    // Example: with types of ids 7 and 9 and the second row current, i is 1 and the result is 9.
    // With no row selected, or a row past FTypeIds, the result is 0.
    return i >= 0 && i < FTypeIds.size() ? FTypeIds.at(i) : 0;
}

void TFormCustomerDetail::Retranslate()
{
    // The caption depends on the kind of record: a chance, a producer or a customer. A read-only
    // dialog shows it inside the read-only caption format.
    const QString caption = FChances    ? zorTr("TFormCustChanceDetail.Caption")
                            : FProducer ? strtxtCustomerDetail_013
                                        : strtxtCustomerDetail_001;
    setWindowTitle(FReadOnly ? zorFormat(strtxtCustomerDetail_045, caption) : caption);
    if (FCustomer)
        FHeader->setText(zorFormat(FProducer ? strtxtCustomerDetail_014 : strtxtCustomerDetail_003, FCustomer->Name));
    else
        FHeader->setText(FProducer ? strtxtCustomerDetail_015 : strtxtCustomerDetail_002);
    FGroupMain->setTitle(zorTr("TFormCustomerDetail.GroupMain"));
    FGroupAddress->setTitle(zorTr("TFormCustomerDetail.GroupAddress"));
    FLabelName->setText(zorTr("TFormCustomerDetail.Name"));
    FLabelType->setText(zorTr("TFormCustomerDetail.Type"));
    FLabelNip->setText(zorTr("TFormCustomerDetail.Nip"));
    FLabelRegon->setText(zorTr("TFormCustomerDetail.Regon"));
    FLabelPhone->setText(zorTr("TFormCustomerDetail.Phone"));
    FLabelFax->setText(zorTr("TFormCustomerDetail.Fax"));
    FLabelWww->setText(zorTr("TFormCustomerDetail.Www"));
    FLabelEmail->setText(zorTr("TFormCustomerDetail.Email"));
    FLabelNote->setText(zorTr("TFormCustomerDetail.Note"));
    FLabelStreet->setText(zorTr("TFormCustomerDetail.Street"));
    FLabelPost->setText(zorTr("TFormCustomerDetail.Post"));
    FLabelCity->setText(zorTr("TFormCustomerDetail.City"));
    FAkcTypeChoose->setToolTip(zorTr("TFormCustomerDetail.TypeChoose"));
    FAkcCityChoose->setToolTip(zorTr("TFormCustomerDetail.CityChoose"));
    if (FChances) {
        FLabelSource->setText(zorTr("TFormCustChanceDetail.Source"));
        FLabelChance->setText(zorTr("TFormCustChanceDetail.Chance"));
        FAkcSourceChoose->setToolTip(zorTr("TFormCustChanceDetail.SourceChoose"));
    }
    FOk->setText(zorTr("TFormDictDetail.Ok"));
    FCancel->setText(zorTr("TFormDictDetail.Cancel"));
}

void TFormCustomerDetail::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(e);
}

void TFormCustomerDetail::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // A refused or unreadable party is reported once the dialog is visible, and the dialog then
    // rejects itself after RefusalCloseMs, so ShowModal returns false.
    if (FRefuse || FLoadFailed) {
        // Said once; the window closes right after.
        ShowWarningMessage(FRefuse ? strtxtCustChanses_016 : strtxt_LoadFailed);
        QTimer::singleShot(RefusalCloseMs, this, &QDialog::reject);
        return;
    }
    // Focus on the name is set from a zero-length timer, after the show event has finished.
    QTimer::singleShot(0, this, [this] { SafeSetFocus(FName); });
}

// Always returns false, so each check in OkClick can warn, focus its field and stop in one
// condition.
bool TFormCustomerDetail::Refuse(const QString &text, QWidget *field)
{
    ShowWarningMessage(text);
    SafeSetFocus(field);
    return false;
}

void TFormCustomerDetail::TypeChooseClick()
{
    if (FProducer || !FAkcTypeChoose->isEnabled())
        return;
    // After an accepted type list the manager's last type is selected, otherwise the former one;
    // the combo and FTypeIds are refilled in both cases.
    const qint32 former = SelectedTypeId();
    if (ShowCustomerTypeList(false, former, FManager, FReceiver, this))
        FillTypes(FManager->LastCustTypeId);
    else
        FillTypes(former);
    SafeSetFocus(FType);
}

void TFormCustomerDetail::SourceChooseClick()
{
    if (!FChances || !FAkcSourceChoose->isEnabled())
        return;
    const int index = FSource->currentIndex();
    // The former id is -1 when no row is current or the row lies outside the loaded sources.
    const qint32 former = index >= 0 && index < FChances->Sources.size() ? FChances->Sources[index].Id : -1;
    FillSources(ShowChanceSourceList(former, FChances, FReceiver, this) ? FChances->LastSourceId : former);
    SafeSetFocus(FSource);
}

void TFormCustomerDetail::CityChooseClick()
{
    TLocationManager *locations = FManager->LocationManager;
    if (!locations || !FAkcCityChoose->isEnabled())
        return;
    // Only an accepted region list changes the city; its id and name are taken from the location
    // manager's current city.
    if (ShowRegionList(false, locations, FReceiver, this)) {
        FCityId = locations->CurrentCityId;
        FCity->setText(locations->CurrentCityName);
    }
    SafeSetFocus(FCityButton);
}

void TFormCustomerDetail::OkClick()
{
    if (!FAkcOk->isEnabled())
        return;
    // The checks run in this order: name, city, type for customers, note length. The first that
    // fails warns, focuses its field and stops, so each press shows at most one message.
    const QString name = FName->text().trimmed();
    const QString note = FNote->toPlainText().trimmed();
    if (name.isEmpty() && !Refuse(FProducer ? strtxtCustomerDetail_046 : strtxtCustomerDetail_012, FName))
        return;
    if (FCityId <= 0 && !Refuse(strtxtCustomerDetail_022, FCityButton))
        return;
    if (!FProducer && FType->currentIndex() < 0 && !Refuse(strtxtCustomerDetail_030, FTypeButton))
        return;
    // The comparison is >=, so a note exactly NoteMaxLength long is already refused.
    if (note.size() >= NoteMaxLength && !Refuse(strtxt_NoteTooLong, FNote))
        return;

    TPartyRecord r;
    r.Id = FId;
    r.Name = name;
    r.Nip = FNip->text().trimmed();
    r.Regon = FRegon->text().trimmed();
    r.Phone = FPhone->text().trimmed();
    r.Fax = FFax->text().trimmed();
    r.Email = FEmail->text().trimmed();
    r.Www = FWww->text().trimmed();
    r.Note = note;
    r.Street = FStreet->text().trimmed();
    r.Post = FPost->text().trimmed();
    r.CityId = FCityId;
    // A new party has no main address or change count yet, so both are sent as 0.
    r.MainAddressId = FCustomer ? FCustomer->MainAddressId : 0;
    // Producers, and customers while no type exists, carry the standard type.
    r.CustTypeId = !FProducer && !FTypeIds.isEmpty() ? SelectedTypeId() : zorSystemRow::StandardCustomerType;
    // The author sent is the current user, on edits as well as on new records.
    r.AuthorId = FUserId;
    // The change count loaded with the party is sent back with the record; ChangedMeanwhile below
    // answers a save made elsewhere since the load.
    r.ChangeCount = FCustomer ? FCustomer->ChangeCount : 0;
    Save(r);
}

void TFormCustomerDetail::Save(const TPartyRecord &r)
{
    TOutcome saved;
    qint32 newId = 0;
    if (FChances) {
        TChanceRecord chance;
        // The chance record takes all the party fields through its TPartyRecord base and then adds
        // the source and percentage. With no valid source row, the unknown source is saved.
        static_cast<TPartyRecord &>(chance) = r;
        const int source = FSource->currentIndex();
        chance.SourceId = source >= 0 && source < FChances->Sources.size() ? FChances->Sources[source].Id
                                                                           : zorSystemRow::UnknownSource;
        chance.ChancePercent = FChance->value();
        saved = FChances->SaveChance(FUserId, chance);
        // The last id is read in both branches but is used only when the record is new.
        newId = FChances->LastChanceId;
    } else {
        saved = FManager->SaveCustomer(FUserId, r);
        newId = FManager->LastCustomerId;
    }
    const QString name = r.Name;
    switch (saved.Status) {
    case TOutcomeStatus::Ok:
        // The returned change count is kept on the loaded party. A changed notification with the
        // party's id, or an added one with the new id, is then posted under the chance entity or
        // the manager's own, and the dialog closes accepted.
        if (FCustomer)
            FCustomer->ChangeCount = saved.ChangeCount;
        zorPostMessage(FReceiver, FId > 0 ? WM_RECORD_CHANGED : WM_RECORD_ADDED,
                       FChances ? int(enChance) : FManager->EntityCode(), FId > 0 ? FId : newId);
        accept();
        return;
    // A duplicate name or NIP leaves the dialog open, with the field concerned focused for
    // correction.
    case TOutcomeStatus::DuplicateName:
        ShowInfoMessage(zorFormat(FProducer ? strtxtCustomerDetail_011 : strtxtCustomerDetail_010, name));
        SafeSetFocus(FName);
        return;
    case TOutcomeStatus::DuplicateNip:
        ShowInfoMessage(FProducer ? strtxtCustomerDetail_034 : strtxtCustomerDetail_033);
        SafeSetFocus(FNip);
        return;
    case TOutcomeStatus::ChangedMeanwhile:
        // Another workstation saved the party since it was loaded.
        if (AskReloadChangedRecord())
            Reload();
        return;
    default:
        // Nothing was saved: say so and keep what was typed.
        ShowSaveFailure(saved.Status);
        return;
    }
}

// Rereads the same party after the user agrees to reload and refills every field, dropping what
// was typed; the header and caption are rebuilt from the reread name and rights state.
void TFormCustomerDetail::Reload()
{
    if (!FCustomer->Load()) {
        // Gone or unreadable: keep what was typed, say why.
        ShowErrorMessage(strtxt_LoadFailed);
        return;
    }
    ShowRecord();
    Retranslate();
    SafeSetFocus(FName);
}
