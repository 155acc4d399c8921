#pragma once
// The file dialogs of the stored-file windows: choosing a file to store,
// naming the target of "save as", choosing a folder. Each returns the path
// the user chose, or an empty text when the dialog was cancelled.
//
// Tests queue the answers instead (an empty answer cancels), so no dialog
// is shown; the captions and proposals the windows asked with are kept.

#include <QString>
#include <QStringList>

class QWidget;

namespace zorFileDialogs {

QString ChooseFile(QWidget *parent, const QString &caption, const QString &filter);
QString SaveFileAs(QWidget *parent, const QString &caption, const QString &proposed);
QString ChooseFolder(QWidget *parent, const QString &caption, const QString &start);

// --- Seam for tests
void AnswerNext(const QString &path);
bool HasQueuedAnswers();
void ClearAnswers();
// The proposals (save as: the proposed path; folder: the start folder;
// file: the filter) of the dialogs asked since the last call.
QStringList TakeAsked();

} // namespace zorFileDialogs
