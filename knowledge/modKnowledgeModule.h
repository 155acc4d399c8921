#pragma once
// The knowledge manager's commands on the server: its three transactions
// and the text of every query it runs.

#include <QString>

#include <memory>

class TFbConnection;
class TFbTransaction;

class TModuleKnowledgeManager {
public:
    explicit TModuleKnowledgeManager(TFbConnection &connection);
    ~TModuleKnowledgeManager();
    TModuleKnowledgeManager(const TModuleKnowledgeManager &) = delete;
    TModuleKnowledgeManager &operator=(const TModuleKnowledgeManager &) = delete;

    TFbConnection &Connection() const { return FConnection; }

    // Saves, deletes, the fields of a type and the column names.
    TFbTransaction &TransKnowledgeManager() const { return *FTransKnowledgeManager; }
    // The type grid, read-only, kept open while the grid shows it.
    TFbTransaction &TransKnowTypeList() const { return *FTransKnowTypeList; }
    // The element grid, the same.
    TFbTransaction &TransKnowElemList() const { return *FTransKnowElemList; }

    static const QString SqlTypeList;
    static const QString SqlElementList;
    static const QString SqlFieldNames;
    static const QString SqlTypeFields;
    static const QString SqlSaveType;
    static const QString SqlSaveField;
    static const QString SqlDeleteType;
    static const QString SqlSaveValue;
    static const QString SqlDeleteElement;

private:
    TFbConnection &FConnection;
    std::unique_ptr<TFbTransaction> FTransKnowledgeManager;
    std::unique_ptr<TFbTransaction> FTransKnowTypeList;
    std::unique_ptr<TFbTransaction> FTransKnowElemList;
};
