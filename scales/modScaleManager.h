#pragma once
// The scale manager: the scale dictionaries (their lists for combos, their
// saves and deletes), the grids of the scale list windows, saving and
// deleting scales, and the selected-scale context that event windows read.
// One per program, made by the main window after the producer manager.
// No widgets: windows fill their combos and check lists from the lists
// and the selection index the fill operations give back.

#include "modScaleTypes.h"
#include "modCustomer.h"
#include "modCustomerGridList.h"
#include "zorMainTypes.h"
#include "zorOutcome.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>

class TFbQuery;
class TIniManager;
class TLocationManager;
class TModuleScaleManager;
class TReport;

// The grids of the list windows are the generic grid list of the program.
using TScaleGridList = TCustomerGridList;

// The outcome of a fill: the entries read (a failed read keeps those read
// so far) and the index the combo selects: the entry of the wanted id,
// else the first entry, -1 when the list is empty.
struct TFillResult {
    bool Ok = false;
    int Selected = -1;
};

// All the fields of a scale that a save sends.
struct TScaleRecord {
    qint32 Id = 0;
    qint32 ProducerId = 0;
    QList<qint32> AttributeIds;
    QDateTime CompletionDate;
    QString Note;
    QString PostOffice;
    QString Street;
    QString SerialNumber;
    QString Symbol;
    qint32 ContactId = 0; // 0 or less: no contact (sent as NULL)
    qint32 SensorCount = 0;
    qint32 CableLength = 0;
    qint32 CityId = 0;
    qint32 StatusId = 0;
    qint32 MeasTypeId = 0;
    qint32 SensorTypeId = 0;
    qint32 WeightId = 0;
    qint32 KindId = 0;
    qint32 CustomerId = 0;
    qint32 ChangeCount = 0; // the scale's change counter as loaded (TScale::ChangeCount)
};

// A check-box line of the attribute choice.
struct TAttributeChoice {
    TScaleAttribute Attribute;
    bool Checked = false;
};

class TScaleManager {
public:
    TScaleManager(TModuleScaleManager &module, TIniManager *settings = nullptr,
                  TLocationManager *locationManager = nullptr);
    ~TScaleManager();
    TScaleManager(const TScaleManager &) = delete;
    TScaleManager &operator=(const TScaleManager &) = delete;

    TModuleScaleManager &Module() const { return *FModule; }
    TIniManager *Settings = nullptr;
    TLocationManager *LocationManager = nullptr;

    // --- Dictionary lists (TransScaleManager). Each refills its list;
    // entry i of a list is line i of the combo filled from it.
    QList<TScaleStatus> ScaleStatuses;
    QList<TScaleType> ScaleTypes;
    QList<TScaleKind> ScaleKinds;
    QList<TScaleWeight> ScaleWeights;
    QList<TScaleSensorType> SensorTypes;
    QList<TScaleMeasType> MeasTypes;
    QList<TScaleLegalType> LegalTypes;
    QList<TScaleLegalPeriod> LegalPeriods;
    QList<TServiceType> ServiceTypes;
    QList<TColorScale> ScaleColours;
    // The placeholder "--- ---" (id 0) first, then the customer's contacts.
    QList<TContactCust> ScaleContacts;

    TFillResult FillScaleStatuses(qint32 wantedId);
    // A producer (type) id below 1 still reads; the window clears its combo.
    TFillResult FillScaleTypes(qint32 producerId, qint32 wantedId);
    TFillResult FillScaleKinds(qint32 typeId, qint32 wantedId);
    TFillResult FillScaleWeights(qint32 wantedId);
    TFillResult FillSensorTypes(qint32 wantedId);
    TFillResult FillMeasTypes(qint32 wantedId);
    TFillResult FillLegalTypes(qint32 wantedId);
    TFillResult FillLegalPeriods(qint32 wantedId);
    TFillResult FillServiceTypes(qint32 wantedId);
    TFillResult FillScaleColours(qint32 wantedId);
    TFillResult FillScaleContacts(qint32 customerId, qint32 wantedId);
    // The combo texts of the lists (capacity sets by their capacity text,
    // contacts by their display name).
    QStringList WeightTexts() const;
    QStringList ContactTexts() const;
    template <class T>
    static QStringList NamesOf(const QList<T> &list)
    {
        QStringList names;
        for (const T &e : list)
            names.append(e.Name);
        return names;
    }

    // --- Attributes of the scale being edited
    // Every attribute, checked when its id is in checkedIds; false when the
    // read failed (the lines read so far are given).
    bool FillAttributeChoice(const QSet<qint32> &checkedIds, QList<TAttributeChoice> &lines);
    // Replaces the chosen attributes by the checked lines.
    void TakeCheckedAttributes(const QList<TAttributeChoice> &lines);
    const QList<TScaleAttribute> &ChosenAttributes() const { return FChosenAttributes; }
    void SetChosenAttributes(const QList<TScaleAttribute> &list) { FChosenAttributes = list; }

    // --- Dictionary saves (TransScaleManager): Ok with the id, DuplicateName
    // for an existing name, Refused or the server's failure. The last id of
    // the dictionary follows (0 after a failure).
    TOutcome SaveScaleStatus(qint32 id, const QString &name);
    TOutcome SaveScaleType(qint32 id, qint32 producerId, const QString &name);
    TOutcome SaveScaleKind(qint32 id, qint32 typeId, const QString &name);
    TOutcome SaveScaleWeight(qint32 id, double value, double value2, double value3);
    TOutcome SaveSensorType(qint32 id, const QString &name);
    TOutcome SaveMeasType(qint32 id, const QString &name);
    TOutcome SaveLegalType(qint32 id, const QString &name, qint32 months, qint32 periodId);
    TOutcome SaveServiceType(qint32 id, const QString &name);
    TOutcome SaveScaleColour(qint32 id, const QString &name);
    TOutcome SaveScaleAttribute(qint32 id, const QString &name);
    // The scale and its attribute links in one transaction: Ok with the id,
    // DuplicateSerial when the producer has that serial number already.
    TOutcome SaveScale(const TScaleRecord &scale);

    // --- Deletes: Ok, InUse (other records use it), NotFound, or the failure.
    TOutcome DeleteScale(qint32 id);
    TOutcome DeleteScaleColour(qint32 id);
    TOutcome DeleteScaleKind(qint32 id);
    TOutcome DeleteMeasType(qint32 id);
    TOutcome DeleteSensorType(qint32 id);
    TOutcome DeleteScaleStatus(qint32 id);
    TOutcome DeleteScaleType(qint32 id);
    TOutcome DeleteScaleWeight(qint32 id);
    TOutcome DeleteServiceType(qint32 id);
    TOutcome DeleteScaleAttribute(qint32 id);
    TOutcome DeleteLegalType(qint32 id);

    qint32 LastScaleStatusId = 0;
    qint32 LastScaleTypeId = 0;
    qint32 LastScaleKindId = 0;
    // The producer of the type last chosen in the type list.
    TChosenCustomer LastScaleTypeProducer;
    qint32 LastScaleWeightId = 0;
    qint32 LastSensorTypeId = 0;
    qint32 LastMeasTypeId = 0;
    qint32 LastLegalTypeId = 0;
    qint32 LastServiceTypeId = 0;
    qint32 LastScaleColourId = 0;
    qint32 LastScaleAttributeId = 0;
    qint32 LastScaleId = 0;

    // --- Grids of the list windows, each on its own transaction. Open
    // re-reads (false when the read failed; the rows stay), Close releases.
    bool OpenScaleList(const QString &text, qint32 userId, int userType);
    void CloseScaleList();
    bool OpenScaleWeightList();
    void CloseScaleWeightList();
    bool OpenLegalTypeList();
    void CloseLegalTypeList();
    bool OpenScaleStatusList();
    void CloseScaleStatusList();
    bool OpenMeasTypeList(const QString &text);
    void CloseMeasTypeList();
    bool OpenSensorTypeList(const QString &text);
    void CloseSensorTypeList();
    bool OpenScaleColorList();
    void CloseScaleColorList();
    bool OpenServiceTypeList();
    void CloseServiceTypeList();
    TScaleGridList *QScaleList() const { return FScaleList.get(); }
    TScaleGridList *QScaleWeightList() const { return FScaleWeightList.get(); }
    TScaleGridList *QLegalTypeList() const { return FLegalTypeList.get(); }
    TScaleGridList *QScaleStatusList() const { return FScaleStatusList.get(); }
    TScaleGridList *QMeasTypeList() const { return FMeasTypeList.get(); }
    TScaleGridList *QSensorTypeList() const { return FSensorTypeList.get(); }
    TScaleGridList *QScaleColorList() const { return FScaleColorList.get(); }
    TScaleGridList *QServiceTypeList() const { return FServiceTypeList.get(); }

    // --- Selected-scale context (the event windows preset a new event's
    // scale from it); all zero and empty clears it.
    void SetSelectedScale(qint32 scaleId, qint32 customerId, const QString &city, const QString &producer,
                          const QString &customer, const QString &type, qint32 producerId);
    const TChosenScale &SelectedScale() const { return FSelectedScale; }
    bool ScaleExists(qint32 scaleId);

    // --- Reports of a scale: the template of the "printer" folder filled
    // with the record's data. False (the report empty) when the template
    // is missing or the read failed.
    static const QString LegalReportTemplate;
    static const QString AssemblyReportTemplate;
    static const QString ServiceReportTemplate;
    static const QString ProductionReportTemplate;
    static const QString ScaleReportTemplate;
    bool PrepareLegalReport(qint32 legalId, TReport &report);
    bool PrepareAssemblyReport(qint32 assemblyId, TReport &report);
    bool PrepareServiceReport(qint32 serviceId, TReport &report);
    bool PrepareProductionReport(qint32 productionId, TReport &report);
    bool PrepareScaleReport(qint32 scaleId, TReport &report);
    // The folder the templates are looked up in; empty: "printer" beside the program.
    QString ReportFolder;

private:
    template <class T, class Read>
    TFillResult Fill(QList<T> &list, const QString &sql, qint32 wantedId, Read &&read,
                     const std::function<void(TFbQuery &)> &bind = {});
    TOutcome SaveNamed(const QString &sql, qint32 id, const QString &name, qint32 &lastId);
    TOutcome Delete(const QString &sql, qint32 id);
    struct TReportKind;
    bool PrepareReport(const TReportKind &kind, qint32 id, TReport &report);

    TModuleScaleManager *FModule;
    QList<TScaleAttribute> FChosenAttributes;
    TChosenScale FSelectedScale;
    std::unique_ptr<TScaleGridList> FScaleList;
    std::unique_ptr<TScaleGridList> FScaleWeightList;
    std::unique_ptr<TScaleGridList> FLegalTypeList;
    std::unique_ptr<TScaleGridList> FScaleStatusList;
    std::unique_ptr<TScaleGridList> FMeasTypeList;
    std::unique_ptr<TScaleGridList> FSensorTypeList;
    std::unique_ptr<TScaleGridList> FScaleColorList;
    std::unique_ptr<TScaleGridList> FServiceTypeList;
};
