#pragma once
// The production order of one scale, as the scale window's tab shows it:
// its order number, start and end, paint colour and note, and the commands
// add (only while the scale has none), edit, delete and print (only with
// one). Production orders are not events: nobody else is told of them.

#include "zorUser.h"

#include <QPointer>
#include <QWidget>

class QAction;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QToolBar;
class TScale;
class TScaleManager;

class TScaleProductionPanel : public QWidget {
    Q_OBJECT
public:
    // receiver: the main window, told about colours added while choosing one.
    TScaleProductionPanel(TScale &scale, TScaleManager &manager, const TUser &user, QObject *receiver,
                          QWidget *parent = nullptr);

    // Reads the scale's production order again and shows it; false when
    // the read failed (the tab is then empty).
    bool Reload();
    // Shows what the scale holds, without reading.
    void ShowProduction();

    QGroupBox *Details() const { return FDetails; }
    QLabel *ValueOrderNumber() const { return FValueOrder; }
    QLabel *ValueDateStart() const { return FValueStart; }
    QLabel *ValueDateEnd() const { return FValueEnd; }
    QLabel *ValueColour() const { return FValueColour; }
    QPlainTextEdit *ValueNote() const { return FValueNote; }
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
    // The production order shown changed (read again, added or deleted).
    void Shown();

protected:
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();

    TScale &FScale;
    TScaleManager &FManager;
    TUser FUser;
    QPointer<QObject> FReceiver;

    QToolBar *FBar = nullptr;
    QAction *FActAdd = nullptr;
    QAction *FActEdit = nullptr;
    QAction *FActDelete = nullptr;
    QAction *FActPrint = nullptr;
    QGroupBox *FDetails = nullptr;
    QLabel *FLabelOrder = nullptr;
    QLabel *FLabelStart = nullptr;
    QLabel *FLabelEnd = nullptr;
    QLabel *FLabelColour = nullptr;
    QLabel *FLabelNote = nullptr;
    QLabel *FValueOrder = nullptr;
    QLabel *FValueStart = nullptr;
    QLabel *FValueEnd = nullptr;
    QLabel *FValueColour = nullptr;
    QPlainTextEdit *FValueNote = nullptr;
};
