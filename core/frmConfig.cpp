/*
 * A modal settings dialog. A tree on the left has one node per page of a stacked widget, and node
 * i always selects page i. The constructor builds the pages, sets their texts and loads their
 * values from the TIniManager. OkClick checks the input, then writes the options, remote support,
 * map, firm and backup settings in that order, stopping at the first failure with the window still
 * open; after that it switches the language and accepts. Clicking a style radio previews it and
 * posts WM_STYLE_CHANGED to the main window, and Cancel posts the stored style back.
 */
#include "frmConfig.h"

#include "frmAppMessages.h"
#include "frmConfigBackup.h"
#include "frmConfigMap.h"
#include "frmConfigFirm.h"
#include "frmConfigSupport.h"
#include "zorInputBehaviour.h"
#include "zorIniManager.h"
#include "zorNotify.h"
#include "zorResources.h"
#include "zorSpinEdit.h"
#include "zorStyle.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// These codes are the radio ids in the style group; the styleIds list in Retranslate follows the
// same order.
constexpr int StyleCodes[] = {vsEnhanced, vsFlat, vsOffice, vsStandard, vsXP};
}

// ini is read by LoadValues and written by OkClick; mainWindow receives the style messages posted
// while the dialog is open.
TFormConfig::TFormConfig(TIniManager *ini, int userType, QObject *mainWindow, QWidget *parent)
    : QDialog(parent), FIni(ini), FUserType(userType), FMainWindow(mainWindow)
{
    setObjectName(QStringLiteral("TFormConfig"));
    setModal(true);
    resize(700, 520);

    FTree = new QTreeWidget(this);
    FTree->setHeaderHidden(true);
    FTree->setRootIsDecorated(false);
    FTree->setFixedWidth(180);
    // These two nodes pair with the general page (index 0) and the appearance page (index 1),
    // which are added first.
    FTree->addTopLevelItem(new QTreeWidgetItem);
    FTree->addTopLevelItem(new QTreeWidgetItem);
    FTree->topLevelItem(0)->setIcon(0, style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    FTree->topLevelItem(1)->setIcon(0, style()->standardIcon(QStyle::SP_DesktopIcon));

    FPages = new QStackedWidget(this);
    FPages->addWidget(BuildGeneralPage());
    FPages->addWidget(BuildAppearancePage());
    // The map page (its own file) and its node.
    FMapPage = new TFrameConfigMap;
    FPages->addWidget(FMapPage);
    // Each later page is appended, so indexOf gives the last index and its node is added at the
    // same position, keeping node and page in step.
    FTree->insertTopLevelItem(FPages->indexOf(FMapPage), new QTreeWidgetItem);
    // The firm's details for the letters to customers.
    FFirmPage = new TFrameConfigFirm;
    FPages->addWidget(FFirmPage);
    FTree->insertTopLevelItem(FPages->indexOf(FFirmPage), new QTreeWidgetItem);
    FBackupPage = new TFrameConfigBackup;
    FPages->addWidget(FBackupPage);
    FTree->insertTopLevelItem(FPages->indexOf(FBackupPage), new QTreeWidgetItem);
    FSupport = new TFrameConfigSupport;
    FPages->addWidget(FSupport);
    FTree->insertTopLevelItem(FPages->indexOf(FSupport), new QTreeWidgetItem);
    // Only the two fixed nodes and the support node get an icon.
    FTree->topLevelItem(FPages->indexOf(FSupport))->setIcon(0, style()->standardIcon(QStyle::SP_DriveNetIcon));
    // A node's index picks the page; a null current item, as when the selection is cleared,
    // changes nothing.
    connect(FTree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        if (item)
            FPages->setCurrentIndex(FTree->indexOfTopLevelItem(item));
    });

    FOk = new QPushButton(this);
    FCancel = new QPushButton(this);
    FOk->setObjectName(QStringLiteral("ButtonOk"));
    FCancel->setObjectName(QStringLiteral("ButtonCancel"));
    FOk->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    FCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
    // With auto-default off, neither button turns into the Enter default by itself.
    FOk->setAutoDefault(false);
    FCancel->setAutoDefault(false);
    connect(FOk, &QPushButton::clicked, this, &TFormConfig::OkClick);
    connect(FCancel, &QPushButton::clicked, this, &TFormConfig::CancelClick);

    auto *body = new QHBoxLayout;
    body->addWidget(FTree);
    body->addWidget(FPages, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(FOk);
    buttons->addWidget(FCancel);
    auto *l = new QVBoxLayout(this);
    l->addLayout(body, 1);
    l->addLayout(buttons);

    // This must come after BuildGeneralPage, which creates the two spin edits passed here.
    TInputBehaviour::Install(this, {FDaysBack, FDaysForward}, FOk, FCancel);

    // A limited-access user does not choose these.
    const bool limited = FUserType == utLimitedAccess;
    // For a limited-access user these controls are hidden, and OkClick leaves LOAD_USERS as it is.
    for (QWidget *w : std::initializer_list<QWidget *>{FLoadUsers, FDontLoadInactive, FCustLikeConf, FProdLikeConf,
                                                       FRemindsOnlyAdmin})
        w->setVisible(!limited);

    // LoadValues also connects the style clicks, so it runs only once, here.
    Retranslate();
    LoadValues();
    // The dialog opens on the general page.
    FTree->setCurrentItem(FTree->topLevelItem(0));
}

QWidget *TFormConfig::BuildGeneralPage()
{
    auto *page = new QWidget;
    FGroupTrees = new QGroupBox(page);
    FLoadCustomers = new QCheckBox(FGroupTrees);
    FLoadProducers = new QCheckBox(FGroupTrees);
    FLoadEvents = new QCheckBox(FGroupTrees);
    FLoadUsers = new QCheckBox(FGroupTrees);
    auto *gt = new QGridLayout(FGroupTrees);
    gt->addWidget(FLoadCustomers, 0, 0);
    gt->addWidget(FLoadProducers, 0, 1);
    gt->addWidget(FLoadEvents, 1, 0);
    gt->addWidget(FLoadUsers, 1, 1);

    FGroupTime = new QGroupBox(page);
    FLabelBack = new QLabel(FGroupTime);
    FLabelForward = new QLabel(FGroupTime);
    FDaysBack = new TzorSpinEdit(1, 200, 3, FGroupTime);
    FDaysForward = new TzorSpinEdit(1, 200, 3, FGroupTime);
    FDaysBack->Edit()->setObjectName(QStringLiteral("EditDaysBack"));
    FDaysForward->Edit()->setObjectName(QStringLiteral("EditDaysForward"));
    // The labels' buddies are the inner edits, so a label's mnemonic moves focus into the edit.
    FLabelBack->setBuddy(FDaysBack->Edit());
    FLabelForward->setBuddy(FDaysForward->Edit());
    auto *gtf = new QHBoxLayout(FGroupTime);
    gtf->addWidget(FLabelBack);
    gtf->addWidget(FDaysBack);
    gtf->addSpacing(24);
    gtf->addWidget(FLabelForward);
    gtf->addWidget(FDaysForward);
    gtf->addStretch(1);

    FGroupUploading = new QGroupBox(page);
    FDontLoadInactive = new QCheckBox(FGroupUploading);
    FDontLoadEnded = new QCheckBox(FGroupUploading);
    FCustLikeConf = new QCheckBox(FGroupUploading);
    FProdLikeConf = new QCheckBox(FGroupUploading);
    FRemindsOnlyAdmin = new QCheckBox(FGroupUploading);
    auto *gu = new QVBoxLayout(FGroupUploading);
    for (QCheckBox *c : {FDontLoadInactive, FDontLoadEnded, FCustLikeConf, FProdLikeConf, FRemindsOnlyAdmin})
        gu->addWidget(c);

    FGroupFiles = new QGroupBox(page);
    FUpdateFileOnDisk = new QCheckBox(FGroupFiles);
    (new QVBoxLayout(FGroupFiles))->addWidget(FUpdateFileOnDisk);

    // The language group is not shown; its combo still carries the active
    // language into the saved settings.
    FGroupLanguage = new QGroupBox(page);
    FLanguage = new QComboBox(FGroupLanguage);
    FLanguage->setObjectName(QStringLiteral("ComboLanguage"));
    // Combo index i stands for language i + 1, as LoadValues and OkClick convert.
    FLanguage->addItems(TModuleDispacher::LanguageNames());
    (new QVBoxLayout(FGroupLanguage))->addWidget(FLanguage);
    FGroupLanguage->setVisible(false);

    auto *l = new QVBoxLayout(page);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(FGroupTrees);
    l->addWidget(FGroupTime);
    l->addWidget(FGroupUploading);
    l->addWidget(FGroupFiles);
    l->addWidget(FGroupLanguage);
    l->addStretch(1);
    return page;
}

QWidget *TFormConfig::BuildAppearancePage()
{
    auto *page = new QWidget;
    FGroupStyle = new QGroupBox(page);
    // Each radio's id in this group is its style code, so checkedId() and button() work in codes.
    FStyles = new QButtonGroup(this);
    auto *gs = new QVBoxLayout(FGroupStyle);
    for (int code : StyleCodes) {
        auto *r = new QRadioButton(FGroupStyle);
        r->setObjectName(QStringLiteral("RadioStyle%1").arg(code));
        FStyles->addButton(r, code);
        gs->addWidget(r);
    }

    // A small window with a toolbar and a pane shows what a style looks like.
    FGroupPreview = new QGroupBox(page);
    // The Qt::Widget flag together with the parent makes the main window an embedded child instead
    // of a top-level window.
    FPreview = new QMainWindow(nullptr, Qt::Widget);
    FPreview->setParent(FGroupPreview);
    auto *bar = FPreview->addToolBar(QStringLiteral("preview"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // The actions are created without text; Retranslate fills it in.
    bar->addAction(style()->standardIcon(QStyle::SP_FileIcon), QString());
    bar->addAction(style()->standardIcon(QStyle::SP_DialogSaveButton), QString());
    bar->addAction(style()->standardIcon(QStyle::SP_TrashIcon), QString());
    auto *dock = new QDockWidget(FPreview);
    // The pane cannot be moved, floated or closed.
    dock->setFeatures(QDockWidget::NoDockWidgetFeatures);
    auto *list = new QListWidget(dock);
    list->addItems({QStringLiteral("Kowalski Jan"), QStringLiteral("Nowak Anna")});
    dock->setWidget(list);
    FPreview->addDockWidget(Qt::LeftDockWidgetArea, dock);
    FPreview->setCentralWidget(new QWidget(FPreview));
    FPreview->setMinimumHeight(170);
    (new QVBoxLayout(FGroupPreview))->addWidget(FPreview);

    auto *l = new QVBoxLayout(page);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(FGroupStyle);
    l->addWidget(FGroupPreview, 1);
    return page;
}

void TFormConfig::LoadValues()
{
    // Most values come from the ini manager's current fields.
    FLoadCustomers->setChecked(FIni->LOAD_CUSTOMERS);
    FLoadProducers->setChecked(FIni->LOAD_PRODUCERS);
    FLoadEvents->setChecked(FIni->LOAD_EVENTS);
    // The stored value: a limited-access user's run switches it off in
    // memory only.
    FLoadUsers->setChecked(FIni->Options().LOAD_USERS);
    FDaysBack->SetValue(FIni->LOAD_EVENT_DAY_START);
    FDaysForward->SetValue(FIni->LOAD_EVENT_DAY_STOP);
    FDontLoadInactive->setChecked(FIni->DONT_LOAD_UNACTIVE_USERS);
    FDontLoadEnded->setChecked(FIni->DONT_LOAD_ENDED_EVENTS);
    FCustLikeConf->setChecked(FIni->LOAD_CUST_LIKE_CONF);
    FProdLikeConf->setChecked(FIni->LOAD_PROD_LIKE_CONF);
    FRemindsOnlyAdmin->setChecked(FIni->EVENT_REMINDS_ONLY_FOR_ADMIN);
    FUpdateFileOnDisk->setChecked(FIni->UPDATE_FILE_ON_DISK);
    // The active language is 1-based and the combo is 0-based: language 1 is index 0.
    FLanguage->setCurrentIndex(TModuleDispacher::ActiveLanguage() - 1);
    // The map, firm and backup pages each load their own section of the same settings file.
    FMapPage->SetValues(zorMapSettings::Load(FIni->FileName));
    FFirmPage->SetValues(zorFirmSettings::Load(FIni->FileName));
    FBackupPage->SetValues(zorBackupSettings::Load(FIni->FileName));
    FSupport->SetValues(FIni->RemoteSupport);

    // If the stored code is not one of the five, no radio is checked and CheckedStyleCode falls
    // back to the flat style.
    if (QAbstractButton *r = FStyles->button(FIni->VIEW_STYLE_FORMS))
        r->setChecked(true);
    PreviewStyle(FIni->VIEW_STYLE_FORMS);
    // Clicks are handled only from now on, so selecting the stored style above
    // sends nothing.
    connect(FStyles, &QButtonGroup::idClicked, this, [this](int code) {
        // The preview and the main window both follow each click right away.
        PreviewStyle(code);
        zorPostMessage(FMainWindow, WM_STYLE_CHANGED, code, 0);
    });
}

void TFormConfig::PreviewStyle(int code)
{
    // The preview gets the bar style and the docking style that the ini manager derives from the
    // code.
    zorStyle::ApplyBarStyle(FPreview, TIniManager::BarStyleOf(code));
    zorStyle::ApplyDockingStyle(FPreview, TIniManager::DockingStyleOf(code));
}

void TFormConfig::Retranslate()
{
    setWindowTitle(zorTr("TFormConfig.Caption"));
    // Nodes 0 and 1 are fixed; the other nodes are found through their page's index.
    FTree->topLevelItem(0)->setText(0, strtxtConfigTree_001);
    FTree->topLevelItem(1)->setText(0, strtxtConfigTree_002);
    FTree->topLevelItem(FPages->indexOf(FMapPage))->setText(0, zorTr("TFormConfigMap.Node"));
    FTree->topLevelItem(FPages->indexOf(FFirmPage))->setText(0, zorTr("TFormConfig.PageFirm"));
    FTree->topLevelItem(FPages->indexOf(FBackupPage))->setText(0, zorTr("TFormConfigBackup.Node"));
    FTree->topLevelItem(FPages->indexOf(FSupport))->setText(0, zorTr("TFormConfig.NodeSupport"));
    FGroupTrees->setTitle(zorTr("TFormConfig.GroupTrees"));
    FLoadCustomers->setText(zorTr("TFormConfig.LoadCustomers"));
    FLoadProducers->setText(zorTr("TFormConfig.LoadProducers"));
    FLoadEvents->setText(zorTr("TFormConfig.LoadEvents"));
    FLoadUsers->setText(zorTr("TFormConfig.LoadUsers"));
    FGroupTime->setTitle(zorTr("TFormConfig.GroupTimeFrames"));
    FLabelBack->setText(zorTr("TFormConfig.DaysBack"));
    FLabelForward->setText(zorTr("TFormConfig.DaysForward"));
    FGroupUploading->setTitle(zorTr("TFormConfig.GroupUploading"));
    FDontLoadInactive->setText(zorTr("TFormConfig.DontLoadInactiveUsers"));
    FDontLoadEnded->setText(zorTr("TFormConfig.DontLoadEndedEvents"));
    FCustLikeConf->setText(zorTr("TFormConfig.LoadCustLikeConf"));
    FProdLikeConf->setText(zorTr("TFormConfig.LoadProdLikeConf"));
    FRemindsOnlyAdmin->setText(zorTr("TFormConfig.RemindsOnlyForAdmin"));
    FGroupFiles->setTitle(zorTr("TFormConfig.GroupFiles"));
    FUpdateFileOnDisk->setText(zorTr("TFormConfig.UpdateFileOnDisk"));
    FGroupLanguage->setTitle(zorTr("TFormConfig.GroupLanguage"));
    FGroupStyle->setTitle(zorTr("TFormConfig.GroupStyle"));
    FGroupPreview->setTitle(zorTr("TFormConfig.PreviewCaption"));
    const char *styleIds[] = {"TFormConfig.StyleEnhanced", "TFormConfig.StyleFlat", "TFormConfig.StyleOffice",
                              "TFormConfig.StyleStandard", "TFormConfig.StyleXP"};
    // This fixed count of 5 matches both StyleCodes and styleIds, and i pairs them.
    for (int i = 0; i < 5; ++i)
        FStyles->button(StyleCodes[i])->setText(zorTr(styleIds[i]));
    // The preview holds exactly one toolbar and one dock, both built in BuildAppearancePage.
    const QList<QAction *> actions = FPreview->findChild<QToolBar *>()->actions();
    for (QAction *a : actions)
        a->setText(zorTr("TFormConfig.PreviewButton"));
    FPreview->findChild<QDockWidget *>()->setWindowTitle(zorTr("TFormConfig.PreviewPane"));
    FOk->setText(zorTr("TFormConfig.Ok"));
    FCancel->setText(zorTr("TFormConfig.Cancel"));
}

void TFormConfig::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::LanguageChange)
        Retranslate();
    QDialog::changeEvent(e);
}

void TFormConfig::ShowPage(Page page)
{
    // When the node is already current, no change signal fires, so the page is also set directly.
    FTree->setCurrentItem(FTree->topLevelItem(page));
    FPages->setCurrentIndex(page);
}

void TFormConfig::ShowSupportPage()
{
    // The support page has no fixed position, so its index is looked up.
    const int page = FPages->indexOf(FSupport);
    FTree->setCurrentItem(FTree->topLevelItem(page));
    FPages->setCurrentIndex(page);
}

int TFormConfig::CurrentPage() const
{
    return FPages->currentIndex();
}

QRadioButton *TFormConfig::StyleRadio(int code) const
{
    // Returns null for a code that is not one of the five.
    return qobject_cast<QRadioButton *>(FStyles->button(code));
}

int TFormConfig::CheckedStyleCode() const
{
    const int id = FStyles->checkedId();
    // checkedId() is -1 when no radio is checked, and then the flat style is used.
    return id > 0 ? id : vsFlat;
}

void TFormConfig::OkClick()
{
    bool okBack = false;
    bool okForward = false;
    // The trimmed text is parsed. Example: an empty back field fails to parse, so a warning is
    // shown, the general page comes up and focus goes to the back edit; focus goes to the forward
    // edit only when back parsed and forward did not.
    const int back = FDaysBack->Text().trimmed().toInt(&okBack);
    const int forward = FDaysForward->Text().trimmed().toInt(&okForward);
    if (!okBack || !okForward) {
        ShowWarningMessage(strtxtEventConfig_001);
        ShowPage(PageGeneral);
        SafeSetFocus(okBack ? FDaysForward->Edit() : FDaysBack->Edit());
        return;
    }
    // With no language selected (index -1), nothing is saved.
    if (FLanguage->currentIndex() < 0) {
        ShowWarningMessage(strtxtConfig_001);
        return;
    }

    // Starting from the current options keeps any field this dialog does not edit.
    TIniOptions o = FIni->Options();
    o.LOAD_CUSTOMERS = FLoadCustomers->isChecked();
    o.LOAD_PRODUCERS = FLoadProducers->isChecked();
    o.LOAD_EVENTS = FLoadEvents->isChecked();
    // A limited-access user's stored LOAD_USERS value is left untouched.
    if (FUserType != utLimitedAccess)
        o.LOAD_USERS = FLoadUsers->isChecked();
    o.LOAD_EVENT_DAY_START = back;
    o.LOAD_EVENT_DAY_STOP = forward;
    o.DONT_LOAD_UNACTIVE_USERS = FDontLoadInactive->isChecked();
    o.DONT_LOAD_ENDED_EVENTS = FDontLoadEnded->isChecked();
    o.LOAD_CUST_LIKE_CONF = FCustLikeConf->isChecked();
    o.LOAD_PROD_LIKE_CONF = FProdLikeConf->isChecked();
    o.EVENT_REMINDS_ONLY_FOR_ADMIN = FRemindsOnlyAdmin->isChecked();
    o.UPDATE_FILE_ON_DISK = FUpdateFileOnDisk->isChecked();
    o.VIEW_STYLE_FORMS = CheckedStyleCode();
    // The index is converted back to the 1-based language number.
    o.LANGUAGE_IDX = FLanguage->currentIndex() + 1;
    // Each later step runs only when every earlier one succeeded, so a later failure keeps the
    // window open with the earlier sections already written.
    if (!FIni->SaveOptions(o)) {
        // The file has gone or cannot be written: the window stays open.
        ShowErrorMessage(zorFormat(strtxtSettingsFile_003, QDir::toNativeSeparators(FIni->FileName)));
        return;
    }
    // Written only when changed, so that an unset entry keeps following
    // the program's "tools" folder.
    const TRemoteSupportSettings support = FSupport->Values();
    // Support settings are compared with operator== against the loaded values.
    if (!(support == FIni->RemoteSupport) && !FIni->SaveRemoteSupport(support)) {
        ShowErrorMessage(zorFormat(strtxtSettingsFile_003, QDir::toNativeSeparators(FIni->FileName)));
        // Shows the page whose section could not be written.
        ShowSupportPage();
        return;
    }
    // The MAP section is written (and added when missing) on every OK.
    if (!zorMapSettings::Save(FIni->FileName, FMapPage->Values())) {
        ShowErrorMessage(zorFormat(strtxtSettingsFile_003, QDir::toNativeSeparators(FIni->FileName)));
        // Setting the tree item switches the page through the tree's change handler.
        FTree->setCurrentItem(FTree->topLevelItem(FPages->indexOf(FMapPage)));
        return;
    }
    // The FIRM section likewise.
    if (!zorFirmSettings::Save(FIni->FileName, FFirmPage->Values())) {
        ShowErrorMessage(zorFormat(strtxtSettingsFile_003, QDir::toNativeSeparators(FIni->FileName)));
        FTree->setCurrentItem(FTree->topLevelItem(FPages->indexOf(FFirmPage)));
        return;
    }
    // The BACKUP section likewise.
    if (!zorBackupSettings::Save(FIni->FileName, FBackupPage->Values())) {
        ShowErrorMessage(zorFormat(strtxtSettingsFile_003, QDir::toNativeSeparators(FIni->FileName)));
        FTree->setCurrentItem(FTree->topLevelItem(FPages->indexOf(FBackupPage)));
        return;
    }
    // The language switches only after every section is saved, and only when it changed.
    if (o.LANGUAGE_IDX != TModuleDispacher::ActiveLanguage())
        TModuleDispacher::SetActiveLanguage(o.LANGUAGE_IDX);
    accept();
}

void TFormConfig::CancelClick()
{
    // Undo a previewed style.
    zorPostMessage(FMainWindow, WM_STYLE_CHANGED, FIni->VIEW_STYLE_FORMS, 0);
    // The base class is called directly, because this class's reject() calls back into
    // CancelClick.
    QDialog::reject();
}

void TFormConfig::reject()
{
    // Esc and the frame's close button both take the Cancel path, which undoes any previewed
    // style.
    CancelClick();
}
