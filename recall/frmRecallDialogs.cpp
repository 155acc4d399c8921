/*
 * Implements the due list's two dialogs. TFormRecallPlanEvents asks for a date, starting at today
 * plus SoonDays, and, when a user list is given, for a user. Ask shows it modally and copies the
 * answers back, unless a test answer was set with AnswerNext, which then replaces exactly one
 * showing. TFormRecallYearPlan lays the plan out as a table of regions by months with a bold total
 * row, and shows the same chart HTML that printing builds through PreparePlan.
 */
#include "frmRecallDialogs.h"

#include "zorClock.h"
#include "zorConstants.h"
#include "zorRecallReports.h"
#include "zorReport.h"
#include "zorReportPreview.h"
#include "zorResources.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <optional>

namespace {
struct TAnswer {
    QDate Date;
    qint32 UserId = 0;
};
// Shared by every Ask call in the program; empty means the next Ask shows the window.
std::optional<TAnswer> NextAnswer;
} // namespace

// ---------------------------------------------------------------------
// The date (and user) of planned verifications

TFormRecallPlanEvents::TFormRecallPlanEvents(const QString &title, const QList<TRecallManager::TChoice> &users,
                                             qint32 userId, QWidget *parent)
    : QDialog(parent), FUsers(users)
{
    setObjectName(QStringLiteral("TFormRecallPlanEvents"));
    setWindowTitle(title);
    auto *form = new QFormLayout;
    // Starts at today plus SoonDays, counted from the clock seam's today.
    FDate = new QDateEdit(zorClock::Today().addDays(zorRecall::SoonDays), this);
    FDate->setCalendarPopup(true);
    FDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    form->addRow(zorTr("TFormRecall.Date"), FDate);
    // Without users no combo is made, FUser stays null and UserId returns 0.
    if (!users.isEmpty()) {
        FUser = new QComboBox(this);
        for (const auto &u : users)
            FUser->addItem(u.Name, u.Id);
        const int at = FUser->findData(userId);
        // findData gives -1 when userId is not among the choices (for example 0), so the first
        // user is selected instead.
        FUser->setCurrentIndex(at < 0 ? 0 : at);
        form->addRow(zorTr("TFormRecall.AssignedUser"), FUser);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(zorTr("TFormRecall.Ok"));
    buttons->button(QDialogButtonBox::Cancel)->setText(zorTr("TFormRecall.Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

QDate TFormRecallPlanEvents::Date() const
{
    return FDate->date();
}

qint32 TFormRecallPlanEvents::UserId() const
{
    // The id is read from the item data set in the constructor, not from the shown name.
    return FUser ? FUser->currentData().toInt() : 0;
}

void TFormRecallPlanEvents::AnswerNext(const QDate &date, qint32 userId)
{
    NextAnswer = TAnswer{date, userId};
}

bool TFormRecallPlanEvents::Ask(const QString &title, const QList<TRecallManager::TChoice> &users, QDate &date,
                                qint32 &userId, QWidget *parent)
{
    if (NextAnswer) {
        const TAnswer a = *NextAnswer;
        // Reset before use, so only one Ask is answered and the one after it shows the window
        // again.
        NextAnswer.reset();
        date = a.Date;
        userId = a.UserId;
        // An invalid date still overwrites date and userId, and the call reports a cancel.
        return a.Date.isValid();
    }
    // Built with the caller's userId, so the combo starts on that user when the user is listed.
    TFormRecallPlanEvents dialog(title, users, userId, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    date = dialog.Date();
    userId = dialog.UserId();
    // Even an accepted window returns false when the date is invalid.
    return date.isValid();
}

// ---------------------------------------------------------------------
// The yearly plan

TFormRecallYearPlan::TFormRecallYearPlan(const TRecallYearPlan &plan, const QString &reportFolder, QWidget *parent)
    : QDialog(parent), FPlan(plan), FReportFolder(reportFolder)
{
    setObjectName(QStringLiteral("TFormRecallYearPlan"));
    setWindowTitle(zorTr("TFormRecall.PlanTitle"));
    const int months = zorRecall::PlanMonths;
    // One row per region plus a total row; columns are region, overdue, each month and total, so
    // 12 months would give 15 columns.
    FTable = new QTableWidget(plan.Regions.size() + 1, months + 3, this);
    QStringList headers{zorTr("TFormRecall.ColRegion"), zorTr("TFormRecall.Overdue")};
    for (int m = 0; m < months; ++m)
        headers.append(plan.FirstMonth.addMonths(m).toString(QStringLiteral("MM.yy")));
    headers.append(zorTr("TFormRecall.Total"));
    FTable->setHorizontalHeaderLabels(headers);
    FTable->verticalHeader()->hide();
    FTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Only values held as int are right-aligned, so counts line up while region names stay left.
    auto put = [this](int row, int column, const QVariant &value, bool bold) {
        auto *item = new QTableWidgetItem(value.toString());
        if (value.typeId() == QMetaType::Int)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        if (bold) {
            QFont f = item->font();
            f.setBold(true);
            item->setFont(f);
        }
        FTable->setItem(row, column, item);
    };
    // Runs one row past the regions; that last row is the bold total row.
    for (int r = 0; r <= plan.Regions.size(); ++r) {
        const bool total = r == plan.Regions.size();
        put(r, 0, total ? zorTr("TFormRecall.Total") : plan.Regions[r].Name, total);
        put(r, 1, total ? plan.Overdue : plan.Regions[r].Overdue, total);
        for (int m = 0; m < months; ++m)
            put(r, m + 2, total ? plan.MonthTotals.value(m) : plan.Regions[r].Months.value(m), total);
        // The total column is bold in every row, not only in the total row.
        put(r, months + 2, total ? plan.Total : plan.Regions[r].Total, true);
    }
    FTable->resizeColumnsToContents();

    // The chart is the one the printed plan carries.
    FChart = new QTextBrowser(this);
    TReport report;
    // When PreparePlan fails the chart is simply left empty.
    if (zorRecallReports::PreparePlan(plan, report, FReportFolder))
        FChart->setHtml(report.BodyHtml());

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *print = buttons->addButton(zorTr("TFormRecall.Print"), QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("ButtonPrintPlan"));
    QPushButton *close = buttons->addButton(zorTr("TFormRecall.Close"), QDialogButtonBox::RejectRole);
    connect(print, &QPushButton::clicked, this, &TFormRecallYearPlan::PrintPlan);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FTable, 1);
    layout->addWidget(FChart, 2);
    layout->addWidget(buttons);
    resize(980, 640);
}

void TFormRecallYearPlan::PrintPlan()
{
    TReport report;
    // The report is prepared again from the kept plan and folder, and the preview opens only when
    // that succeeds.
    if (zorRecallReports::PreparePlan(FPlan, report, FReportFolder))
        TzorReportPreview::Preview(report, this);
}
