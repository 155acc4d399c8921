/*
 * Wraps the three Qt file dialogs so that tests can answer them from a queue kept in one static
 * seam. Each wrapper first asks Queued, which takes the oldest queued answer and records what the
 * window asked with, and the real dialog is shown only when the queue is empty. The seam functions
 * fill, check and empty the queue and hand over the record.
 */
#include "zorFileDialogs.h"

#include <QFileDialog>
#include <QQueue>

#include <utility>

namespace {
struct TSeam {
    QQueue<QString> Answers;
    QStringList Asked;
};

TSeam &Seam()
{
    static TSeam s;
    return s;
}

// The queued answer, when a test queued one.
bool Queued(const QString &asked, QString &answer)
{
    TSeam &seam = Seam();
    if (seam.Answers.isEmpty())
        return false;
    seam.Asked.append(asked);
    // Answers come back in the order AnswerNext queued them, and an empty one is returned as a
    // cancelled dialog would be.
    answer = seam.Answers.dequeue();
    return true;
}
} // namespace

namespace zorFileDialogs {

QString ChooseFile(QWidget *parent, const QString &caption, const QString &filter)
{
    QString answer;
    if (Queued(filter, answer))
        return answer;
    return QFileDialog::getOpenFileName(parent, caption, QString(), filter);
}

QString SaveFileAs(QWidget *parent, const QString &caption, const QString &proposed)
{
    QString answer;
    if (Queued(proposed, answer))
        return answer;
    return QFileDialog::getSaveFileName(parent, caption, proposed);
}

QString ChooseFolder(QWidget *parent, const QString &caption, const QString &start)
{
    QString answer;
    if (Queued(start, answer))
        return answer;
    return QFileDialog::getExistingDirectory(parent, caption, start);
}

void AnswerNext(const QString &path)
{
    Seam().Answers.enqueue(path);
}

bool HasQueuedAnswers()
{
    return !Seam().Answers.isEmpty();
}

void ClearAnswers()
{
    Seam().Answers.clear();
}

QStringList TakeAsked()
{
    // Hands over the record and leaves an empty list, so each call sees only the dialogs asked
    // since the previous one.
    return std::exchange(Seam().Asked, {});
}

} // namespace zorFileDialogs
