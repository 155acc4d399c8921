#pragma once
// The people of a verification, service or installation record: a list
// with one line per user (surname and first name) and the buttons that add
// and remove people. Adding asks the chooser (the user list in choosing
// mode); without one the add button stays disabled.

#include "zorUser.h"

#include <QList>
#include <QWidget>

#include <functional>

class QPushButton;
class QTreeWidget;

class TScalePeopleList : public QWidget {
    Q_OBJECT
public:
    // Fills `chosen` with the user picked, the given user preselected;
    // false when nothing was chosen.
    using TChooser = std::function<bool(qint32 preselectedId, TUser &chosen)>;

    explicit TScalePeopleList(QWidget *parent = nullptr);

    void SetUsers(const QList<TUser> &users);
    // Appends the user unless listed already; true when appended.
    bool AddUser(const TUser &user);
    const QList<TUser> &Users() const { return FUsers; }
    QList<qint32> UserIds() const;
    // The user of the current line, null when none.
    const TUser *CurrentUser() const;

    void SetChooser(TChooser chooser);
    // The chooser every new list starts with: the main window installs the
    // user list in choosing mode; without it the add button stays disabled.
    static void SetDefaultChooser(TChooser chooser);
    // Without the buttons: the list only shows the people.
    void SetEditable(bool editable);

    QTreeWidget *List() const { return FList; }
    QPushButton *ButtonAdd() const { return FAdd; }
    QPushButton *ButtonRemove() const { return FRemove; }

public Q_SLOTS:
    void AddClick();
    // Asks before the current line goes.
    void RemoveClick();

protected:
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();
    void UpdateButtons();

    QList<TUser> FUsers; // line i of the list
    TChooser FChooser;
    bool FEditable = true;
    QTreeWidget *FList = nullptr;
    QPushButton *FAdd = nullptr;
    QPushButton *FRemove = nullptr;
};
