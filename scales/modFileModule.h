#pragma once
// The file manager's commands on the server: its transactions and the text
// of every query it runs.

#include <QString>

#include <memory>

class TFbConnection;
class TFbTransaction;

class TModuleFileManager {
public:
    explicit TModuleFileManager(TFbConnection &connection);
    ~TModuleFileManager();
    TModuleFileManager(const TModuleFileManager &) = delete;
    TModuleFileManager &operator=(const TModuleFileManager &) = delete;

    TFbConnection &Connection() const { return FConnection; }
    // Saves, deletes, file types, reading and storing back the bytes.
    TFbTransaction &TransFileManager() const { return *FTransFileManager; }
    // The grid of the file type list window.
    TFbTransaction &TransFileTypeList() const { return *FTransFileTypeList; }

    static const QString SqlSaveScaleFile;
    static const QString SqlSaveEventFile;
    static const QString SqlDeleteScaleFile;
    static const QString SqlDeleteEventFile;
    static const QString SqlFileTypes;
    static const QString SqlSaveFileType;
    static const QString SqlDeleteFileType;
    static const QString SqlOpenFile;
    static const QString SqlUpdateFile;
    static const QString SqlChangePath;

private:
    TFbConnection &FConnection;
    std::unique_ptr<TFbTransaction> FTransFileManager;
    std::unique_ptr<TFbTransaction> FTransFileTypeList;
};
