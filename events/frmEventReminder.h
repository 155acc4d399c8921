#pragma once
// The reminder window, a child of the main window: the events due for
// reminding under the title line "Upcoming events". A double click opens
// an event's window; the pop-up menu over an event refreshes the list for
// the user or for every user, shows the scale window of a scale event and
// deletes the event. The list follows the change notifications the main
// window passes on. One exists at a time.

#include "modEventReminder.h"
#include "zorScaleWindowContext.h"

#include <QWidget>

class QAction;
class QLabel;
class QMenu;
class QTreeView;

class TFormEventReminder : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *WindowName = "TFormEventReminder";
    static constexpr int MinimumWidth = 820;
    static constexpr int MinimumHeight = 450;
    // Widths of the columns before the window has its size; the date
    // column keeps its width, the order number column too.
    static constexpr int InitialColumnWidths[TEventReminderModel::ColumnCount] = {140, 130, 130, 150, 254, 100};

    // Loads the list (LoadDefault) at once; a failed read is reported.
    explicit TFormEventReminder(const TScaleWindowContext &context, QWidget *parent = nullptr);
    ~TFormEventReminder() override;

    // The open window, null when none.
    static TFormEventReminder *Instance();

    TEventReminder *Reminder() const { return FReminder; }
    QTreeView *Tree() const { return FTree; }
    QLabel *Title() const { return FTitle; }
    QAction *ActRefreshUser() const { return FActRefreshUser; }
    QAction *ActRefreshAdmin() const { return FActRefreshAdmin; }
    QAction *ActShowScale() const { return FActShowScale; }
    QAction *ActDelete() const { return FActDelete; }

    // The record of the current node, null when none.
    const TEventRemTree *CurrentRecord() const;
    // Enables the pop-up menu's commands for the current record.
    void UpdateActions();
    // The pop-up menu over the current record (null over no record).
    QMenu *MakeContextMenu();

    // The widths of columns 1 to 4 for a tree of that width: shares of
    // 19.5, 19.5, 21.5 and 39.5 percent of what the date and order number
    // columns leave.
    static QList<int> ColumnShares(int treeWidth, int dateWidth, int orderWidth);
    void ApplyColumnShares();

public Q_SLOTS:
    void RefreshForUser();
    void RefreshForAdmin();
    void ShowScaleWindow();
    void DeleteEvent();

protected:
    bool event(QEvent *e) override;
    void changeEvent(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void Load(int mode);
    void Retranslate();
    void HeaderClicked(int column);
    void OpenCurrentEvent(const QModelIndex &index);

    TScaleWindowContext FContext;
    TEventReminder *FReminder = nullptr;
    QLabel *FTitle = nullptr;
    QTreeView *FTree = nullptr;
    QAction *FActRefreshUser = nullptr;
    QAction *FActRefreshAdmin = nullptr;
    QAction *FActShowScale = nullptr;
    QAction *FActDelete = nullptr;
};
