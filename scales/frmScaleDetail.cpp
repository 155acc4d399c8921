/*
 * Builds and runs the modal editor of one scale. The constructor lays out the widgets, sets their
 * texts, then fills them either from a loaded TScale (id above 0) or with defaults for a new
 * scale. Each combo mirrors a list held by the scale manager (ScaleTypes, ScaleKinds, ScaleWeights
 * and the rest), so a combo index is also an index into that list, and every refill must keep the
 * two in step. The producer drives the types, the type drives the kinds and the customer drives
 * the contacts. OK checks the fields in a fixed order, saves through the manager and posts a
 * changed or added message to the receiver.
 */
#include "frmScaleDetail.h"

#include "frmAppMessages.h"
#include "modCustomer.h"
#include "modCustomerManager.h"
#include "modLocationManager.h"
#include "modScale.h"
#include "modScaleManager.h"
#include "zorClock.h"
#include "zorCustomerWindows.h"
#include "zorInputBehaviour.h"
#include "zorLocationActions.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorScaleDictActions.h"
#include "zorSpinEdit.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The combos whose selected entry's id the save takes.
enum TComboKind { KindType, KindKind, KindWeight, KindSensorType, KindMeasType, KindStatus, KindContact };

// Makes the fixed 28-pixel "..." button that sits in a field's third grid column and opens a
// picking window.
QPushButton *DotsButton(const char *name, QWidget *parent)
{
    auto *b = new QPushButton(QStringLiteral("..."), parent);
    b->setObjectName(QLatin1String(name));
    b->setFixedWidth(28);
    return b;
}

// Replaces a combo's entries and selection with its signals blocked. Without the blocker,
// refilling FType would fire currentIndexChanged and run FillKinds(0), which would drop the kind
// the caller is about to select. A selected value of -1 leaves no entry current.
void Refill(QComboBox *combo, const QStringList &texts, int selected)
{
    const QSignalBlocker block(combo);
    combo->clear();
    combo->addItems(texts);
    combo->setCurrentIndex(selected);
}

// Gives the Id of the list entry at a combo index, or 0 when the index is outside the list. Both
// -1 (no selection) and an empty list give 0, which OkClick treats as missing.
template <class T>
qint32 IdAt(const QList<T> &list, int index)
{
    return index >= 0 && index < list.size() ? list[index].Id : 0;
}
} // namespace

// Both hooks are static std::function objects, so replacing one changes it for every instance of
// this window. CityChooseClick checks the hook before calling it, so an empty hook is skipped.
std::function<bool(TLocationManager *, QWidget *)> TFormScaleDetail::ChooseCity =
    [](TLocationManager *manager, QWidget *parent) { return ShowRegionList(false, manager, nullptr, parent); };

std::function<bool(const TScaleWindowContext &, qint32, qint32, qint32, QWidget *)> TFormScaleDetail::ShowTypeList =
    [](const TScaleWindowContext &c, qint32 producerId, qint32 typeId, qint32 kindId, QWidget *parent) {
        return ShowScaleTypeList(false, producerId, typeId, kindId, c.Scales, c.Producers, c.Receiver, parent);
    };

// The order matters: Build creates every widget and Retranslate sets the texts before one of the
// Prepare methods fills them. An id of 0 or below takes the new-scale path.
TFormScaleDetail::TFormScaleDetail(const TScaleWindowContext &context, qint32 scaleId, QWidget *parent)
    : QDialog(parent), FContext(context), FScaleId(scaleId)
{
    setObjectName(QStringLiteral("TFormScaleDetail"));
    // Closing does not delete the dialog, so ScaleId, Refused and the other getters stay readable
    // after it closes. Whoever created the dialog must free it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    Build();
    Retranslate();
    if (FScaleId > 0)
        PrepareExisting();
    else
        PrepareNew();
}

TFormScaleDetail::~TFormScaleDetail() = default;

QLineEdit *TFormScaleDetail::EdtSensorNbr() const
{
    return FSensors->Edit();
}

QLineEdit *TFormScaleDetail::EdtCableLength() const
{
    return FCable->Edit();
}

// Creates all widgets as children of the dialog or its group boxes, so Qt frees them with the
// dialog, and the F pointers are only borrowed.
void TFormScaleDetail::Build()
{
    auto edit = [this](const char *name, QWidget *parent, int length, bool readOnly = false) {
        auto *e = new QLineEdit(parent);
        e->setObjectName(QLatin1String(name));
        // A length of 0 keeps Qt's default limit. The read-only producer, customer and city edits
        // use it because they are filled only by choosing.
        if (length > 0)
            e->setMaxLength(length);
        e->setReadOnly(readOnly);
        return e;
    };
    auto combo = [](const char *name, QWidget *parent) {
        auto *c = new QComboBox(parent);
        c->setObjectName(QLatin1String(name));
        c->setMinimumWidth(200);
        return c;
    };
    // Each label keeps its text id as a property and goes into FLabels, so Retranslate can reset
    // every label in one loop.
    auto label = [this](const char *id, QWidget *parent) {
        auto *l = new QLabel(parent);
        l->setProperty("zorTextId", QByteArray(id));
        FLabels.append(l);
        return l;
    };
    // The spin range is 0 to max. The inner edit gets the bare name and the wrapper gets a Spin
    // suffix, so the two stay distinct.
    auto digits = [](const char *name, int max, QWidget *parent) {
        auto *s = new TzorSpinEdit(0, max, 4, parent);
        s->setObjectName(QLatin1String(name) + QStringLiteral("Spin"));
        s->Edit()->setObjectName(QLatin1String(name));
        // Digits only, within the range: a number out of it cannot be typed.
        s->Edit()->setValidator(new QIntValidator(0, max, s->Edit()));
        s->setFixedWidth(90);
        return s;
    };

    FGroupData = new QGroupBox(this);
    FGroupData->setObjectName(QStringLiteral("GroupData"));
    auto *g = new QGridLayout(FGroupData);
    int row = 0;
    // Adds one grid row: the label in column 0, the field in column 1 and an optional button in
    // column 2. The row counter advances on each call, so rows appear on screen in call order.
    auto line = [&](const char *labelId, QWidget *field, QWidget *button = nullptr) {
        g->addWidget(label(labelId, FGroupData), row, 0);
        g->addWidget(field, row, 1);
        if (button)
            g->addWidget(button, row, 2);
        ++row;
    };
    FProducer = edit("EdtProducer", FGroupData, 0, true);
    FProducerButton = DotsButton("BtnProducerList", FGroupData);
    FCustomer = edit("EdtCustomer", FGroupData, 0, true);
    FCustomerButton = DotsButton("BtnCustomerList", FGroupData);
    FType = combo("CmbScaleType", FGroupData);
    FTypeButton = DotsButton("BtnScaleType", FGroupData);
    FKind = combo("CmbScaleKind", FGroupData);
    FKindButton = DotsButton("BtnScaleKindsList", FGroupData);
    FSymbol = edit("EdtSymbol", FGroupData, TextLength);
    FSerial = edit("EdtSerialNbr", FGroupData, TextLength);
    FWeight = combo("CmbWeight", FGroupData);
    FWeightButton = DotsButton("BtnScaleWeight", FGroupData);
    FSensorType = combo("CmbSensorType", FGroupData);
    FSensorTypeButton = DotsButton("BtnSensorType", FGroupData);
    FMeasType = combo("CmbMeasType", FGroupData);
    FMeasTypeButton = DotsButton("BtnMeasType", FGroupData);
    FStatus = combo("CmbBoxStatus", FGroupData);
    FStatusButton = DotsButton("BtnBoxStatus", FGroupData);
    FSensors = digits("EdtSensorNbr", MaxSensors, FGroupData);
    FCable = digits("EdtCableLength", MaxCableLength, FGroupData);
    FDate = new QDateEdit(FGroupData);
    FDate->setObjectName(QStringLiteral("DtpDate"));
    FDate->setCalendarPopup(true);
    FDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    FContact = combo("CmbPersonContact", FGroupData);
    FAttributes = new QListWidget(FGroupData);
    FAttributes->setObjectName(QStringLiteral("LVFieldAdded"));
    FAttributes->setMaximumHeight(90);
    FAttributesButton = new QPushButton(FGroupData);
    FAttributesButton->setObjectName(QStringLiteral("BtnAttributes"));
    // The order of these calls is the on-screen order of the data group.
    line("TFormScaleDetail.Producer", FProducer, FProducerButton);
    line("TFormScaleDetail.Customer", FCustomer, FCustomerButton);
    line("TFormScaleDetail.Type", FType, FTypeButton);
    line("TFormScaleDetail.Kind", FKind, FKindButton);
    line("TFormScaleDetail.Symbol", FSymbol);
    line("TFormScaleDetail.Serial", FSerial);
    line("TFormScaleDetail.Weight", FWeight, FWeightButton);
    line("TFormScaleDetail.SensorType", FSensorType, FSensorTypeButton);
    line("TFormScaleDetail.MeasType", FMeasType, FMeasTypeButton);
    line("TFormScaleDetail.Status", FStatus, FStatusButton);
    line("TFormScaleDetail.Sensors", FSensors);
    line("TFormScaleDetail.Cable", FCable);
    line("TFormScaleDetail.Date", FDate);
    line("TFormScaleDetail.Contact", FContact);
    line("TFormScaleDetail.Attributes", FAttributes);
    // The attributes button takes its own row under the list, in the field column.
    g->addWidget(FAttributesButton, row++, 1, Qt::AlignLeft);
    g->setColumnStretch(1, 1);

    FGroupAddress = new QGroupBox(this);
    FGroupAddress->setObjectName(QStringLiteral("GroupAddress"));
    auto *a = new QGridLayout(FGroupAddress);
    FStreet = edit("EdtStreet", FGroupAddress, TextLength);
    FPost = edit("EdtPost", FGroupAddress, TextLength);
    FCity = edit("EdtCity", FGroupAddress, 0, true);
    FCityButton = DotsButton("BtnCityChoose", FGroupAddress);
    FCopyAddress = new QPushButton(FGroupAddress);
    FCopyAddress->setObjectName(QStringLiteral("BtnCopyAddress"));
    a->addWidget(label("TFormScaleDetail.Street", FGroupAddress), 0, 0);
    // Street and post span columns 1 and 2 because they have no button beside them.
    a->addWidget(FStreet, 0, 1, 1, 2);
    a->addWidget(label("TFormScaleDetail.Post", FGroupAddress), 1, 0);
    a->addWidget(FPost, 1, 1, 1, 2);
    a->addWidget(label("TFormScaleDetail.City", FGroupAddress), 2, 0);
    a->addWidget(FCity, 2, 1);
    a->addWidget(FCityButton, 2, 2);
    a->addWidget(FCopyAddress, 3, 1, 1, 2, Qt::AlignLeft);
    a->setColumnStretch(1, 1);

    FNote = new QPlainTextEdit(this);
    FNote->setObjectName(QStringLiteral("ReNote"));
    FNote->setMaximumHeight(80);
    auto *noteLabel = label("TFormScaleDetail.Note", this);

    auto *buttons = new QDialogButtonBox(this);
    FOk = buttons->addButton(QDialogButtonBox::Ok);
    FOk->setObjectName(QStringLiteral("BtnOk"));
    FCancel = buttons->addButton(QDialogButtonBox::Cancel);
    FCancel->setObjectName(QStringLiteral("BtnCancel"));
    // OK is never the default: Enter moves between the fields.
    FOk->setAutoDefault(false);
    FCancel->setAutoDefault(false);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FGroupData);
    layout->addWidget(FGroupAddress);
    layout->addWidget(noteLabel);
    layout->addWidget(FNote);
    layout->addWidget(buttons);

    // Producers and customers are picked from the customer list.
    FProducerButton->setEnabled(zorCustomerWindows::HasPicker());
    FCustomerButton->setEnabled(zorCustomerWindows::HasPicker());
    // The id starts at the current producer so the picker can open on it. After a successful pick
    // the name comes from the producers' SelectedCustomer.
    connect(FProducerButton, &QPushButton::clicked, this, [this] {
        qint32 id = FProducerId;
        if (zorCustomerWindows::PickCustomer(FContext.Producers, this, id))
            TakeProducer(id, FContext.Producers->SelectedCustomer.Name);
    });
    connect(FCustomerButton, &QPushButton::clicked, this, [this] {
        qint32 id = FCustomerId;
        if (zorCustomerWindows::PickCustomer(FContext.Customers, this, id))
            TakeCustomer(id, FContext.Customers->SelectedCustomer.Name);
    });
    // The dictionaries open in choosing mode on the current entry.
    connect(FTypeButton, &QPushButton::clicked, this, &TFormScaleDetail::TypeListClick);
    // Both the type and the kind buttons open the same type list, which chooses a type and a kind
    // together.
    connect(FKindButton, &QPushButton::clicked, this, &TFormScaleDetail::TypeListClick);
    connect(FWeightButton, &QPushButton::clicked, this, [this] { PickFromList(KindWeight); });
    connect(FSensorTypeButton, &QPushButton::clicked, this, [this] { PickFromList(KindSensorType); });
    connect(FMeasTypeButton, &QPushButton::clicked, this, [this] { PickFromList(KindMeasType); });
    connect(FStatusButton, &QPushButton::clicked, this, [this] { PickFromList(KindStatus); });
    connect(FAttributesButton, &QPushButton::clicked, this, &TFormScaleDetail::AttributeListClick);

    // A user change of type reloads the kinds with none wanted. Refills done in code bypass this
    // path because Refill blocks the signal.
    connect(FType, &QComboBox::currentIndexChanged, this, [this] { FillKinds(0); });
    connect(FCityButton, &QPushButton::clicked, this, &TFormScaleDetail::CityChooseClick);
    connect(FCopyAddress, &QPushButton::clicked, this, &TFormScaleDetail::CopyHeadOfficeAddress);
    connect(FOk, &QPushButton::clicked, this, &TFormScaleDetail::OkClick);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);

    // TInputBehaviour gets the editable fields in their visiting order, together with OK and
    // Cancel. The read-only producer, customer and city edits and the attribute list are left out.
    TInputBehaviour::Install(this,
                             {FType, FKind, FSymbol, FSerial, FWeight, FSensorType, FMeasType, FStatus,
                              FSensors->Edit(), FCable->Edit(), FDate, FContact, FStreet, FPost, FNote},
                             FOk, FCancel);
}

// Reloads every text from zorTr by its id. Calling it again only resets the texts.
void TFormScaleDetail::Retranslate()
{
    for (QLabel *l : FLabels)
        l->setText(zorTr(l->property("zorTextId").toByteArray().constData()));
    FGroupData->setTitle(zorTr("TFormScaleDetail.GroupData"));
    FGroupAddress->setTitle(zorTr("TFormScaleDetail.GroupAddress"));
    FAttributesButton->setText(zorTr("TFormScaleDetail.BtnAttributes"));
    FCopyAddress->setText(zorTr("TFormScaleDetail.BtnCopyAddress"));
    FCopyAddress->setToolTip(zorTr("TFormScaleDetail.BtnCopyAddress.Hint"));
    FOk->setText(zorTr("TFormScaleDetail.Ok"));
    FCancel->setText(zorTr("TFormScaleDetail.Cancel"));
}

// Fills the window for a new scale. The manager's last kind and the current city are cleared.
// Type, kind and contact stay empty until a producer or customer is known, and the other combos
// show what the manager's Fill methods select for id 0.
void TFormScaleDetail::PrepareNew()
{
    setWindowTitle(strtxtScaleDetail_022);
    TScaleManager &m = *FContext.Scales;
    // This reset keeps FillTypes, reached through TakeProducer below, from selecting a kind left
    // over from an earlier window.
    m.LastScaleKindId = 0;
    if (FContext.Locations)
        FContext.Locations->SetCurrentCity(0, 0, QString(), 0);
    Refill(FType, {}, -1);
    Refill(FKind, {}, -1);
    // Each Fill call loads a manager list and returns the index to select for the wanted id. The
    // combo is refilled from that same list, so combo index and list entry line up.
    const TFillResult weight = m.FillScaleWeights(0);
    Refill(FWeight, m.WeightTexts(), weight.Selected);
    const TFillResult sensor = m.FillSensorTypes(0);
    Refill(FSensorType, TScaleManager::NamesOf(m.SensorTypes), sensor.Selected);
    const TFillResult meas = m.FillMeasTypes(0);
    Refill(FMeasType, TScaleManager::NamesOf(m.MeasTypes), meas.Selected);
    const TFillResult status = m.FillScaleStatuses(0);
    Refill(FStatus, TScaleManager::NamesOf(m.ScaleStatuses), status.Selected);
    FDate->setDate(zorClock::Now().date());
    Refill(FContact, {}, -1);
    // Only one preset is taken. When there is a current customer it wins and the producer stays
    // empty; otherwise the current producer, if any, fills the types.
    if (FContext.Customers && FContext.Customers->SelectedCustomer.Id > 0)
        TakeCustomer(FContext.Customers->SelectedCustomer.Id, FContext.Customers->SelectedCustomer.Name);
    else if (FContext.Producers && FContext.Producers->SelectedCustomer.Id > 0)
        TakeProducer(FContext.Producers->SelectedCustomer.Id, FContext.Producers->SelectedCustomer.Name);
    // No attributes are chosen yet. ShowAttributes mirrors the manager's chosen set, and OkClick
    // reads the ids from that set.
    m.SetChosenAttributes({});
    ShowAttributes();
    FCopyAddress->setVisible(true);
}

// Loads the scale and shows it. This is also the reload path after a ChangedMeanwhile save: a
// fresh TScale replaces the old one and brings the newer change count.
void TFormScaleDetail::PrepareExisting()
{
    TScaleManager &m = *FContext.Scales;
    FScale = std::make_unique<TScale>(m.Module(), FScaleId);
    FScale->LoadScale();
    FScale->LoadAttributes();
    const TScale &s = *FScale;
    // The customer and producer windows' selections follow the scale being shown.
    if (FContext.Customers)
        FContext.Customers->SetSelectedCustomer(s.CustomerId, s.CustomerName);
    if (FContext.Producers)
        FContext.Producers->SetSelectedCustomer(s.ProducerId, s.ProducerName);
    // This is set before FillTypes, which passes LastScaleKindId to FillKinds so the stored kind
    // gets selected.
    m.LastScaleKindId = s.KindId;
    setWindowTitle(s.CaptionText());
    if (FContext.Locations)
        FContext.Locations->SetCurrentCity(s.CityId, s.RegionId, s.CityName, s.CountryId);
    FProducerId = s.ProducerId;
    FProducer->setText(s.ProducerName);
    FCustomerId = s.CustomerId;
    FCustomer->setText(s.CustomerName);
    // FillTypes needs FProducerId, set just above. It selects s.TypeId and then the kind.
    FillTypes(s.TypeId);
    const TFillResult weight = m.FillScaleWeights(s.WeightId);
    Refill(FWeight, m.WeightTexts(), weight.Selected);
    const TFillResult sensor = m.FillSensorTypes(s.SensorTypeId);
    Refill(FSensorType, TScaleManager::NamesOf(m.SensorTypes), sensor.Selected);
    const TFillResult meas = m.FillMeasTypes(s.MeasTypeId);
    Refill(FMeasType, TScaleManager::NamesOf(m.MeasTypes), meas.Selected);
    const TFillResult status = m.FillScaleStatuses(s.StatusId);
    Refill(FStatus, TScaleManager::NamesOf(m.ScaleStatuses), status.Selected);
    FillContacts(s.ContactId);
    FSymbol->setText(s.Symbol);
    FSerial->setText(s.SerialNumber);
    FSensors->SetValue(s.SensorCount);
    FCable->SetValue(s.CableLength);
    // An invalid stored date shows today instead. On save the date is combined with the current
    // time.
    FDate->setDate(s.CompletionDate.isValid() ? s.CompletionDate.date() : zorClock::Now().date());
    FStreet->setText(s.Street);
    FPost->setText(s.PostOffice);
    FCityId = s.CityId;
    FCity->setText(s.CityName);
    FNote->setPlainText(s.Note);
    m.SetChosenAttributes(s.Attributes);
    ShowAttributes();
    // No head office to copy: the customer edit takes the producer edit's width.
    FCopyAddress->setVisible(false);
    FCustomer->setMinimumWidth(FProducer->sizeHint().width());
    // Producer and customer cannot be changed for an existing scale, so their pickers are hidden.
    FCustomerButton->hide();
    FProducerButton->hide();
}

// Runs the access check once, on the first show of an existing scale. FChecked stops it from
// repeating if the dialog is shown again, and new scales skip it.
void TFormScaleDetail::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (FChecked || !FScale)
        return;
    FChecked = true;
    if (!zorScaleWindows::MayShowScaleOf(FContext, FScale->CustomerId)) {
        FRefused = true;
        ShowWarningMessage(strtxtCustChanses_017);
        // The reject goes through a short timer so it runs after showEvent has returned, not from
        // inside it.
        QTimer::singleShot(10, this, &QDialog::reject);
    }
}

// A new producer invalidates the type. The types are reloaded with none wanted, and the kinds
// follow from whatever FillTypes selects.
void TFormScaleDetail::TakeProducer(qint32 id, const QString &name)
{
    FProducerId = id;
    FProducer->setText(name);
    FillTypes(0);
}

void TFormScaleDetail::TakeCustomer(qint32 id, const QString &name)
{
    FCustomerId = id;
    FCustomer->setText(name);
    FillContacts(0);
}

// With no producer, both the type and the kind combos are emptied. FillKinds(0) is called directly
// because Refill blocks the signal that would otherwise run it.
void TFormScaleDetail::FillTypes(qint32 wantedTypeId)
{
    TScaleManager &m = *FContext.Scales;
    if (FProducerId <= 0) {
        Refill(FType, {}, -1);
        FillKinds(0);
        return;
    }
    const TFillResult types = m.FillScaleTypes(FProducerId, wantedTypeId);
    Refill(FType, TScaleManager::NamesOf(m.ScaleTypes), types.Selected);
    // The wanted kind is the manager's LastScaleKindId, which PrepareNew, PrepareExisting and
    // TypeListClick set before this runs.
    FillKinds(m.LastScaleKindId);
}

// The type id is read from the manager's ScaleTypes at FType's index, so FType must already be
// filled from that list. With no valid type, ScaleKinds is also cleared to match the empty combo,
// so SelectedId for the kind gives 0.
void TFormScaleDetail::FillKinds(qint32 wantedKindId)
{
    TScaleManager &m = *FContext.Scales;
    const qint32 typeId = IdAt(m.ScaleTypes, FType->currentIndex());
    if (typeId <= 0) {
        m.ScaleKinds.clear();
        Refill(FKind, {}, -1);
        return;
    }
    const TFillResult kinds = m.FillScaleKinds(typeId, wantedKindId);
    Refill(FKind, TScaleManager::NamesOf(m.ScaleKinds), kinds.Selected);
}

// With no customer, ScaleContacts is cleared in step with the combo. A contact is optional:
// OkClick has no check for it, and it saves 0 when none is selected.
void TFormScaleDetail::FillContacts(qint32 wantedContactId)
{
    TScaleManager &m = *FContext.Scales;
    if (FCustomerId <= 0) {
        m.ScaleContacts.clear();
        Refill(FContact, {}, -1);
        return;
    }
    const TFillResult contacts = m.FillScaleContacts(FCustomerId, wantedContactId);
    Refill(FContact, m.ContactTexts(), contacts.Selected);
}

// Lists the manager's chosen attributes by name only. The save takes the ids from the manager's
// set, not from this widget.
void TFormScaleDetail::ShowAttributes()
{
    FAttributes->clear();
    for (const TScaleAttribute &a : FContext.Scales->ChosenAttributes())
        FAttributes->addItem(a.Name);
}

// Without a location manager this does nothing, and FCityId keeps its value.
void TFormScaleDetail::TakeCurrentCity()
{
    if (!FContext.Locations)
        return;
    const TChosenCity city = FContext.Locations->CurrentCity();
    FCityId = city.CityId;
    FCity->setText(city.CityName);
}

// A cancelled choice leaves the city field and FCityId unchanged.
void TFormScaleDetail::CityChooseClick()
{
    if (ChooseCity && ChooseCity(FContext.Locations, this))
        TakeCurrentCity();
}

// Overwrites city, street and post with the customer's own address, loaded through TCustomer, and
// makes that city the location manager's current one. Nothing happens without a customer. A failed
// load shows the connection-lost message and changes no field.
void TFormScaleDetail::CopyHeadOfficeAddress()
{
    if (FCustomerId <= 0 || !FContext.Customers)
        return;
    TCustomer customer(FCustomerId, FContext.Customers->Module());
    if (!customer.Load()) {
        ShowErrorMessage(strtxt_ConnectionLost);
        return;
    }
    FCityId = customer.CityId;
    FCity->setText(customer.CityName);
    FStreet->setText(customer.Street);
    FPost->setText(customer.Post);
    if (FContext.Locations)
        FContext.Locations->SetCurrentCity(customer.CityId, customer.RegionId, customer.CityName, customer.CountryId);
}

// Maps a combo to the manager list it was filled from, chosen by kind, and returns the id at its
// current index. For example, FWeight at index 2 gives ScaleWeights[2].Id, index -1 gives 0, and
// an unknown kind gives 0.
qint32 TFormScaleDetail::SelectedId(QComboBox *combo, int kind) const
{
    const TScaleManager &m = *FContext.Scales;
    const int i = combo->currentIndex();
    switch (kind) {
    case KindType: return IdAt(m.ScaleTypes, i);
    case KindKind: return IdAt(m.ScaleKinds, i);
    case KindWeight: return IdAt(m.ScaleWeights, i);
    case KindSensorType: return IdAt(m.SensorTypes, i);
    case KindMeasType: return IdAt(m.MeasTypes, i);
    case KindStatus: return IdAt(m.ScaleStatuses, i);
    case KindContact: return IdAt(m.ScaleContacts, i);
    default: return 0;
    }
}

void TFormScaleDetail::OkClick()
{
    // Each entry pairs a failed condition with its message and the widget to focus. The checks run
    // in array order, and the first failure shows its message, moves the focus and stops the save.
    struct TCheck {
        bool Missing;
        const QString &Message;
        QWidget *Focus;
    };
    // The note is trimmed once and used by both the length check and the record.
    const QString note = FNote->toPlainText().trimmed();
    // The note check refuses a size equal to NoteLength as well: 2500 characters fail and 2499
    // pass. The sensor and cable checks only need some text, so 0 is accepted.
    const TCheck checks[] = {
        {FProducerId <= 0, strtxtScaleDetail_008, FProducerButton},
        {FCustomerId <= 0, strtxtScaleDetail_009, FCustomerButton},
        {SelectedId(FType, KindType) <= 0, strtxtScaleDetail_010, FType},
        {SelectedId(FKind, KindKind) <= 0, strtxtScaleDetail_080, FKind},
        {SelectedId(FWeight, KindWeight) <= 0, strtxtScaleDetail_011, FWeight},
        {SelectedId(FSensorType, KindSensorType) <= 0, strtxtScaleDetail_012, FSensorType},
        {SelectedId(FMeasType, KindMeasType) <= 0, strtxtScaleDetail_013, FMeasType},
        {SelectedId(FStatus, KindStatus) <= 0, strtxtScaleDetail_014, FStatus},
        {FCityId <= 0, strtxtScaleDetail_015, FCityButton},
        {FCable->Text().trimmed().isEmpty(), strtxtScaleDetail_016, FCable->Edit()},
        {FSensors->Text().trimmed().isEmpty(), strtxtScaleDetail_017, FSensors->Edit()},
        {FSerial->text().trimmed().isEmpty(), strtxtScaleDetail_019, FSerial},
        {note.size() >= NoteLength, strtxt_NoteTooLong, FNote},
    };
    // Only the first failing check is reported, so a user with several empty fields sees them one
    // at a time.
    for (const TCheck &c : checks) {
        if (c.Missing) {
            ShowWarningMessage(c.Message);
            SafeSetFocus(c.Focus);
            return;
        }
    }
    TScaleManager &m = *FContext.Scales;
    TScaleRecord r;
    // An existing scale keeps its id. A new scale is sent with id 0.
    r.Id = FScale ? FScaleId : 0;
    r.ProducerId = FProducerId;
    r.CustomerId = FCustomerId;
    r.KindId = SelectedId(FKind, KindKind);
    r.WeightId = SelectedId(FWeight, KindWeight);
    r.SensorTypeId = SelectedId(FSensorType, KindSensorType);
    r.MeasTypeId = SelectedId(FMeasType, KindMeasType);
    r.StatusId = SelectedId(FStatus, KindStatus);
    r.ContactId = SelectedId(FContact, KindContact);
    r.CityId = FCityId;
    // The values the fields show: the validators keep them within range.
    r.SensorCount = FSensors->Text().trimmed().toInt();
    r.CableLength = FCable->Text().trimmed().toInt();
    r.Symbol = FSymbol->text().trimmed();
    r.SerialNumber = FSerial->text().trimmed();
    r.Street = FStreet->text().trimmed();
    r.PostOffice = FPost->text().trimmed();
    r.Note = note;
    // The date the user picked, combined with the time of saving.
    r.CompletionDate = QDateTime(FDate->date(), zorClock::Now().time());
    for (const TScaleAttribute &a : m.ChosenAttributes())
        r.AttributeIds.append(a.Id);
    // The loaded change count goes with the record so that SaveScale can report ChangedMeanwhile.
    // On success the returned count is kept in FScale for this object's next save.
    r.ChangeCount = FScale ? FScale->ChangeCount : 0;
    const TOutcome saved = m.SaveScale(r);
    switch (saved.Status) {
    case TOutcomeStatus::Ok:
        if (FScale)
            FScale->ChangeCount = saved.ChangeCount;
        // An update reports r.Id. An add reports the manager's LastScaleId, read after the save.
        if (r.Id > 0)
            zorPostMessage(FContext.Receiver, WM_RECORD_CHANGED, enScale, r.Id);
        else
            zorPostMessage(FContext.Receiver, WM_RECORD_ADDED, enScale, m.LastScaleId);
        accept();
        return;
    case TOutcomeStatus::DuplicateSerial:
        // The message includes the rejected serial, and the focus goes back to the serial field so
        // it can be corrected.
        ShowInfoMessage(zorFormat(strtxtScaleDetail_007, r.SerialNumber));
        SafeSetFocus(FSerial);
        return;
    case TOutcomeStatus::ChangedMeanwhile:
        // Another workstation saved the scale since it was loaded: read it
        // again when the user wants to.
        if (AskReloadChangedRecord())
            PrepareExisting();
        return;
    default:
        // The window stays open with what was typed; the cause is in the log.
        ShowErrorMessage(strtxt_SaveFailed);
        return;
    }
}

// Opens the type list on the current producer, type and kind. LastScaleTypeProducer is cleared
// first so that a producer left from an earlier pick is not taken for this one.
void TFormScaleDetail::TypeListClick()
{
    TScaleManager &m = *FContext.Scales;
    const qint32 typeId = SelectedId(FType, KindType);
    const qint32 kindId = SelectedId(FKind, KindKind);
    m.LastScaleTypeProducer.Clear();
    if (ShowTypeList && ShowTypeList(FContext, FProducerId, typeId, kindId, this)) {
        // The picked (or added) type and kind: the list left them as the last
        // ids. A type of another producer brings its producer along.
        const TChosenCustomer producer = m.LastScaleTypeProducer;
        // Only a real producer that differs from the current one replaces it. The types are then
        // reloaded for that producer with the picked type, and FillTypes selects the kind from
        // LastScaleKindId.
        if (producer.Id > 0 && producer.Id != FProducerId) {
            FProducerId = producer.Id;
            FProducer->setText(producer.Name);
        }
        FillTypes(m.LastScaleTypeId);
        return;
    }
    // Types and kinds added meanwhile are listed; the previous ones stay chosen.
    m.LastScaleKindId = kindId;
    FillTypes(typeId);
}

// One body serves four dictionaries. TPick holds the combo, the window to show, the manager member
// with the last picked id, the manager's fill method and the source of the combo texts. Weights
// use WeightTexts rather than plain names.
void TFormScaleDetail::PickFromList(int kind)
{
    TScaleManager &m = *FContext.Scales;
    struct TPick {
        QComboBox *Combo;
        bool (*Show)(bool, qint32, TScaleManager *, QObject *, QWidget *);
        qint32 TScaleManager::*Last;
        TFillResult (TScaleManager::*Fill)(qint32);
        std::function<QStringList()> Texts;
    };
    // Makes a text source over a manager list captured by reference. Texts is called after Fill,
    // so it reads the reloaded list.
    const auto names = [&m](auto &list) { return [&list] { return TScaleManager::NamesOf(list); }; };
    TPick p;
    switch (kind) {
    case KindWeight:
        p = {FWeight, &ShowScaleWeightList, &TScaleManager::LastScaleWeightId, &TScaleManager::FillScaleWeights,
             [&m] { return m.WeightTexts(); }};
        break;
    case KindSensorType:
        p = {FSensorType, &ShowSensorTypeList, &TScaleManager::LastSensorTypeId, &TScaleManager::FillSensorTypes,
             names(m.SensorTypes)};
        break;
    case KindMeasType:
        p = {FMeasType, &ShowMeasTypeList, &TScaleManager::LastMeasTypeId, &TScaleManager::FillMeasTypes,
             names(m.MeasTypes)};
        break;
    case KindStatus:
        p = {FStatus, &ShowScaleStatusList, &TScaleManager::LastScaleStatusId, &TScaleManager::FillScaleStatuses,
             names(m.ScaleStatuses)};
        break;
    // Type, kind and contact have their own paths, and any other kind does nothing.
    default: return;
    }
    // For example, if the user picks a status, Fill selects LastScaleStatusId. If the user
    // cancels, Fill reselects the status shown before, found again by its id.
    const qint32 current = SelectedId(p.Combo, kind);
    const bool picked = p.Show(false, current, &m, FContext.Receiver, this);
    // Refilled either way: entries may have been added, renamed or deleted.
    const TFillResult filled = (m.*p.Fill)(picked ? m.*p.Last : current);
    Refill(p.Combo, p.Texts(), filled.Selected);
}

// The ids already chosen are passed so the list can open with them checked. When the list returns
// true, ShowAttributes rereads the manager's chosen set.
void TFormScaleDetail::AttributeListClick()
{
    TScaleManager &m = *FContext.Scales;
    QSet<qint32> checked;
    for (const TScaleAttribute &a : m.ChosenAttributes())
        checked.insert(a.Id);
    if (ShowScaleAttributeList(&m, checked, FContext.Receiver, this))
        ShowAttributes();
}
