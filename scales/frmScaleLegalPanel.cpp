/*
 * Shows the legal verifications of one TScale and lets the user add, edit, delete and print them.
 * Reload reads the scale's list through LoadLegalisations, ShowLegalisations turns it into one
 * record button per verification, and SelectLegal stores the chosen id in FSelectedId.
 * ShowSelected then tints the button, fills the details group and enables the commands.
 * FSelectedId is the only selection state; it falls back to 0 whenever no verification in
 * FScale.Legalisations carries it. Every command that changes data ends in Reload, so the buttons
 * and details always show the list as read afterwards.
 */
#include "frmScaleLegalPanel.h"

#include "frmAppMessages.h"
#include "frmScaleLegalDetail.h"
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
// Verification starts are shown as plain dates; DateTimeFormat adds hours and minutes and is used
// for stop dates.
const QString DateFormat = QStringLiteral("yyyy-MM-dd");
const QString DateTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm");

} // namespace

// Builds the toolbar, the button column and the details form, then wires the actions. It ends with
// ShowLegalisations(0), so a new panel starts with nothing selected, the details hidden and edit,
// delete and print disabled.
TScaleLegalPanel::TScaleLegalPanel(TScale &scale, TScaleManager &manager, TEventManager &events, const TUser &user,
                                   QObject *receiver, QWidget *parent)
    : QWidget(parent), FScale(scale), FManager(manager), FEvents(events), FUser(user), FReceiver(receiver)
{
    setObjectName(QStringLiteral("TScaleLegalPanel"));

    FBar = zorMakeToolBar(this, QStringLiteral("ToolBarLegal"));
    auto action = [this](const char *name, QStyle::StandardPixmap icon) { return zorAddToolAction(FBar, name, icon); };
    FActAdd = action("actLegalAdd", QStyle::SP_FileIcon);
    FActEdit = action("actLegalEdit", QStyle::SP_FileDialogDetailedView);
    FActDelete = action("actLegalDelete", QStyle::SP_TrashIcon);
    FBar->addSeparator();
    FActPrint = action("actLegalPrint", QStyle::SP_FileDialogContentsView);

    FScroll = new TScaleRecordButtons(QStringLiteral("LegalButtons"), QStringLiteral("BtnLegal"), 220, this);
    // A click on a record button only changes the selection; nothing is read again.
    connect(FScroll, &TScaleRecordButtons::Clicked, this, [this](qint32 id) { SelectLegal(id); });

    FDetails = new QGroupBox(this);
    FDetails->setObjectName(QStringLiteral("GroupLegal"));
    // Makes the bold value labels of the details form; the mouse can select their text so it can
    // be copied.
    auto value = [this](const char *name) {
        auto *l = new QLabel(FDetails);
        l->setObjectName(QLatin1String(name));
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    FValueType = value("LabelLegalType");
    FValueStatus = value("LabelStatus");
    FValueStart = value("LabelDateStart");
    FValueStop = value("LabelDateStop");
    FValueOrder = value("LabelOrderNumber");
    // The note is read-only and its height is capped, so a long note scrolls inside the form.
    FValueNote = new QPlainTextEdit(FDetails);
    FValueNote->setObjectName(QStringLiteral("MemoNote"));
    FValueNote->setReadOnly(true);
    FValueNote->setMaximumHeight(110);
    FPeople = new TScalePeopleList(FDetails);
    FPeople->setObjectName(QStringLiteral("People"));
    // People are shown only; they cannot be changed from this panel.
    FPeople->SetEditable(false);
    FLabelType = new QLabel(FDetails);
    FLabelStatus = new QLabel(FDetails);
    FLabelStart = new QLabel(FDetails);
    FLabelStop = new QLabel(FDetails);
    FLabelOrder = new QLabel(FDetails);
    FLabelNote = new QLabel(FDetails);
    auto *form = new QFormLayout(FDetails);
    form->addRow(FLabelType, FValueType);
    form->addRow(FLabelStatus, FValueStatus);
    form->addRow(FLabelStart, FValueStart);
    form->addRow(FLabelStop, FValueStop);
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

    connect(FActAdd, &QAction::triggered, this, &TScaleLegalPanel::AddClick);
    connect(FActEdit, &QAction::triggered, this, &TScaleLegalPanel::EditClick);
    connect(FActDelete, &QAction::triggered, this, &TScaleLegalPanel::DeleteClick);
    connect(FActPrint, &QAction::triggered, this, &TScaleLegalPanel::PrintClick);
    // Texts are set before the first show, and again on every language change through changeEvent.
    Retranslate();
    ShowLegalisations(0);
}

void TScaleLegalPanel::Retranslate()
{
    FActAdd->setText(zorTr("TScaleLegalPanel.Add"));
    FActEdit->setText(zorTr("TScaleLegalPanel.Edit"));
    FActDelete->setText(zorTr("TScaleLegalPanel.Delete"));
    FActPrint->setText(zorTr("TScaleLegalPanel.Print"));
    FDetails->setTitle(zorTr("TScaleLegalPanel.Group"));
    FLabelType->setText(zorTr("TScaleLegalPanel.LegalType"));
    FLabelStatus->setText(zorTr("TScaleLegalPanel.Status"));
    FLabelStart->setText(zorTr("TScaleLegalPanel.DateStart"));
    FLabelStop->setText(zorTr("TScaleLegalPanel.DateStop"));
    FLabelOrder->setText(zorTr("TScaleLegalPanel.OrderNumber"));
    FLabelNote->setText(zorTr("TScaleLegalPanel.Note"));
}

void TScaleLegalPanel::changeEvent(QEvent *e)
{
    // On a language change the texts are set again before the base class handles the event.
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(e);
}

bool TScaleLegalPanel::Reload(qint32 legalIdToSelect)
{
    // Shows whatever the scale now holds even when the read failed, and only then reports the lost
    // connection.
    const bool read = FScale.LoadLegalisations();
    ShowLegalisations(legalIdToSelect);
    if (!read)
        ShowErrorMessage(strtxt_ConnectionLost);
    return read;
}

void TScaleLegalPanel::ShowLegalisations(qint32 legalIdToSelect)
{
    QList<TScaleRecordButtons::TEntry> records;
    // Each button carries the id, the legal type name and "start - stop", with the start as a date
    // and the stop as a date and time. The list is rebuilt from scratch, so the selection is
    // applied again afterwards.
    for (const TScaleLegalisation &legal : FScale.Legalisations)
        records.append(
            {legal.Id, legal.LegalTypeName,
             legal.DateStart.toString(DateFormat) + QStringLiteral(" - ") + legal.DateStop.toString(DateTimeFormat)});
    FScroll->SetRecords(records);
    SelectLegal(legalIdToSelect);
}

// Looks the selected id up in the scale's current list, so a verification removed by a reload is
// no longer found. Id 0 matches nothing.
const TScaleLegalisation *TScaleLegalPanel::SelectedLegal() const
{
    for (const TScaleLegalisation &legal : FScale.Legalisations) {
        if (FSelectedId > 0 && legal.Id == FSelectedId)
            return &legal;
    }
    return nullptr;
}

// Stores the id first and keeps it only if SelectedLegal finds it. For example, SelectLegal(7)
// when no verification has id 7 leaves FSelectedId at 0, hides the details and returns false.
bool TScaleLegalPanel::SelectLegal(qint32 legalId)
{
    FSelectedId = legalId;
    if (!SelectedLegal())
        FSelectedId = 0;
    ShowSelected();
    return FSelectedId > 0;
}

bool TScaleLegalPanel::OpenRecord(qint32 kind, qint32 id)
{
    // The event id is turned into a verification id by the scale. Any kind other than the two
    // handled leaves the selection as it was and returns false.
    if (kind == zorOpenRecord::LegalByEvent)
        return SelectLegal(FScale.LegalIdOfEvent(id));
    if (kind == zorOpenRecord::LegalById)
        return SelectLegal(id);
    return false;
}

void TScaleLegalPanel::ShowSelected()
{
    // The tint follows FSelectedId even when it is 0, which clears it from every button.
    FScroll->ShowSelected(FSelectedId);
    const TScaleLegalisation *legal = SelectedLegal();
    const bool shown = legal != nullptr;
    FDetails->setVisible(shown);
    FActEdit->setEnabled(shown);
    FActDelete->setEnabled(shown);
    FActPrint->setEnabled(shown);
    // With nothing selected the people list is emptied, so a later selection never briefly shows
    // old people.
    if (!legal) {
        FPeople->SetUsers({});
        return;
    }
    FValueType->setText(legal->LegalTypeName);
    FValueStatus->setText(legal->StatusName);
    FValueStart->setText(legal->DateStart.toString(DateFormat));
    FValueStop->setText(legal->DateStop.toString(DateTimeFormat));
    FValueOrder->setText(legal->OrderNumber);
    FValueNote->setPlainText(legal->Note);
    FPeople->SetUsers(legal->Users);
}

void TScaleLegalPanel::AddClick()
{
    // Id 0 opens the detail window for a new verification. After a save, the list is read again
    // with the scale's LastLegalId selected.
    if (TFormScaleLegalDetail::ShowModal(FScale, FManager, FEvents, FUser, FReceiver, 0, this))
        Reload(FScale.LastLegalId);
}

void TScaleLegalPanel::EditClick()
{
    // The id is copied before the modal window runs, and the same verification is selected again
    // after the reload.
    const qint32 id = FSelectedId;
    if (id <= 0)
        return;
    // The detail window tells the main window; this tab shows the change at once.
    if (TFormScaleLegalDetail::ShowModal(FScale, FManager, FEvents, FUser, FReceiver, id, this))
        Reload(id);
}

void TScaleLegalPanel::DeleteClick()
{
    // Only the author, or a user type MayChangeRecord accepts, may delete. Anyone else gets a
    // warning and nothing changes.
    const TScaleLegalisation *legal = SelectedLegal();
    if (!legal)
        return;
    if (!zorScaleCommands::MayChangeRecord(FUser.UserType, FUser.Id, legal->AuthorId)) {
        ShowWarningMessage(strtxtEventDelete_004);
        return;
    }
    // The id and event id are taken out before the scale's list is changed by the deletion.
    const qint32 id = legal->Id;
    const qint32 eventId = legal->EventId;
    if (!AskConfirmation(zorFormat(strtxtScaleDetail_001, legal->LegalTypeName)))
        return;
    if (!FScale.DeleteLegalisation(id)) {
        ShowErrorMessage(strtxtScaleDetail_002);
        return;
    }
    // The main window is told about the deleted verification through its event id, then the list
    // is read again with nothing selected.
    zorPostMessage(FReceiver, WM_RECORD_DELETED, enEvent, eventId);
    Reload(0);
}

void TScaleLegalPanel::PrintClick()
{
    const qint32 id = FSelectedId;
    if (id <= 0)
        return;
    // A missing template prints nothing and says nothing.
    if (TReport::TemplateFile(TScaleManager::LegalReportTemplate, FManager.ReportFolder).isEmpty())
        return;
    // PrepareLegalReport fills the report for that verification. A failure is reported as a lost
    // connection and no preview opens.
    TReport report;
    if (!FManager.PrepareLegalReport(id, report)) {
        ShowErrorMessage(strtxt_ConnectionLost);
        return;
    }
    TzorReportPreview::Preview(report, this);
}

const QList<QPushButton *> &TScaleLegalPanel::Buttons() const
{
    // The buttons belong to the record button column and change each time ShowLegalisations runs.
    return FScroll->Buttons();
}
