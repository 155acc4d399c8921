/*
 * Lets the user tick which visible result columns go into the search print. The constructor
 * registers the window for Instance(), clears the result's print marks and lists each visible
 * column ticked, keeping its source column index under ColumnRole. Confirm turns the ticks back
 * into print marks and calls the print callback. Retranslate sets every text at construction and
 * again on each language change.
 */
#include "frmSearchGlobalPrint.h"

#include "frmAppMessages.h"
#include "modSearchManager.h"
#include "zorResources.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A function-local static, so it exists on first use; QPointer turns to null by itself once the
// window is destroyed.
QPointer<TFormSearchGlobalPrint> &OpenWindow()
{
    static QPointer<TFormSearchGlobalPrint> window;
    return window;
}

constexpr int ColumnRole = Qt::UserRole + 1;

} // namespace

TFormSearchGlobalPrint *TFormSearchGlobalPrint::Instance()
{
    return OpenWindow();
}

TFormSearchGlobalPrint::TFormSearchGlobalPrint(TSearchManager &manager, std::function<bool()> print, QWidget *parent)
    : QDialog(parent), FManager(manager), FPrint(std::move(print))
{
    // Instance() returns this window from here until it is destroyed or a newer one registers.
    OpenWindow() = this;
    setObjectName(QStringLiteral("TFormSearchGlobalPrint"));
    setModal(true);
    resize(360, 420);

    FTitle = new QLabel(this);
    QFont f = FTitle->font();
    f.setBold(true);
    FTitle->setFont(f);
    FListLabel = new QLabel(this);
    FList = new QTreeWidget(this);
    FList->setObjectName(QStringLiteral("ListColumns"));
    FList->setColumnCount(1);
    FList->setRootIsDecorated(false);
    FList->header()->setStretchLastSection(true);
    FListLabel->setBuddy(FList);

    TSearchResultModel *result = FManager.Result();
    // Marks are cleared on opening; Confirm sets them again from the ticks.
    result->ClearPrintMarks();
    for (int c : result->VisibleColumns()) {
        auto *item = new QTreeWidgetItem(FList, {result->Caption(c)});
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Checked);
        item->setData(0, ColumnRole, c);
    }

    FOk = new QPushButton(this);
    FOk->setObjectName(QStringLiteral("btnOk"));
    FOk->setDefault(true);
    FCancel = new QPushButton(this);
    FCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(FOk, &QPushButton::clicked, this, &TFormSearchGlobalPrint::Confirm);
    connect(FCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FOk);
    buttons->addWidget(FCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(FTitle);
    layout->addWidget(FListLabel);
    layout->addWidget(FList, 1);
    layout->addLayout(buttons);
    Retranslate();
}

TFormSearchGlobalPrint::~TFormSearchGlobalPrint()
{
    // The slot is cleared only if it still points at this window, so a newer window's registration
    // survives.
    if (OpenWindow() == this)
        OpenWindow() = nullptr;
}

void TFormSearchGlobalPrint::Confirm()
{
    TSearchResultModel *result = FManager.Result();
    // Marks are rebuilt from scratch, so a column unticked since the last try loses its mark.
    // Example: ticks on 2 of 5 columns give two marks and ticked = 2.
    result->ClearPrintMarks();
    int ticked = 0;
    for (int i = 0; i < FList->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = FList->topLevelItem(i);
        if (item->checkState(0) == Qt::Checked) {
            result->SetPrintMark(item->data(0, ColumnRole).toInt(), true);
            ++ticked;
        }
    }
    // With nothing ticked the print is not attempted, and the window stays open with focus on the
    // list.
    if (ticked == 0) {
        ShowWarningMessage(strtxtSearchGlobal_063);
        SafeSetFocus(FList);
        return;
    }
    // The window closes only when a callback is set and it reports that the preview was shown;
    // otherwise it stays open for another try.
    if (FPrint && FPrint())
        accept();
}

void TFormSearchGlobalPrint::Retranslate()
{
    setWindowTitle(zorTr("TFormSearchGlobalPrint.Caption"));
    FTitle->setText(zorTr("TFormSearchGlobalPrint.Title"));
    FListLabel->setText(zorTr("TFormSearchGlobalPrint.List"));
    FList->setHeaderLabels({zorTr("TFormSearchGlobalPrint.Column")});
    FOk->setText(zorTr("TFormSearchGlobalPrint.Ok"));
    FCancel->setText(zorTr("TFormSearchGlobalPrint.Cancel"));
}

void TFormSearchGlobalPrint::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(e);
}
