#pragma once
// Watches the update folder while a stored file is open from it and tells
// whether the file was edited: its contents differ from what was written.
// Judged by the digest, so that editors that save by writing a new file and
// renaming it, and those that only touch the file, are both judged right.

#include <QObject>
#include <QTimer>

class QFileSystemWatcher;
class TUpdateFolder;

class TUpdateFolderWatcher : public QObject {
    Q_OBJECT
public:
    static constexpr int SettleMs = 300; // editors write in bursts

    explicit TUpdateFolderWatcher(QObject *parent = nullptr);
    ~TUpdateFolderWatcher() override;

    // Starts watching the folder's opened file (null: stops).
    void Watch(TUpdateFolder *folder);
    void Stop() { Watch(nullptr); }
    bool IsEdited() const { return FEdited; }
    // Judges the file now (the timer does it after each change).
    void Check();

Q_SIGNALS:
    void EditedChanged(bool edited);

private:
    void Rewatch();

    TUpdateFolder *FFolder = nullptr;
    QFileSystemWatcher *FWatcher = nullptr;
    QTimer FSettle;
    bool FEdited = false;
};
