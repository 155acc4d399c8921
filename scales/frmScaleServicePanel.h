#pragma once
// The service visits of one scale, as the scale window's tab shows them: a
// column of buttons, one per visit captioned with its date, the selected
// one tinted; beside them the selected visit's type, status, date, order
// number, note and people (hidden while none is selected); and the
// commands add, edit, delete and print.

#include "zorScaleRecordButtons.h"
#include "zorUser.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

class QAction;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QToolBar;
class QVBoxLayout;
class TEventManager;
class TScale;
class TScaleManager;
class TScalePeopleList;
struct TScaleService;

class TScaleServicePanel : public QWidget {
    Q_OBJECT
public:
    // The tint of the selected visit's button.
    static QColor SelectedColour() { return TScaleRecordButtons::SelectedColour(); }

    // user: the logged-in user; receiver: the main window, told about
    // deleted visits (the detail window tells about saved ones).
    TScaleServicePanel(TScale &scale, TScaleManager &manager, TEventManager &events, const TUser &user,
                       QObject *receiver, QWidget *parent = nullptr);

    // Reads the scale's visits again and shows them with that one selected
    // (0: none). False, with what was read shown, when the read failed.
    bool Reload(qint32 serviceIdToSelect = 0);
    // Shows the visits the scale holds, without reading.
    void ShowServices(qint32 serviceIdToSelect = 0);
    // Selects the visit of that id (0 or an unknown id: none); true when
    // one is selected.
    bool SelectService(qint32 serviceId);
    // Selects the visit of that event (WM_OPEN_RECORD).
    bool SelectServiceOfEvent(qint32 eventId);
    qint32 SelectedServiceId() const { return FSelectedId; }
    const TScaleService *SelectedService() const;
    // The selected visit's place in the scale's list (-1: none).
    int SelectedIndex() const;

    const QList<QPushButton *> &Buttons() const;
    QGroupBox *Details() const { return FDetails; }
    QLabel *ValueType() const { return FValueType; }
    QLabel *ValueStatus() const { return FValueStatus; }
    QLabel *ValueDate() const { return FValueDate; }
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
    // Another visit (or none) is shown.
    void SelectionChanged();

protected:
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();
    void ShowSelected();

    TScale &FScale;
    TScaleManager &FManager;
    TEventManager &FEvents;
    TUser FUser;
    QPointer<QObject> FReceiver;
    qint32 FSelectedId = 0;

    QToolBar *FBar = nullptr;
    QAction *FActAdd = nullptr;
    QAction *FActEdit = nullptr;
    QAction *FActDelete = nullptr;
    QAction *FActPrint = nullptr;
    TScaleRecordButtons *FScroll = nullptr;
    QGroupBox *FDetails = nullptr;
    QLabel *FLabelType = nullptr;
    QLabel *FLabelStatus = nullptr;
    QLabel *FLabelDate = nullptr;
    QLabel *FLabelOrder = nullptr;
    QLabel *FLabelNote = nullptr;
    QLabel *FValueType = nullptr;
    QLabel *FValueStatus = nullptr;
    QLabel *FValueDate = nullptr;
    QLabel *FValueOrder = nullptr;
    QPlainTextEdit *FValueNote = nullptr;
    TScalePeopleList *FPeople = nullptr;
};
