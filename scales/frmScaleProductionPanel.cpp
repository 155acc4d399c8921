/*
 * Shows a scale's one production order, read-only, in a group of bold labels below a toolbar with
 * add, edit, delete and print. The data comes from FScale.Production, and whether it holds a value
 * decides which actions are enabled. Add and edit open the modal detail window and read the order
 * again only when it closes with OK. Delete checks the user's rights and asks for confirmation
 * first. Print fills a report and previews it. Each refresh of the display emits Shown.
 */
#include "frmScaleProductionPanel.h"

#include "frmAppMessages.h"
#include "frmScaleProductionDetail.h"
#include "modScale.h"
#include "modScaleManager.h"
#include "zorReport.h"
#include "zorReportPreview.h"
#include "zorResources.h"
#include "zorScaleCommands.h"
#include "zorToolBar.h"

#include <QAction>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// Dates are shown without a time of day, in the same format as the detail window's date fields.
const QString DateFormat = QStringLiteral("yyyy-MM-dd");
} // namespace

TScaleProductionPanel::TScaleProductionPanel(TScale &scale, TScaleManager &manager, const TUser &user,
                                             QObject *receiver, QWidget *parent)
    : QWidget(parent), FScale(scale), FManager(manager), FUser(user), FReceiver(receiver)
{
    setObjectName(QStringLiteral("TScaleProductionPanel"));

    FBar = zorMakeToolBar(this, QStringLiteral("ToolBarProduction"));
    // Each action gets its object name and a standard icon here; its text is set later by
    // Retranslate().
    auto action = [this](const char *name, QStyle::StandardPixmap icon) { return zorAddToolAction(FBar, name, icon); };
    FActAdd = action("actProductionAdd", QStyle::SP_FileIcon);
    FActEdit = action("actProductionEdit", QStyle::SP_FileDialogDetailedView);
    FActDelete = action("actProductionDelete", QStyle::SP_TrashIcon);
    FBar->addSeparator();
    FActPrint = action("actProductionPrint", QStyle::SP_FileDialogContentsView);

    FDetails = new QGroupBox(this);
    FDetails->setObjectName(QStringLiteral("GroupProduction"));
    // Value labels are bold and can be selected with the mouse so a value can be copied. The note
    // goes into a read-only text box that can scroll.
    auto value = [this](const char *name) {
        auto *l = new QLabel(FDetails);
        l->setObjectName(QLatin1String(name));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    FValueOrder = value("LabelOrderNumber");
    FValueStart = value("LabelDateStart");
    FValueEnd = value("LabelDateEnd");
    FValueColour = value("LabelColour");
    FValueNote = new QPlainTextEdit(FDetails);
    FValueNote->setObjectName(QStringLiteral("MemoNote"));
    FValueNote->setReadOnly(true);
    FLabelOrder = new QLabel(FDetails);
    FLabelStart = new QLabel(FDetails);
    FLabelEnd = new QLabel(FDetails);
    FLabelColour = new QLabel(FDetails);
    FLabelNote = new QLabel(FDetails);
    auto *form = new QFormLayout(FDetails);
    form->addRow(FLabelOrder, FValueOrder);
    form->addRow(FLabelStart, FValueStart);
    form->addRow(FLabelEnd, FValueEnd);
    form->addRow(FLabelColour, FValueColour);
    form->addRow(FLabelNote, FValueNote);

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(FBar);
    l->addWidget(FDetails, 1);

    connect(FActAdd, &QAction::triggered, this, &TScaleProductionPanel::AddClick);
    connect(FActEdit, &QAction::triggered, this, &TScaleProductionPanel::EditClick);
    connect(FActDelete, &QAction::triggered, this, &TScaleProductionPanel::DeleteClick);
    connect(FActPrint, &QAction::triggered, this, &TScaleProductionPanel::PrintClick);
    // The panel first shows whatever FScale.Production already holds; it reads nothing from
    // storage until Reload().
    Retranslate();
    ShowProduction();
}

void TScaleProductionPanel::Retranslate()
{
    FActAdd->setText(zorTr("TScaleProductionPanel.Add"));
    FActEdit->setText(zorTr("TScaleProductionPanel.Edit"));
    FActDelete->setText(zorTr("TScaleProductionPanel.Delete"));
    FActPrint->setText(zorTr("TScaleProductionPanel.Print"));
    FDetails->setTitle(zorTr("TScaleProductionPanel.Group"));
    FLabelOrder->setText(zorTr("TScaleProductionPanel.OrderNumber"));
    FLabelStart->setText(zorTr("TScaleProductionPanel.DateStart"));
    FLabelEnd->setText(zorTr("TScaleProductionPanel.DateEnd"));
    FLabelColour->setText(zorTr("TScaleProductionPanel.Colour"));
    FLabelNote->setText(zorTr("TScaleProductionPanel.Note"));
}

void TScaleProductionPanel::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(e);
}

bool TScaleProductionPanel::Reload()
{
    // If the read fails, the order is cleared, so the panel shows nothing and only Add is enabled
    // instead of stale values. The error comes after the display is refreshed.
    const bool read = FScale.LoadProduction();
    if (!read)
        FScale.Production.reset();
    ShowProduction();
    if (!read)
        ShowErrorMessage(strtxt_ConnectionLost);
    return read;
}

void TScaleProductionPanel::ShowProduction()
{
    const auto &p = FScale.Production;
    const bool has = p.has_value();
    // Add is enabled only when there is no order and the other three only when there is one,
    // matching the checks in the click handlers.
    FActAdd->setEnabled(!has);
    FActEdit->setEnabled(has);
    FActDelete->setEnabled(has);
    FActPrint->setEnabled(has);
    FValueOrder->setText(has ? p->OrderNumber : QString());
    FValueStart->setText(has ? p->DateStart.toString(DateFormat) : QString());
    FValueEnd->setText(has ? p->DateEnd.toString(DateFormat) : QString());
    FValueColour->setText(has ? p->ColourName : QString());
    FValueNote->setPlainText(has ? p->Note : QString());
    Q_EMIT Shown();
}

void TScaleProductionPanel::AddClick()
{
    // A scale has one production order at most.
    if (FScale.Production)
        return;
    // false asks for a new order. Cancel, or a detail window that is already open, returns false,
    // and nothing is read again.
    if (TFormScaleProductionDetail::ShowModal(FScale, FManager, FUser, FReceiver, false, this))
        Reload();
}

void TScaleProductionPanel::EditClick()
{
    if (!FScale.Production)
        return;
    if (TFormScaleProductionDetail::ShowModal(FScale, FManager, FUser, FReceiver, true, this))
        Reload();
}

void TScaleProductionPanel::DeleteClick()
{
    if (!FScale.Production)
        return;
    // The user's type and id and the order's author are checked by MayChangeRecord. If it refuses,
    // there is a warning and no confirmation is asked.
    if (!zorScaleCommands::MayChangeRecord(FUser.UserType, FUser.Id, FScale.Production->AuthorId)) {
        ShowWarningMessage(strtxtEventDelete_007);
        return;
    }
    if (!AskConfirmation(strtxtScaleDetail_109))
        return;
    // When the delete fails, the order shown stays as it was.
    if (!FScale.DeleteProduction()) {
        ShowErrorMessage(strtxtScaleDetail_110);
        return;
    }
    Reload();
}

void TScaleProductionPanel::PrintClick()
{
    if (!FScale.Production)
        return;
    // A missing template prints nothing and says nothing.
    if (TReport::TemplateFile(TScaleManager::ProductionReportTemplate, FManager.ReportFolder).isEmpty())
        return;
    // The report is filled for the order's id. A failure is reported as a lost connection and
    // nothing is previewed.
    TReport report;
    if (!FManager.PrepareProductionReport(FScale.Production->Id, report)) {
        ShowErrorMessage(strtxt_ConnectionLost);
        return;
    }
    TzorReportPreview::Preview(report, this);
}
