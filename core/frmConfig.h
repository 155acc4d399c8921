/*
 * Declares the settings dialog. The dialog keeps its pages in a stacked widget next to a tree, and
 * holds the general and appearance controls in its own fields. The support, map, firm and backup
 * pages are separate widget classes that the dialog reaches through accessors. The constructor
 * takes the settings store, the user type and the object that receives style changes. The inline
 * control getters return the member pointers as they are, so tests and automation can drive the
 * window without searching its children.
 */
#pragma once
// The settings window: general settings and appearance.

#include <QDialog>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMainWindow;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;
class TFrameConfigSupport;
class TFrameConfigBackup;
class TFrameConfigMap;
class TFrameConfigFirm;
class TIniManager;
class TzorSpinEdit;

class TFormConfig : public QDialog {
    Q_OBJECT
public:
    // `mainWindow` receives the style change messages; `userType` 3 hides the
    // settings that a limited-access user may not change.
    TFormConfig(TIniManager *ini, int userType, QObject *mainWindow, QWidget *parent = nullptr);

    enum Page { PageGeneral = 0, PageAppearance = 1 };
    void ShowPage(Page page);
    // The remote-support page (its own file) and its node of the tree.
    TFrameConfigSupport *PageSupport() const { return FSupport; }
    void ShowSupportPage();
    int CurrentPage() const;
    // The map page (its own file).
    TFrameConfigMap *PageMap() const { return FMapPage; }
    TFrameConfigFirm *PageFirm() const { return FFirmPage; }
    TFrameConfigBackup *PageBackup() const { return FBackupPage; }

    // Controls, for the program's tests and the automation of this window.
    TzorSpinEdit *EditDaysBack() const { return FDaysBack; }
    TzorSpinEdit *EditDaysForward() const { return FDaysForward; }
    QComboBox *ComboLanguage() const { return FLanguage; }
    // Takes a style code and returns the matching radio button; CheckedStyleCode reads the code
    // back from whichever button is checked.
    QRadioButton *StyleRadio(int code) const;
    QCheckBox *CheckLoadUsers() const { return FLoadUsers; }
    QPushButton *ButtonOk() const { return FOk; }
    QPushButton *ButtonCancel() const { return FCancel; }
    int CheckedStyleCode() const;

public Q_SLOTS:
    void OkClick();
    void CancelClick();

protected:
    // In the sibling pages of this window, the same override handles QEvent::LanguageChange by
    // calling Retranslate.
    void changeEvent(QEvent *e) override;
    // QDialog sends Escape and the window's close button to reject, so overriding it routes those
    // two paths through this class as well as the Cancel slot.
    void reject() override;

private:
    QWidget *BuildGeneralPage();
    QWidget *BuildAppearancePage();
    void LoadValues();
    void Retranslate();
    // Takes the same style code that StyleRadio and CheckedStyleCode use.
    void PreviewStyle(int code);

    TIniManager *FIni;
    int FUserType;
    QObject *FMainWindow;

    // Each widget pointer starts at nullptr, and the inline accessors above return these members
    // without any check.
    QTreeWidget *FTree = nullptr;
    QStackedWidget *FPages = nullptr;
    QGroupBox *FGroupTrees = nullptr;
    QGroupBox *FGroupTime = nullptr;
    QGroupBox *FGroupUploading = nullptr;
    QGroupBox *FGroupFiles = nullptr;
    QGroupBox *FGroupLanguage = nullptr;
    QGroupBox *FGroupStyle = nullptr;
    QGroupBox *FGroupPreview = nullptr;
    QCheckBox *FLoadCustomers = nullptr;
    QCheckBox *FLoadProducers = nullptr;
    QCheckBox *FLoadEvents = nullptr;
    QCheckBox *FLoadUsers = nullptr;
    QLabel *FLabelBack = nullptr;
    QLabel *FLabelForward = nullptr;
    TzorSpinEdit *FDaysBack = nullptr;
    TzorSpinEdit *FDaysForward = nullptr;
    QCheckBox *FDontLoadInactive = nullptr;
    QCheckBox *FDontLoadEnded = nullptr;
    QCheckBox *FCustLikeConf = nullptr;
    QCheckBox *FProdLikeConf = nullptr;
    QCheckBox *FRemindsOnlyAdmin = nullptr;
    QCheckBox *FUpdateFileOnDisk = nullptr;
    QComboBox *FLanguage = nullptr;
    QButtonGroup *FStyles = nullptr;
    // A QMainWindow pointer rather than a plain widget, kept beside FGroupPreview.
    QMainWindow *FPreview = nullptr;
    TFrameConfigSupport *FSupport = nullptr;
    QPushButton *FOk = nullptr;
    QPushButton *FCancel = nullptr;
    TFrameConfigMap *FMapPage = nullptr;
    TFrameConfigFirm *FFirmPage = nullptr;
    TFrameConfigBackup *FBackupPage = nullptr;
};
