#pragma once
// The event window: a child window of the main window showing one event
// read-only on two tabs, its data with the four assignment lists, and its
// stored files. Its tag is the event id. It follows the change
// notifications the main window passes on, reading again only what a
// change concerns, and closes when its event is deleted.

#include "zorScaleWindowContext.h"

#include <QStringList>
#include <QWidget>

#include <memory>

class QAction;
class QLabel;
class QPlainTextEdit;
class QStatusBar;
class QTabWidget;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class TEvent;
class TFilesPanel;

class TFormEvent : public QWidget {
    Q_OBJECT
public:
    enum TTab { TabData, TabFiles, TabCount };
    enum TList { ListUsers, ListScales, ListCustomers, ListProducers, ListCount };
    // The smallest size the window keeps.
    static constexpr int MinWidth = 550;
    static constexpr int MinHeight = 574;

    TFormEvent(const TScaleWindowContext &context, qint32 eventId, QWidget *parent = nullptr);
    ~TFormEvent() override;

    qint32 EventId() const { return FEventId; }
    TEvent &Event() const { return *FEvent; }
    // False when the event could not be read (deleted elsewhere).
    bool Exists() const { return FExists; }
    // The window list's caption ("Event - type").
    QString ListCaption() const;

    // A change notification (WM_RECORD_ADDED, _CHANGED, _DELETED) as the
    // main window passes it on.
    void HandleNotification(int msg, int entity, qint32 id);
    // Reads the event, shows it again and reads its files (the tree
    // refresh commands).
    void ReloadAll();
    // Shows the files tab.
    void ShowFilesTab();

    // What the notifications read again, in order ("Event", "Contact",
    // "Status", "Type", "Users", "Scales", "Customers", "Producers",
    // "Files", "Close"); taken by tests.
    QStringList TakeReloads();

    // The rights of the logged-in user over this event: changing its files
    // (the author's right) and adding files (also an assigned user's).
    bool MayChangeFiles() const { return FMayChangeFiles; }
    bool MayAddFiles() const { return FMayAddFiles; }
    // A double click on the user list opens nothing for a limited-access user.
    bool MayOpenUsers() const;

    QTabWidget *Tabs() const { return FTabs; }
    // The labels of the data tab: "Type", "Date", "Status", "Order",
    // "Contact", "Phone" and their captions "TypeCaption", ...
    QLabel *Label(const char *name) const;
    QPlainTextEdit *Description() const { return FDescription; }
    QTreeWidget *List(TList list) const { return FLists[list]; }
    TFilesPanel *FilesPanel() const { return FFiles; }
    QStatusBar *StatusBar() const { return FStatus; }
    QLabel *StatusEntryDate() const { return FStatusDate; }
    QLabel *StatusAuthor() const { return FStatusAuthor; }
    QAction *ActEdit() const { return FActEdit; }
    QAction *ActPrint() const { return FActPrint; }

public Q_SLOTS:
    void EditClick();
    void PrintClick();
    // A double click on an entry of one of the four lists.
    void OpenListEntry(TList list, qint32 id);

protected:
    bool event(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void changeEvent(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void Build();
    QWidget *BuildDataTab();
    void Retranslate();
    void ShowEvent();
    void ShowList(TList list);
    void ApplyRights();
    void ResizeColumns();
    void CloseWindow();
    void Log(const char *what);
    bool ReloadList(TList list);

    TScaleWindowContext FContext;
    qint32 FEventId;
    std::unique_ptr<TEvent> FEvent;
    bool FExists = false;
    bool FChecked = false;
    bool FMayChangeFiles = true;
    bool FMayAddFiles = true;
    QStringList FReloads;

    QToolBar *FBar = nullptr;
    QTabWidget *FTabs = nullptr;
    QWidget *FDataPage = nullptr;
    QList<QLabel *> FLabels;
    QPlainTextEdit *FDescription = nullptr;
    QTreeWidget *FLists[ListCount] = {};
    TFilesPanel *FFiles = nullptr;
    QStatusBar *FStatus = nullptr;
    QLabel *FStatusDate = nullptr;
    QLabel *FStatusAuthor = nullptr;
    QAction *FActEdit = nullptr;
    QAction *FActPrint = nullptr;
};
