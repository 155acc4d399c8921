#pragma once
// The small windows of the due list: the date and user of the planned
// verifications, the proposed date of the letters, and the yearly plan
// (its table and bar chart, with printing).

#include "modRecallManager.h"
#include "zorRecallPlan.h"

#include <QDialog>

class QComboBox;
class QDateEdit;
class QTableWidget;
class QTextBrowser;

// Asks for the date (and, with users, the user) of the planned events.
class TFormRecallPlanEvents : public QDialog {
    Q_OBJECT
public:
    // users empty: only the date is asked for (the letters' proposed date).
    TFormRecallPlanEvents(const QString &title, const QList<TRecallManager::TChoice> &users, qint32 userId,
                          QWidget *parent = nullptr);
    QDateEdit *DateEdit() const { return FDate; }
    QComboBox *UserCombo() const { return FUser; }
    QDate Date() const;
    qint32 UserId() const;

    // Tests: the answer of the next Ask instead of showing the window
    // (an invalid date cancels).
    static void AnswerNext(const QDate &date, qint32 userId = 0);
    // The window modally; false when cancelled.
    static bool Ask(const QString &title, const QList<TRecallManager::TChoice> &users, QDate &date, qint32 &userId,
                    QWidget *parent);

private:
    QDateEdit *FDate = nullptr;
    QComboBox *FUser = nullptr;
    QList<TRecallManager::TChoice> FUsers;
};

// The yearly plan: regions by months, and the bar chart of the months.
class TFormRecallYearPlan : public QDialog {
    Q_OBJECT
public:
    TFormRecallYearPlan(const TRecallYearPlan &plan, const QString &reportFolder, QWidget *parent = nullptr);
    QTableWidget *Table() const { return FTable; }
    QTextBrowser *Chart() const { return FChart; }

public Q_SLOTS:
    void PrintPlan();

private:
    TRecallYearPlan FPlan;
    QString FReportFolder;
    QTableWidget *FTable = nullptr;
    QTextBrowser *FChart = nullptr;
};
