/*
 * Watches a prepared update folder and its opened file, and debounces change notifications through
 * the single-shot FSettle timer: every change restarts it, so Check runs SettleMs after the last
 * change. Check re-adds paths that dropped out of the watch and emits EditedChanged only when the
 * result differs from FEdited.
 */
#include "zorUpdateFolderWatcher.h"

#include "zorUpdateFolder.h"

#include <QFileSystemWatcher>

TUpdateFolderWatcher::TUpdateFolderWatcher(QObject *parent) : QObject(parent)
{
    FSettle.setSingleShot(true);
    FSettle.setInterval(SettleMs);
    connect(&FSettle, &QTimer::timeout, this, &TUpdateFolderWatcher::Check);
}

TUpdateFolderWatcher::~TUpdateFolderWatcher() = default;

void TUpdateFolderWatcher::Watch(TUpdateFolder *folder)
{
    // The old watcher and all its connections are removed before the new folder is taken.
    delete FWatcher;
    FWatcher = nullptr;
    FSettle.stop();
    FFolder = folder;
    if (FFolder && FFolder->IsReady()) {
        FWatcher = new QFileSystemWatcher(this);
        // Each notification restarts the timer, so a burst of writes leads to a single Check.
        connect(FWatcher, &QFileSystemWatcher::directoryChanged, this, [this] { FSettle.start(); });
        connect(FWatcher, &QFileSystemWatcher::fileChanged, this, [this] { FSettle.start(); });
        Rewatch();
    }
    // The folder is judged at once, so a null or unready folder resets FEdited to false and emits
    // the signal if it was true.
    Check();
}

void TUpdateFolderWatcher::Rewatch()
{
    if (!FWatcher)
        return;
    // A file replaced by a rename drops out of the watch: take it again.
    if (!FWatcher->directories().contains(FFolder->Path()))
        FWatcher->addPath(FFolder->Path());
    const QString file = FFolder->OpenedFile();
    if (!file.isEmpty() && !FWatcher->files().contains(file))
        FWatcher->addPath(file);
}

void TUpdateFolderWatcher::Check()
{
    // Judged before Rewatch, so re-adding paths cannot change this result.
    const bool edited = FFolder && FFolder->IsReady() && FFolder->IsEdited();
    Rewatch();
    if (edited != FEdited) {
        FEdited = edited;
        Q_EMIT EditedChanged(edited);
    }
}
