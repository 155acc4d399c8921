#pragma once
// The installation of one scale, as the scale window's tab shows it: its
// dates, status, order number, note and people, and the commands add (only
// while the scale has none), edit, delete and print (only with one).

#include "zorUser.h"

#include <QPointer>
#include <QWidget>

class QAction;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QToolBar;
class TEventManager;
class TScale;
class TScaleManager;
class TScalePeopleList;

class TScaleAssemblyPanel : public QWidget {
    Q_OBJECT
public:
    // user: the logged-in user; receiver: the main window, told about the
    // deleted installation's event (the detail window tells about saves).
    TScaleAssemblyPanel(TScale &scale, TScaleManager &manager, TEventManager &events, const TUser &user,
                        QObject *receiver, QWidget *parent = nullptr);

    // Reads the scale's installation again and shows it; false when the
    // read failed (the tab is then empty).
    bool Reload();
    // Shows what the scale holds, without reading.
    void ShowAssembly();

    QGroupBox *Details() const { return FDetails; }
    QLabel *ValueDate() const { return FValueDate; }
    QLabel *ValueGroundDate() const { return FValueGround; }
    QLabel *ValueStatus() const { return FValueStatus; }
    QLabel *ValueOrderNumber() const { return FValueOrder; }
    QPlainTextEdit *ValueNote() const { return FValueNote; }
    TScalePeopleList *People() const { return FPeople; }
    QToolBar *ToolBar() const { return FBar; }
    QAction *ActAdd() const { return FActAdd; }
    QAction *ActEdit() const { return FActEdit; }
    QAction *ActDelete() const { return FActDelete; }
    QAction *ActPrint() const { return FActPrint; }

public Q_SLOTS:
    void AddClick();
    void EditClick();
    void DeleteClick();
    void PrintClick();

Q_SIGNALS:
    // The installation shown changed (read again, added or deleted).
    void Shown();

protected:
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();

    TScale &FScale;
    TScaleManager &FManager;
    TEventManager &FEvents;
    TUser FUser;
    QPointer<QObject> FReceiver;

    QToolBar *FBar = nullptr;
    QAction *FActAdd = nullptr;
    QAction *FActEdit = nullptr;
    QAction *FActDelete = nullptr;
    QAction *FActPrint = nullptr;
    QGroupBox *FDetails = nullptr;
    QLabel *FLabelDate = nullptr;
    QLabel *FLabelGround = nullptr;
    QLabel *FLabelStatus = nullptr;
    QLabel *FLabelOrder = nullptr;
    QLabel *FLabelNote = nullptr;
    QLabel *FValueDate = nullptr;
    QLabel *FValueGround = nullptr;
    QLabel *FValueStatus = nullptr;
    QLabel *FValueOrder = nullptr;
    QPlainTextEdit *FValueNote = nullptr;
    TScalePeopleList *FPeople = nullptr;
};
