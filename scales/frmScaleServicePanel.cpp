/*
 * Shows the service visits of one scale in a tab: a column of record buttons, one per visit,
 * beside a details box for the selected visit. FSelectedId is the only selection state. Every
 * change goes through SelectService, which drops unknown ids, updates the buttons and details
 * through ShowSelected, and emits SelectionChanged. Add and edit open the modal service detail
 * window and read the visits again on OK. Delete removes the visit's event and posts the deletion
 * to the receiver. Print previews the service report.
 */
#include "frmScaleServicePanel.h"

#include "frmAppMessages.h"
#include "frmScaleServiceDetail.h"
#include "modEventManager.h"
#include "modScale.h"
#include "modScaleManager.h"
#include "zorNotify.h"
#include "zorReport.h"
#include "zorReportPreview.h"
#include "zorResources.h"
#include "zorScaleCommands.h"
#include "zorScalePeopleList.h"
#include "zorScaleRecordButtons.h"
#include "zorToolBar.h"

#include <QAction>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// The button captions, the date label and the delete prompt all use this format, so they show the
// date in the same way.
const QString DateTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm");

} // namespace

TScaleServicePanel::TScaleServicePanel(TScale &scale, TScaleManager &manager, TEventManager &events, const TUser &user,
                                       QObject *receiver, QWidget *parent)
    : QWidget(parent), FScale(scale), FManager(manager), FEvents(events), FUser(user), FReceiver(receiver)
{
    setObjectName(QStringLiteral("TScaleServicePanel"));

    FBar = zorMakeToolBar(this, QStringLiteral("ToolBarService"));
    // Each action gets its object name and a standard style icon. Its text is set later by
    // Retranslate.
    auto action = [this](const char *name, QStyle::StandardPixmap icon) { return zorAddToolAction(FBar, name, icon); };
    FActAdd = action("actServiceAdd", QStyle::SP_FileIcon);
    FActEdit = action("actServiceEdit", QStyle::SP_FileDialogDetailedView);
    FActDelete = action("actServiceDelete", QStyle::SP_TrashIcon);
    FBar->addSeparator();
    FActPrint = action("actServicePrint", QStyle::SP_FileDialogContentsView);

    FScroll = new TScaleRecordButtons(QStringLiteral("ServiceButtons"), QStringLiteral("BtnService"), 180, this);
    // A button click selects its visit through SelectService, the same path as every other
    // selection.
    connect(FScroll, &TScaleRecordButtons::Clicked, this, [this](qint32 id) { SelectService(id); });

    FDetails = new QGroupBox(this);
    FDetails->setObjectName(QStringLiteral("GroupService"));
    // Value labels are bold and can be selected with the mouse so their text can be copied. They
    // are children of the group box, which hides them all at once.
    auto value = [this](const char *name) {
        auto *l = new QLabel(FDetails);
        l->setObjectName(QLatin1String(name));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    FValueType = value("LabelServiceType");
    FValueStatus = value("LabelStatus");
    FValueDate = value("LabelDate");
    FValueOrder = value("LabelOrderNumber");
    FValueNote = new QPlainTextEdit(FDetails);
    FValueNote->setObjectName(QStringLiteral("MemoNote"));
    FValueNote->setReadOnly(true);
    FValueNote->setMaximumHeight(110);
    FPeople = new TScalePeopleList(FDetails);
    FPeople->setObjectName(QStringLiteral("People"));
    FPeople->SetEditable(false);
    FLabelType = new QLabel(FDetails);
    FLabelStatus = new QLabel(FDetails);
    FLabelDate = new QLabel(FDetails);
    FLabelOrder = new QLabel(FDetails);
    FLabelNote = new QLabel(FDetails);
    auto *form = new QFormLayout(FDetails);
    form->addRow(FLabelType, FValueType);
    form->addRow(FLabelStatus, FValueStatus);
    form->addRow(FLabelDate, FValueDate);
    form->addRow(FLabelOrder, FValueOrder);
    form->addRow(FLabelNote, FValueNote);
    form->addRow(FPeople);

    auto *body = new QHBoxLayout;
    // Without a selection the column stays on the left.
    body->addWidget(FScroll, 0, Qt::AlignLeft);
    body->addWidget(FDetails, 1);
    auto *l = new QVBoxLayout(this);
    l->setContentsMargins(4, 4, 4, 4);
    l->addWidget(FBar);
    l->addLayout(body, 1);

    connect(FActAdd, &QAction::triggered, this, &TScaleServicePanel::AddClick);
    connect(FActEdit, &QAction::triggered, this, &TScaleServicePanel::EditClick);
    connect(FActDelete, &QAction::triggered, this, &TScaleServicePanel::DeleteClick);
    connect(FActPrint, &QAction::triggered, this, &TScaleServicePanel::PrintClick);
    // Texts are set before the first display. ShowServices(0) shows what the scale already holds
    // without reading and selects nothing, so the details start hidden.
    Retranslate();
    ShowServices(0);
}

void TScaleServicePanel::Retranslate()
{
    FActAdd->setText(zorTr("TScaleServicePanel.Add"));
    FActEdit->setText(zorTr("TScaleServicePanel.Edit"));
    FActDelete->setText(zorTr("TScaleServicePanel.Delete"));
    FActPrint->setText(zorTr("TScaleServicePanel.Print"));
    FDetails->setTitle(zorTr("TScaleServicePanel.Group"));
    FLabelType->setText(zorTr("TScaleServicePanel.ServiceType"));
    FLabelStatus->setText(zorTr("TScaleServicePanel.Status"));
    FLabelDate->setText(zorTr("TScaleServicePanel.Date"));
    FLabelOrder->setText(zorTr("TScaleServicePanel.OrderNumber"));
    FLabelNote->setText(zorTr("TScaleServicePanel.Note"));
}

void TScaleServicePanel::changeEvent(QEvent *e)
{
    // Captions are rebuilt when the application language changes, and the event is then passed on
    // to QWidget.
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(e);
}

bool TScaleServicePanel::Reload(qint32 serviceIdToSelect)
{
    // The list is shown even after a failed read, with whatever the scale holds. Only after that
    // is the error message shown.
    const bool read = FScale.LoadServices();
    ShowServices(serviceIdToSelect);
    if (!read)
        ShowErrorMessage(strtxt_ConnectionLost);
    return read;
}

void TScaleServicePanel::ShowServices(qint32 serviceIdToSelect)
{
    QList<TScaleRecordButtons::TEntry> records;
    // Each entry holds the visit's id, its formatted date and its type name. The buttons follow
    // the order of the scale's list.
    for (const TScaleService &service : FScale.Services)
        records.append({service.Id, service.ServiceDate.toString(DateTimeFormat), service.ServiceTypeName});
    FScroll->SetRecords(records);
    // Selecting again means an id that vanished in a reload falls back to no selection.
    SelectService(serviceIdToSelect);
}

const TScaleService *TScaleServicePanel::SelectedService() const
{
    const int i = SelectedIndex();
    // The result points into the scale's list, so it stays valid only until that list is loaded
    // again.
    return i >= 0 ? &FScale.Services[i] : nullptr;
}

int TScaleServicePanel::SelectedIndex() const
{
    for (int i = 0; i < FScale.Services.size(); ++i) {
        // A FSelectedId of 0 never matches, so having no selection always gives -1.
        if (FSelectedId > 0 && FScale.Services[i].Id == FSelectedId)
            return i;
    }
    return -1;
}

bool TScaleServicePanel::SelectService(qint32 serviceId)
{
    // For example, selecting 12 when no visit has id 12 resets FSelectedId to 0, hides the details
    // and still emits SelectionChanged.
    FSelectedId = serviceId;
    if (!SelectedService())
        FSelectedId = 0;
    ShowSelected();
    Q_EMIT SelectionChanged();
    return FSelectedId > 0;
}

bool TScaleServicePanel::SelectServiceOfEvent(qint32 eventId)
{
    // The event's visit id goes through the usual check, so an event that matches no loaded visit
    // ends with nothing selected.
    return SelectService(FScale.ServiceIdOfEvent(eventId));
}

void TScaleServicePanel::ShowSelected()
{
    // The buttons get the id first so the tint follows it. Edit, delete and print are enabled only
    // while a visit is shown; add is left as it is.
    FScroll->ShowSelected(FSelectedId);
    const TScaleService *service = SelectedService();
    const bool shown = service != nullptr;
    FDetails->setVisible(shown);
    FActEdit->setEnabled(shown);
    FActDelete->setEnabled(shown);
    FActPrint->setEnabled(shown);
    if (!service) {
        // The people list is cleared while the details are hidden, so no names from the earlier
        // selection remain.
        FPeople->SetUsers({});
        return;
    }
    FValueType->setText(service->ServiceTypeName);
    FValueStatus->setText(service->StatusName);
    FValueDate->setText(service->ServiceDate.toString(DateTimeFormat));
    FValueOrder->setText(service->OrderNumber);
    FValueNote->setPlainText(service->Note);
    FPeople->SetUsers(service->Users);
}

void TScaleServicePanel::AddClick()
{
    // Id 0 opens a new visit. On OK the visits are read again and the scale's LastServiceId is
    // selected.
    if (TFormScaleServiceDetail::ShowModal(FScale, FManager, FEvents, FUser, FReceiver, 0, this))
        Reload(FScale.LastServiceId);
}

void TScaleServicePanel::EditClick()
{
    // The id is read once, before the modal window runs, and is passed to Reload so the edited
    // visit stays selected.
    const qint32 id = FSelectedId;
    if (id <= 0)
        return;
    // The detail window tells the main window; this tab shows the change at once.
    if (TFormScaleServiceDetail::ShowModal(FScale, FManager, FEvents, FUser, FReceiver, id, this))
        Reload(id);
}

void TScaleServicePanel::DeleteClick()
{
    const TScaleService *service = SelectedService();
    if (!service)
        return;
    // Deleting is allowed only when the user's type, id and the visit's author permit it. Anyone
    // else gets a warning and nothing changes.
    if (!zorScaleCommands::MayChangeRecord(FUser.UserType, FUser.Id, service->AuthorId)) {
        ShowWarningMessage(strtxtEventDelete_006);
        return;
    }
    // The event id is copied before the question, because service points into the scale's list.
    const qint32 eventId = service->EventId;
    if (!AskConfirmation(zorFormat(strtxtScaleDetail_097, service->ServiceDate.toString(DateTimeFormat))))
        return;
    // The visit goes with its event.
    if (!FEvents.DeleteEvent(eventId)) {
        ShowErrorMessage(strtxtScaleDetail_098);
        return;
    }
    // The receiver is told that an event with this id was deleted. The tab then reads the visits
    // again with nothing selected.
    zorPostMessage(FReceiver, WM_RECORD_DELETED, enEvent, eventId);
    Reload(0);
}

void TScaleServicePanel::PrintClick()
{
    // Without a selected visit there is nothing to print.
    const qint32 id = FSelectedId;
    if (id <= 0)
        return;
    // A missing template prints nothing and says nothing.
    if (TReport::TemplateFile(TScaleManager::ServiceReportTemplate, FManager.ReportFolder).isEmpty())
        return;
    // The report is filled for the selected id. A failure is shown as a lost connection, and
    // nothing is previewed.
    TReport report;
    if (!FManager.PrepareServiceReport(id, report)) {
        ShowErrorMessage(strtxt_ConnectionLost);
        return;
    }
    TzorReportPreview::Preview(report, this);
}

const QList<QPushButton *> &TScaleServicePanel::Buttons() const
{
    // The record buttons in the order of the scale's visits as of the last ShowServices.
    return FScroll->Buttons();
}
