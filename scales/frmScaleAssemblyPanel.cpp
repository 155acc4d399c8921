/*
 * Shows one scale's installation in a read-only form under a toolbar with add, edit, delete and
 * print. ShowAssembly is the one place that fills the labels and enables the actions from
 * FScale.Assembly, and it emits Shown each time; Reload reads the installation again before
 * calling it. Add and edit open the modal detail window and reload only when it closes with OK.
 * Delete removes the installation's event through the event manager and posts a record-deleted
 * message for that event to the receiver. Print previews the report that the manager prepares.
 */
#include "frmScaleAssemblyPanel.h"

#include "frmAppMessages.h"
#include "frmScaleAssemblyDetail.h"
#include "modEventManager.h"
#include "modScale.h"
#include "modScaleManager.h"
#include "zorNotify.h"
#include "zorReport.h"
#include "zorReportPreview.h"
#include "zorResources.h"
#include "zorScaleCommands.h"
#include "zorScalePeopleList.h"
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
// The ground is shown as a day only, while the installation also shows hour and minute.
const QString DateFormat = QStringLiteral("yyyy-MM-dd");
const QString DateTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm");
} // namespace

TScaleAssemblyPanel::TScaleAssemblyPanel(TScale &scale, TScaleManager &manager, TEventManager &events,
                                         const TUser &user, QObject *receiver, QWidget *parent)
    : QWidget(parent), FScale(scale), FManager(manager), FEvents(events), FUser(user), FReceiver(receiver)
{
    setObjectName(QStringLiteral("TScaleAssemblyPanel"));

    FBar = zorMakeToolBar(this, QStringLiteral("ToolBarAssembly"));
    // Every action is added to FBar in call order, which fixes the toolbar order.
    auto action = [this](const char *name, QStyle::StandardPixmap icon) { return zorAddToolAction(FBar, name, icon); };
    FActAdd = action("actAssemblyAdd", QStyle::SP_FileIcon);
    FActEdit = action("actAssemblyEdit", QStyle::SP_FileDialogDetailedView);
    FActDelete = action("actAssemblyDelete", QStyle::SP_TrashIcon);
    FBar->addSeparator();
    FActPrint = action("actAssemblyPrint", QStyle::SP_FileDialogContentsView);

    FDetails = new QGroupBox(this);
    FDetails->setObjectName(QStringLiteral("GroupAssembly"));
    // Value labels are bold, can be selected with the mouse, and are children of the group box.
    auto value = [this](const char *name) {
        auto *l = new QLabel(FDetails);
        l->setObjectName(QLatin1String(name));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    FValueDate = value("LabelAssemblyDate");
    FValueGround = value("LabelGroundDate");
    FValueStatus = value("LabelStatus");
    FValueOrder = value("LabelOrderNumber");
    FValueNote = new QPlainTextEdit(FDetails);
    FValueNote->setObjectName(QStringLiteral("MemoNote"));
    FValueNote->setReadOnly(true);
    FValueNote->setMaximumHeight(110);
    FPeople = new TScalePeopleList(FDetails);
    FPeople->setObjectName(QStringLiteral("People"));
    FPeople->SetEditable(false);
    FLabelDate = new QLabel(FDetails);
    FLabelGround = new QLabel(FDetails);
    FLabelStatus = new QLabel(FDetails);
    FLabelOrder = new QLabel(FDetails);
    FLabelNote = new QLabel(FDetails);
    auto *form = new QFormLayout(FDetails);
    form->addRow(FLabelDate, FValueDate);
    form->addRow(FLabelGround, FValueGround);
    form->addRow(FLabelStatus, FValueStatus);
    form->addRow(FLabelOrder, FValueOrder);
    form->addRow(FLabelNote, FValueNote);
    form->addRow(FPeople);

    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(FBar);
    // Stretch 1 gives the details group all the height left below the toolbar.
    l->addWidget(FDetails, 1);

    connect(FActAdd, &QAction::triggered, this, &TScaleAssemblyPanel::AddClick);
    connect(FActEdit, &QAction::triggered, this, &TScaleAssemblyPanel::EditClick);
    connect(FActDelete, &QAction::triggered, this, &TScaleAssemblyPanel::DeleteClick);
    connect(FActPrint, &QAction::triggered, this, &TScaleAssemblyPanel::PrintClick);
    // Texts are set before the first fill; ShowAssembly shows what the scale already holds and
    // does not read.
    Retranslate();
    ShowAssembly();
}

void TScaleAssemblyPanel::Retranslate()
{
    FActAdd->setText(zorTr("TScaleAssemblyPanel.Add"));
    FActEdit->setText(zorTr("TScaleAssemblyPanel.Edit"));
    FActDelete->setText(zorTr("TScaleAssemblyPanel.Delete"));
    FActPrint->setText(zorTr("TScaleAssemblyPanel.Print"));
    FDetails->setTitle(zorTr("TScaleAssemblyPanel.Group"));
    FLabelDate->setText(zorTr("TScaleAssemblyPanel.Date"));
    FLabelGround->setText(zorTr("TScaleAssemblyPanel.GroundDate"));
    FLabelStatus->setText(zorTr("TScaleAssemblyPanel.Status"));
    FLabelOrder->setText(zorTr("TScaleAssemblyPanel.OrderNumber"));
    FLabelNote->setText(zorTr("TScaleAssemblyPanel.Note"));
}

void TScaleAssemblyPanel::changeEvent(QEvent *e)
{
    // Action texts and labels are reset whenever the application language changes.
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(e);
}

bool TScaleAssemblyPanel::Reload()
{
    // On a failed read the stale installation is dropped, so the tab shows empty with only add
    // enabled, and the error appears after the tab is redrawn.
    const bool read = FScale.LoadAssembly();
    if (!read)
        FScale.Assembly.reset();
    ShowAssembly();
    if (!read)
        ShowErrorMessage(strtxt_ConnectionLost);
    return read;
}

void TScaleAssemblyPanel::ShowAssembly()
{
    const auto &a = FScale.Assembly;
    const bool has = a.has_value();
    // Add is enabled exactly when edit, delete and print are not: a scale with an installation
    // offers only those three.
    FActAdd->setEnabled(!has);
    FActEdit->setEnabled(has);
    FActDelete->setEnabled(has);
    FActPrint->setEnabled(has);
    FValueDate->setText(has ? a->AssemblyDate.toString(DateTimeFormat) : QString());
    FValueGround->setText(has ? a->GroundDate.toString(DateFormat) : QString());
    FValueStatus->setText(has ? a->StatusName : QString());
    FValueOrder->setText(has ? a->OrderNumber : QString());
    FValueNote->setPlainText(has ? a->Note : QString());
    // With no installation the people list is given an empty list, which clears it.
    FPeople->SetUsers(has ? a->Users : QList<TUser>());
    Q_EMIT Shown();
}

void TScaleAssemblyPanel::AddClick()
{
    // A scale has one installation at most.
    if (FScale.Assembly)
        return;
    // false: the detail window starts as a new installation, not from the loaded one.
    if (TFormScaleAssemblyDetail::ShowModal(FScale, FEvents, FUser, FReceiver, false, this))
        Reload();
}

void TScaleAssemblyPanel::EditClick()
{
    if (!FScale.Assembly)
        return;
    if (TFormScaleAssemblyDetail::ShowModal(FScale, FEvents, FUser, FReceiver, true, this))
        Reload();
}

void TScaleAssemblyPanel::DeleteClick()
{
    if (!FScale.Assembly)
        return;
    // Whether the user may change the record depends on the user's type and id and on the
    // installation's author.
    if (!zorScaleCommands::MayChangeRecord(FUser.UserType, FUser.Id, FScale.Assembly->AuthorId)) {
        ShowWarningMessage(strtxtEventDelete_005);
        return;
    }
    // The event id is kept before anything else because Reload below replaces FScale.Assembly, and
    // the message still has to name the deleted event.
    const qint32 eventId = FScale.Assembly->EventId;
    if (!AskConfirmation(strtxtScaleDetail_085))
        return;
    // The installation goes with its event.
    if (!FEvents.DeleteEvent(eventId)) {
        ShowErrorMessage(strtxtScaleDetail_086);
        return;
    }
    Reload();
    zorPostMessage(FReceiver, WM_RECORD_DELETED, enEvent, eventId);
}

void TScaleAssemblyPanel::PrintClick()
{
    if (!FScale.Assembly)
        return;
    // A missing template prints nothing and says nothing.
    if (TReport::TemplateFile(TScaleManager::AssemblyReportTemplate, FManager.ReportFolder).isEmpty())
        return;
    TReport report;
    // A report that cannot be prepared is reported as a lost connection.
    if (!FManager.PrepareAssemblyReport(FScale.Assembly->Id, report)) {
        ShowErrorMessage(strtxt_ConnectionLost);
        return;
    }
    TzorReportPreview::Preview(report, this);
}
