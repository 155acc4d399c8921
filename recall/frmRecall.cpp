/*
 * Shows recall rows in a tree, filtered by a date range, region, producer, scale type and two
 * checkboxes. Filter turns the widgets into a TRecallFilter. Refresh reads rows through
 * TRecallManager into the tree model, and the buttons export, print, plan events for, write
 * letters to, or year-plan those rows. Change messages from other windows arrive through event()
 * and restart a single-shot timer, so a burst of them gives one Refresh. The last built window is
 * reachable through Instance until it is deleted on close.
 */
#include "frmRecall.h"

#include "frmAppMessages.h"
#include "frmRecallDialogs.h"
#include "modRecallTreeModel.h"
#include "modSearchExport.h"
#include "modSearchResult.h"
#include "zorClock.h"
#include "zorConstants.h"
#include "zorCustomerWindows.h"
#include "zorFileDialogs.h"
#include "zorFirmSettings.h"
#include "zorNotify.h"
#include "zorRecallPlan.h"
#include "zorRecallReports.h"
#include "zorReport.h"
#include "zorReportPreview.h"
#include "zorResources.h"
#include "zorScaleWindowContext.h"
#include "zorUser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
// Being a QPointer, this turns null once the window is destroyed, so Instance never hands out a
// freed window.
QPointer<TFormRecall> OpenWindow;

// The buttons by object name with their caption keys.
struct TButtonSpec {
    const char *Name;
    const char *Key;
};
// The order here is the buttons' left-to-right order. Button() finds them by Name, so the connects
// below must use these same names.
const TButtonSpec ButtonSpecs[] = {
    {"ButtonRefresh", "TFormRecall.Refresh"},   {"ButtonExpand", "TFormRecall.Expand"},
    {"ButtonCollapse", "TFormRecall.Collapse"}, {"ButtonExport", "TFormRecall.Export"},
    {"ButtonPrint", "TFormRecall.Print"},       {"ButtonPlan", "TFormRecall.PlanEvents"},
    {"ButtonLetters", "TFormRecall.Letters"},   {"ButtonYearPlan", "TFormRecall.YearPlan"},
};

// Keeps the chosen id across a refill, with entry 0 as "Any" holding 0. If id 7 was chosen and 7
// is still among the choices, it stays chosen; otherwise "Any" does. An empty combo reads 0 and so
// lands on "Any".
void FillCombo(QComboBox *combo, const QList<TRecallManager::TChoice> &choices)
{
    const qint32 keep = combo->currentData().toInt();
    combo->clear();
    combo->addItem(zorTr("TFormRecall.Any"), 0);
    for (const auto &c : choices)
        combo->addItem(c.Name, c.Id);
    const int at = combo->findData(keep);
    combo->setCurrentIndex(at < 0 ? 0 : at);
}
} // namespace

TFormRecall::TFormRecall(const TRecallWindowContext &context, QWidget *parent)
    : QWidget(parent), FContext(context),
      FManager(std::make_unique<TRecallManager>(*context.Connection, context.Scales.Events))
{
    setObjectName(QLatin1String(WindowName));
    // Closing deletes the window, which also nulls OpenWindow.
    setAttribute(Qt::WA_DeleteOnClose);
    OpenWindow = this;
    const TRecallFilter defaults = zorRecall::DefaultFilter();

    FFromLabel = new QLabel(this);
    FToLabel = new QLabel(this);
    FRegionLabel = new QLabel(this);
    FProducerLabel = new QLabel(this);
    FTypeLabel = new QLabel(this);
    auto dateEdit = [this](const QDate &date, const char *name) {
        auto *edit = new QDateEdit(date, this);
        edit->setObjectName(QLatin1String(name));
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        return edit;
    };
    FFrom = dateEdit(defaults.From, "DateFrom");
    FTo = dateEdit(defaults.To, "DateTo");
    FRegion = new QComboBox(this);
    FRegion->setObjectName(QStringLiteral("ComboRegion"));
    FProducer = new QComboBox(this);
    FProducer->setObjectName(QStringLiteral("ComboProducer"));
    FType = new QComboBox(this);
    FType->setObjectName(QStringLiteral("ComboScaleType"));
    for (QComboBox *c : {FRegion, FProducer, FType})
        c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    FUnplanned = new QCheckBox(this);
    FUnplanned->setObjectName(QStringLiteral("CheckUnplanned"));
    FNever = new QCheckBox(this);
    FNever->setObjectName(QStringLiteral("CheckNever"));

    auto *filters = new QHBoxLayout;
    filters->addWidget(FFromLabel);
    filters->addWidget(FFrom);
    filters->addWidget(FToLabel);
    filters->addWidget(FTo);
    filters->addSpacing(8);
    filters->addWidget(FRegionLabel);
    filters->addWidget(FRegion);
    filters->addWidget(FProducerLabel);
    filters->addWidget(FProducer);
    filters->addWidget(FTypeLabel);
    filters->addWidget(FType);
    filters->addStretch(1);
    auto *checks = new QHBoxLayout;
    checks->addWidget(FUnplanned);
    checks->addWidget(FNever);
    checks->addStretch(1);
    auto *buttons = new QHBoxLayout;
    // The buttons are created without text; Retranslate gives them their captions.
    for (const TButtonSpec &spec : ButtonSpecs) {
        auto *b = new QPushButton(this);
        b->setObjectName(QLatin1String(spec.Name));
        FButtons.append(b);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);

    FModel = new TRecallTreeModel(this);
    FTree = new QTreeView(this);
    FTree->setObjectName(QStringLiteral("TreeRecall"));
    FTree->setModel(FModel);
    FTree->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FTree->setSelectionBehavior(QAbstractItemView::SelectRows);
    FTree->setUniformRowHeights(true);
    FTree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A double click opens a scale or customer window through OpenIndex, so it does not also
    // expand the row.
    FTree->setExpandsOnDoubleClick(false);
    FStatus = new QLabel(this);
    FStatus->setObjectName(QStringLiteral("LabelStatus"));

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addLayout(checks);
    layout->addLayout(buttons);
    layout->addWidget(FTree, 1);
    layout->addWidget(FStatus);

    connect(Button("ButtonRefresh"), &QPushButton::clicked, this, &TFormRecall::Refresh);
    connect(Button("ButtonExpand"), &QPushButton::clicked, FTree, &QTreeView::expandAll);
    connect(Button("ButtonCollapse"), &QPushButton::clicked, FTree, &QTreeView::collapseAll);
    connect(Button("ButtonExport"), &QPushButton::clicked, this, &TFormRecall::ExportList);
    connect(Button("ButtonPrint"), &QPushButton::clicked, this, &TFormRecall::PrintList);
    connect(Button("ButtonPlan"), &QPushButton::clicked, this, &TFormRecall::PlanVerifications);
    connect(Button("ButtonLetters"), &QPushButton::clicked, this, &TFormRecall::WriteLetters);
    connect(Button("ButtonYearPlan"), &QPushButton::clicked, this, &TFormRecall::ShowYearPlan);
    connect(FTree, &QTreeView::doubleClicked, this, &TFormRecall::OpenIndex);
    // Planning needs the event manager.
    Button("ButtonPlan")->setEnabled(FContext.Scales.Events != nullptr);

    // Each start() restarts the countdown, so messages that arrive within RefreshDelayMs of each
    // other end in a single Refresh.
    FRefreshTimer.setSingleShot(true);
    FRefreshTimer.setInterval(RefreshDelayMs);
    connect(&FRefreshTimer, &QTimer::timeout, this, [this] {
        // A refresh asked for while a message is open waits for it.
        Refresh();
    });

    // Retranslate needs the buttons built above. FillCriteria runs before Refresh so that the
    // combos are filled before Filter reads them.
    Retranslate();
    FillCriteria();
    Refresh();
    resize(1100, 560);
}

TFormRecall::~TFormRecall() = default;

TFormRecall *TFormRecall::Instance()
{
    return OpenWindow.data();
}

// Searches the buttons by object name and answers null on no match. Callers dereference the
// answer, so the name must be one from ButtonSpecs.
QPushButton *TFormRecall::Button(const char *name) const
{
    for (QPushButton *b : FButtons)
        if (b->objectName() == QLatin1String(name))
            return b;
    return nullptr;
}

TRecallFilter TFormRecall::Filter() const
{
    TRecallFilter f;
    f.From = FFrom->date();
    f.To = FTo->date();
    // A combo left on "Any" gives 0 for its id.
    f.RegionId = FRegion->currentData().toInt();
    f.ProducerId = FProducer->currentData().toInt();
    f.ScaleTypeId = FType->currentData().toInt();
    f.UnplannedOnly = FUnplanned->isChecked();
    f.NeverVerified = FNever->isChecked();
    // A limited-access user sees his own customers (the server applies it
    // as well, whatever is asked).
    if (FContext.Scales.User.UserType == utLimitedAccess)
        f.UserId = FContext.Scales.User.Id;
    return f;
}

QList<TRecallRow> TFormRecall::SelectedRows() const
{
    return FModel->RowsOf(FTree->selectionModel()->selectedRows());
}

void TFormRecall::FillCriteria()
{
    // On a failed read, the combos keep their earlier entries.
    if (!FManager->ReadCriteria(FCriteria)) {
        ShowErrorMessage(strtxt_LoadFailed);
        return;
    }
    FillCombo(FRegion, FCriteria.Regions);
    FillCombo(FProducer, FCriteria.Producers);
    FillCombo(FType, FCriteria.ScaleTypes);
}

bool TFormRecall::Refresh()
{
    // Stopping the timer keeps a pending delayed refresh from running again right after this one.
    FRefreshTimer.stop();
    const TRecallFilter f = Filter();
    // A range IsValidRange rejects warns and leaves the tree as it was.
    if (!zorRecall::IsValidRange(f.From, f.To)) {
        ShowWarningMessage(strtxtRecall_001);
        return false;
    }
    QList<TRecallRow> rows;
    if (!FManager->ReadRecall(f, rows)) {
        ShowErrorMessage(strtxt_LoadFailed);
        return false;
    }
    FModel->ReplaceAll(rows);
    FTree->expandAll();
    // Columns are sized after expandAll, so child rows count toward the widths.
    for (int c = 0; c < TRecallTreeModel::ColumnCount; ++c)
        FTree->resizeColumnToContents(c);
    int overdue = 0;
    for (const TRecallRow &r : rows)
        overdue += zorRecall::UrgencyOf(r) == TRecallUrgency::Overdue ? 1 : 0;
    // For example, 12 rows in 3 groups with 2 overdue format the status with 12, 3 and 2.
    FStatus->setText(zorFormat(zorTr("TFormRecall.Status"), int(rows.size()), FModel->GroupCount(), overdue));
    return true;
}

void TFormRecall::ExportList()
{
    // The empty check comes before the file dialog, so nothing is asked when there is nothing to
    // export.
    if (FModel->Rows().isEmpty()) {
        ShowWarningMessage(strtxtRecall_002);
        return;
    }
    const QString name = zorFileDialogs::SaveFileAs(this, zorTr("TFormRecall.Export"),
                                                    QDir::home().filePath(zorTr("TFormRecall.ExportName")));
    if (name.isEmpty())
        return;
    TSearchResultModel result;
    result.SetResult(zorSearchKind::Legalisations, zorRecallReports::ExportData(FModel->Rows()));
    QList<int> rows;
    // Every index from 0 to size-1 is listed, so the whole tree is exported, not just the
    // selection.
    for (int r = 0; r < FModel->Rows().size(); ++r)
        rows.append(r);
    QString error;
    switch (zorSearchExport::Save(result, rows, name, &error)) {
    case zorSearchExport::TResult::Ok: return;
    case zorSearchExport::TResult::UnknownFormat: ShowWarningMessage(strtxtRecall_003); return;
    case zorSearchExport::TResult::NothingToSave: ShowWarningMessage(strtxtRecall_002); return;
    case zorSearchExport::TResult::WriteFailed:
        ShowErrorMessage(zorFormat(strtxtRecall_004, zorSearchExport::SavedName(name)), error);
        return;
    }
}

void TFormRecall::PrintList()
{
    TReport report;
    if (!zorRecallReports::PrepareList(FModel->Rows(), report, FContext.ReportFolder)) {
        ShowErrorMessage(strtxtRecall_005);
        return;
    }
    TzorReportPreview::Preview(report, this);
}

void TFormRecall::PlanVerifications()
{
    // Planning needs a selection. The user in the dialog starts as the logged-in user, and each
    // event is placed at 08:00 on the chosen date.
    const QList<TRecallRow> rows = SelectedRows();
    if (rows.isEmpty()) {
        ShowWarningMessage(strtxtRecall_006);
        return;
    }
    QDate date;
    qint32 userId = FContext.Scales.User.Id;
    if (!TFormRecallPlanEvents::Ask(zorTr("TFormRecall.PlanEvents"), FCriteria.Users, date, userId, this))
        return;
    const TRecallPlanResult result =
        FManager->PlanVerifications(rows, QDateTime(date, QTime(8, 0)), userId, FContext.Scales.User.Id);
    // The main window's event tree takes each new event.
    for (qint32 id : result.EventIds)
        zorPostMessage(FContext.Scales.Receiver, WM_RECORD_ADDED, enEvent, id);
    // Counts of created and skipped rows are shown whether or not a failure stopped the run, and
    // the tree is refreshed either way.
    if (!result.Failure.Ok()) {
        ShowErrorMessage(zorFormat(strtxtRecall_007, result.Created, result.Skipped), result.Failure.ErrorText);
    } else {
        ShowInfoMessage(zorFormat(strtxtRecall_008, result.Created, result.Skipped));
    }
    Refresh();
}

void TFormRecall::WriteLetters()
{
    QList<TRecallRow> rows = SelectedRows();
    // With nothing selected, letters go to every row in the tree.
    if (rows.isEmpty())
        rows = FModel->Rows();
    if (rows.isEmpty()) {
        ShowWarningMessage(strtxtRecall_002);
        return;
    }
    QDate date;
    qint32 none = 0;
    // Letters need only a date, so no users are offered and the chosen user is dropped.
    if (!TFormRecallPlanEvents::Ask(zorTr("TFormRecall.Letters"), {}, date, none, this))
        return;
    TReport report;
    int withoutAddress = 0;
    const TFirmSettings firm = zorFirmSettings::Load(FContext.SettingsFile);
    const int letters =
        zorRecallReports::PrepareLetters(*FManager, rows, firm, date, report, &withoutAddress, FContext.ReportFolder);
    // A negative count means the letters could not be prepared. Rows without an address are only
    // warned about, and the preview still shows.
    if (letters < 0) {
        ShowErrorMessage(strtxtRecall_005);
        return;
    }
    if (withoutAddress > 0)
        ShowWarningMessage(zorFormat(strtxtRecall_009, withoutAddress));
    TzorReportPreview::Preview(report, this);
}

void TFormRecall::ShowYearPlan()
{
    QList<TRecallRow> rows;
    // Reads its own rows with PlanFilter applied to the current filter, independently of what the
    // tree holds.
    if (!FManager->ReadRecall(zorRecallPlan::PlanFilter(Filter()), rows)) {
        ShowErrorMessage(strtxt_LoadFailed);
        return;
    }
    TFormRecallYearPlan window(zorRecallPlan::Build(rows, zorClock::Today()), FContext.ReportFolder, this);
    window.exec();
}

void TFormRecall::OpenIndex(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // A scale row opens its scale window. Any other row opens its customer's window when it
    // carries a customer id above 0.
    if (const TRecallRow *row = FModel->RowAt(index)) {
        zorScaleWindows::OpenScaleWindow(row->ScaleId);
        return;
    }
    const qint32 customerId = index.data(TRecallTreeModel::CustomerIdRole).toInt();
    if (customerId > 0)
        zorCustomerWindows::OpenCustomerWindow(customerId);
}

bool TFormRecall::event(QEvent *e)
{
    // Every TZorMessageEvent is consumed here. Only add, change or delete messages for the listed
    // kinds restart the timer.
    if (e->type() == TZorMessageEvent::EventType()) {
        const auto &m = *static_cast<TZorMessageEvent *>(e);
        if (m.Msg == WM_RECORD_ADDED || m.Msg == WM_RECORD_CHANGED || m.Msg == WM_RECORD_DELETED) {
            switch (int(m.WParam)) {
            case enScale:
            case enEvent:
            case enCustomer:
            case enAddress:
            case enContact:
            case enLegalType: FRefreshTimer.start(); break;
            default: break;
            }
        }
        return true;
    }
    return QWidget::event(e);
}

void TFormRecall::changeEvent(QEvent *e)
{
    // Retranslates before passing the event to QWidget.
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(e);
}

void TFormRecall::Retranslate()
{
    setWindowTitle(zorTr("TFormRecall.Title"));
    FFromLabel->setText(zorTr("TFormRecall.From"));
    FToLabel->setText(zorTr("TFormRecall.To"));
    FRegionLabel->setText(zorTr("TFormRecall.ColRegion"));
    FProducerLabel->setText(zorTr("TFormRecall.Producer"));
    FTypeLabel->setText(zorTr("TFormRecall.ColType"));
    FUnplanned->setText(zorTr("TFormRecall.UnplannedOnly"));
    FNever->setText(zorTr("TFormRecall.NeverVerifiedToo"));
    for (const TButtonSpec &spec : ButtonSpecs)
        Button(spec.Name)->setText(zorTr(spec.Key));
    // Item 0 is the "Any" entry from FillCombo, so it is rewritten only in combos that have been
    // filled.
    for (QComboBox *c : {FRegion, FProducer, FType})
        if (c->count() > 0)
            c->setItemText(0, zorTr("TFormRecall.Any"));
    // The view asks the model again for its header texts, which follow the language.
    FModel->headerDataChanged(Qt::Horizontal, 0, TRecallTreeModel::ColumnCount - 1);
}
