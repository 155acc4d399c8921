#pragma once
// The scale window: a child window of the main window showing one scale on
// tabs (its data, legal verifications, files, events, installation,
// service visits and production). Its tag is the scale id. It follows the
// change notifications the main window passes on, reloading only the tabs
// a change concerns, and selects the record WM_OPEN_RECORD asks for.

#include "zorScaleWindowContext.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class QAction;
class QLabel;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QTreeWidget;
class TFilesPanel;
class TScale;
class TScaleAssemblyPanel;
class TScaleLegalPanel;
class TScaleProductionPanel;
class TScaleServicePanel;

class TFormScale : public QWidget {
    Q_OBJECT
public:
    enum TTab { TabData, TabLegal, TabFiles, TabEvents, TabAssembly, TabService, TabProduction, TabCount };

    TFormScale(const TScaleWindowContext &context, qint32 scaleId, QWidget *parent = nullptr);
    ~TFormScale() override;

    qint32 ScaleId() const { return FScaleId; }
    TScale &Scale() const { return *FScale; }
    // False when the scale could not be read (deleted elsewhere): the tabs are empty.
    bool Exists() const { return FExists; }
    // The window list's caption ("Scale - type").
    QString ListCaption() const;

    // A change notification (WM_RECORD_ADDED, _CHANGED, _DELETED) as the
    // main window passes it on.
    void HandleNotification(int msg, int entity, qint32 id);
    // WM_OPEN_RECORD: the tab of the kind and the record of the id.
    void OpenRecord(qint32 kind, qint32 id);
    // Reads everything again (the tree refresh commands).
    void ReloadAll();

    // What the last notifications reloaded, in order ("Scale", "Contact",
    // "Attributes", "Legal", "Files", "Events", "Assembly", "Services",
    // "Production", "Names", "Close"); taken by tests.
    QStringList TakeReloads();

    QTabWidget *Tabs() const { return FTabs; }
    QLabel *Value(const char *name) const;
    QTreeWidget *Attributes() const { return FAttributes; }
    QTreeWidget *Events() const { return FEvents; }
    TScaleLegalPanel *LegalPanel() const { return FLegal; }
    TFilesPanel *FilesPanel() const { return FFiles; }
    TScaleAssemblyPanel *AssemblyPanel() const { return FAssembly; }
    TScaleServicePanel *ServicePanel() const { return FService; }
    TScaleProductionPanel *ProductionPanel() const { return FProduction; }
    QStatusBar *StatusBar() const { return FStatus; }
    QLabel *StatusAuthorDate() const { return FStatusDate; }
    QLabel *StatusAuthor() const { return FStatusAuthor; }
    qint32 SelectedEventId() const;
    bool SelectEvent(qint32 eventId);
    // The selected service visit's index (-1: none).
    int SelectedService() const;
    QAction *ActEdit() const { return FActEdit; }
    QAction *ActPrint() const { return FActPrint; }
    QAction *ActCustomer() const { return FActCustomer; }
    QAction *ActProducer() const { return FActProducer; }
    QAction *ActMap() const { return FActMap; }
    QAction *ActEventAdd() const { return FActEventAdd; }
    QAction *ActEventEdit() const { return FActEventEdit; }
    QAction *ActEventShow() const { return FActEventShow; }
    QAction *ActEventPrint() const { return FActEventPrint; }
    QAction *ActEventDelete() const { return FActEventDelete; }

    // Whether the computer has a network connection (Show on map); tests replace it.
    static std::function<bool()> HasNetwork;

    // Reload hooks, one per tab.
    virtual void ReloadScale();
    virtual void ReloadContact();
    virtual void ReloadAttributes();
    virtual void ReloadLegal(qint32 legalIdToSelect = 0);
    virtual void ReloadFiles(qint32 fileIdToSelect = 0);
    virtual void ReloadEvents(qint32 eventIdToSelect = 0);
    virtual void ReloadAssembly();
    virtual void ReloadServices(qint32 serviceIdToSelect = 0);
    virtual void ReloadProduction();

public Q_SLOTS:
    void EditClick();
    void PrintClick();
    void CustomerClick();
    void ProducerClick();
    void MapClick();
    void EventAddClick();
    void EventEditClick();
    void EventShowClick();
    void EventPrintClick();
    void EventDeleteClick();

protected:
    bool event(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void Build();
    QWidget *BuildDataTab();
    QWidget *BuildEventsTab();
    void Retranslate();
    void ShowData();
    void ShowEvents(qint32 eventIdToSelect);
    void UpdateStatusBar();
    void ResizeColumns();
    void Log(const char *what);

    TScaleWindowContext FContext;
    qint32 FScaleId;
    std::unique_ptr<TScale> FScale;
    bool FExists = false;
    bool FChecked = false;
    QStringList FReloads;

    QTabWidget *FTabs = nullptr;
    QToolBar *FDataBar = nullptr;
    QToolBar *FEventBar = nullptr;
    QList<QLabel *> FDataLabels;
    QList<QLabel *> FDataValues;
    QTreeWidget *FAttributes = nullptr;
    QTreeWidget *FEvents = nullptr;
    TScaleLegalPanel *FLegal = nullptr;
    TFilesPanel *FFiles = nullptr;
    TScaleAssemblyPanel *FAssembly = nullptr;
    TScaleServicePanel *FService = nullptr;
    TScaleProductionPanel *FProduction = nullptr;
    QStatusBar *FStatus = nullptr;
    QLabel *FStatusDate = nullptr;
    QLabel *FStatusAuthor = nullptr;
    QAction *FActEdit = nullptr;
    QAction *FActPrint = nullptr;
    QAction *FActCustomer = nullptr;
    QAction *FActProducer = nullptr;
    QAction *FActMap = nullptr;
    QAction *FActEventAdd = nullptr;
    QAction *FActEventEdit = nullptr;
    QAction *FActEventShow = nullptr;
    QAction *FActEventPrint = nullptr;
    QAction *FActEventDelete = nullptr;
};
