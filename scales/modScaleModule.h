/*
 * Declares the manager that owns the transactions the scale code runs on and shares the query
 * texts as class constants. A caller takes a transaction through one accessor and pairs it with
 * one Sql text. The transactions live as long as the manager, which only refers to the connection
 * they were built on.
 */
#pragma once
// The scale manager's commands on the server: its transactions and the
// text of every query it runs.

#include <QString>

#include <memory>

// Forward declarations suffice because only references and unique_ptr members name these types.
// For the same reason the destructor is declared here but defined in the .cpp, where
// TFbTransaction is complete.
class TFbConnection;
class TFbTransaction;

class TModuleScaleManager {
public:
    // The connection is held by reference, not owned, and must outlive the manager and every
    // transaction built on it.
    explicit TModuleScaleManager(TFbConnection &connection);
    ~TModuleScaleManager();
    // Copies are disallowed, and declaring them suppresses the implicit moves, so a manager stays
    // where it was built.
    TModuleScaleManager(const TModuleScaleManager &) = delete;
    TModuleScaleManager &operator=(const TModuleScaleManager &) = delete;

    TFbConnection &Connection() const { return FConnection; }

    // Dictionary reads and writes, scale saves and deletes, look-ups.
    TFbTransaction &TransScaleManager() const { return *FTransScaleManager; }
    // Everything a TScale reads and writes.
    TFbTransaction &TransScale() const { return *FTransScale; }
    // The people of verification, service and installation records.
    TFbTransaction &TransScaleLegal() const { return *FTransScaleLegal; }
    // Like TransScaleLegal, these two are created read-only, so writes of service and installation
    // records have to go through another transaction.
    TFbTransaction &TransScaleService() const { return *FTransScaleService; }
    TFbTransaction &TransAssembly() const { return *FTransAssembly; }
    // The report procedures and their data sets.
    TFbTransaction &TransScaleReport() const { return *FTransScaleReport; }
    // The grids of the list windows, each read-only on its own.
    TFbTransaction &TransScaleList() const { return *FTransScaleList; }
    TFbTransaction &TransScaleWeightList() const { return *FTransScaleWeightList; }
    TFbTransaction &TransLegalTypeList() const { return *FTransLegalTypeList; }
    TFbTransaction &TransScaleStatusList() const { return *FTransScaleStatusList; }
    TFbTransaction &TransMeasTypeList() const { return *FTransMeasTypeList; }
    TFbTransaction &TransSensorTypeList() const { return *FTransSensorTypeList; }
    TFbTransaction &TransScaleColorList() const { return *FTransScaleColorList; }
    TFbTransaction &TransServiceTypeList() const { return *FTransServiceTypeList; }

    // Dictionary lists.
    static const QString SqlListScaleStatus;
    // These are namespace-scope statics defined in modScaleModule.cpp. Reading one from another
    // file's static initialiser depends on static initialisation order. The function-local report
    // kinds in modScaleReport.cpp are built on first call and find them ready.
    static const QString SqlListScaleType;
    static const QString SqlListScaleKind;
    static const QString SqlListScaleWeight;
    static const QString SqlListSensorType;
    static const QString SqlListMeasType;
    static const QString SqlListLegalType;
    static const QString SqlListLegalPeriod;
    static const QString SqlListServiceType;
    static const QString SqlListColorScale;
    static const QString SqlListScaleContact;
    static const QString SqlAttributeList;
    // Dictionary saves and deletes.
    static const QString SqlSaveScaleStatus;
    static const QString SqlSaveScaleType;
    static const QString SqlSaveScaleKind;
    static const QString SqlSaveScaleWeight;
    static const QString SqlSaveSensorType;
    static const QString SqlSaveMeasType;
    static const QString SqlSaveLegalType;
    static const QString SqlSaveServiceType;
    static const QString SqlSaveScaleColour;
    static const QString SqlSaveScaleAttribute;
    static const QString SqlDeleteScale;
    static const QString SqlDeleteScaleColour;
    static const QString SqlDeleteScaleKind;
    static const QString SqlDeleteMeasType;
    static const QString SqlDeleteSensorType;
    static const QString SqlDeleteScaleStatus;
    static const QString SqlDeleteScaleType;
    static const QString SqlDeleteScaleWeight;
    static const QString SqlDeleteServiceType;
    static const QString SqlDeleteScaleAttribute;
    static const QString SqlDeleteLegalType;
    // The scale and its attribute links.
    static const QString SqlSaveScale;
    static const QString SqlAddScaleAttribute;
    static const QString SqlScaleExists;
    // Grids of the list windows.
    static const QString SqlScaleList;
    // One scale (TScale).
    static const QString SqlScaleById;
    static const QString SqlLegalisationList;
    static const QString SqlFileList;
    static const QString SqlEventList;
    static const QString SqlAttributesOfScale;
    static const QString SqlServiceList;
    static const QString SqlAssembly;
    static const QString SqlProduction;
    static const QString SqlContact;
    static const QString SqlRecordUsers;
    static const QString SqlCityName;
    static const QString SqlPartyName;
    static const QString SqlKindName;
    static const QString SqlMeasTypeName;
    static const QString SqlSensorTypeName;
    static const QString SqlStatusName;
    static const QString SqlTypeName;
    static const QString SqlCapacities;
    static const QString SqlHasEvent;
    static const QString SqlHasFile;
    static const QString SqlSaveLegalisation;
    static const QString SqlSaveAssembly;
    static const QString SqlSaveService;
    static const QString SqlSaveProduction;
    static const QString SqlAddRecordUser;
    static const QString SqlDeleteLegalisation;
    static const QString SqlDeleteProduction;
    // Reports.
    static const QString SqlReportLegal;
    static const QString SqlReportAssembly;
    static const QString SqlReportService;
    static const QString SqlReportProduction;
    static const QString SqlReportScale;
    static const QString SqlReportUsers;

private:
    // A reference only: destroying the manager leaves the connection alone.
    TFbConnection &FConnection;
    // Each transaction is owned here and destroyed with the manager. The accessors hand out
    // references, which must not be kept past the manager's life.
    std::unique_ptr<TFbTransaction> FTransScaleManager;
    std::unique_ptr<TFbTransaction> FTransScale;
    std::unique_ptr<TFbTransaction> FTransScaleLegal;
    std::unique_ptr<TFbTransaction> FTransScaleService;
    std::unique_ptr<TFbTransaction> FTransAssembly;
    std::unique_ptr<TFbTransaction> FTransScaleReport;
    std::unique_ptr<TFbTransaction> FTransScaleList;
    std::unique_ptr<TFbTransaction> FTransScaleWeightList;
    std::unique_ptr<TFbTransaction> FTransLegalTypeList;
    std::unique_ptr<TFbTransaction> FTransScaleStatusList;
    std::unique_ptr<TFbTransaction> FTransMeasTypeList;
    std::unique_ptr<TFbTransaction> FTransSensorTypeList;
    std::unique_ptr<TFbTransaction> FTransScaleColorList;
    std::unique_ptr<TFbTransaction> FTransServiceTypeList;
};
