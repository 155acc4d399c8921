#pragma once
// The window of one user: a child window of the main window (its tag is the
// user id) with his data on the page "Dane" and his events on the page
// "Zdarzenia", from which events are added, changed, printed, opened and
// deleted, and the user himself is edited. It follows the change
// notifications the main window passes on, reading again only what a
// change concerns, and closes when its user is deleted.

#include "zorScaleWindowContext.h"

#include <QStringList>
#include <QWidget>

class QAction;
class QLabel;
class QPlainTextEdit;
class QTabWidget;
class QToolBar;
class QTreeWidget;

class TFormUser : public QWidget {
    Q_OBJECT
public:
    enum TTab { TabData, TabEvents, TabCount };
    enum TEventColumn { ColDate, ColType, ColStatus, ColDescription, EventColumnCount };
    static constexpr int RefusalCloseMs = 10;

    TFormUser(const TScaleWindowContext &context, qint32 userId, QWidget *parent = nullptr);

    qint32 UserId() const { return FUser.Id; }
    const TUser &User() const { return FUser; }
    // False when the user could not be read (deleted elsewhere).
    bool Exists() const { return FExists; }
    // The logged-in user may not see the window: it says so and closes when shown.
    bool RefusesUser() const { return FRefuse; }
    // The window list's caption ("User - last name").
    QString ListCaption() const;

    // A change notification as the main window passes it on.
    void HandleNotification(int msg, int entity, qint32 id);
    // Reads the user and his events again (the user tree's refresh).
    void ReloadAll();
    // What the notifications read again, in order ("User", "Events",
    // "Close"); taken by tests.
    QStringList TakeReloads();

    // The selected event's id, 0 when none.
    qint32 SelectedEventId() const;
    void SelectEvent(qint32 eventId);

    QTabWidget *Tabs() const { return FTabs; }
    QTreeWidget *Events() const { return FEvents; }
    // The data page's values: "Title", "FirstName", "LastName", "Login", "Type".
    QLabel *Label(const char *name) const;
    QPlainTextEdit *Note() const { return FNote; }
    QAction *ActAddEvent() const { return FActAddEvent; }
    QAction *ActEditEvent() const { return FActEditEvent; }
    QAction *ActPrintEvent() const { return FActPrintEvent; }
    QAction *ActShowEvent() const { return FActShowEvent; }
    QAction *ActDeleteEvent() const { return FActDeleteEvent; }
    QAction *ActEditUser() const { return FActEditUser; }

public Q_SLOTS:
    void AddEventClick();
    void EditEventClick();
    void PrintEventClick();
    void ShowEventClick();
    void DeleteEventClick();
    void EditUserClick();

protected:
    bool event(QEvent *e) override;
    void changeEvent(QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    QWidget *BuildDataPage();
    void Retranslate();
    void ShowUser();
    bool ReloadUser();
    bool ReloadEvents();
    void FillEvents();
    void UpdateActions();
    const TEventSimple *SelectedEvent() const;
    void CloseWindow();
    void Log(const char *what) { FReloads << QLatin1String(what); }

    TScaleWindowContext FContext;
    TUser FUser;
    bool FExists = false;
    bool FRefuse = false;
    QStringList FReloads;
    QToolBar *FBar = nullptr;
    QTabWidget *FTabs = nullptr;
    QTreeWidget *FEvents = nullptr;
    QList<QLabel *> FLabels;
    QPlainTextEdit *FNote = nullptr;
    QAction *FActAddEvent = nullptr;
    QAction *FActEditEvent = nullptr;
    QAction *FActPrintEvent = nullptr;
    QAction *FActShowEvent = nullptr;
    QAction *FActDeleteEvent = nullptr;
    QAction *FActEditUser = nullptr;
};
