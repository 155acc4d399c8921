#pragma once
// The legal verifications of one scale, as the scale window's tab shows
// them: a column of buttons, one per verification captioned with its legal
// type, the selected one tinted; beside them the selected verification's
// type, status, dates, order number, note and people (hidden while none is
// selected); and the commands add, edit, delete and print.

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
struct TScaleLegalisation;

class TScaleLegalPanel : public QWidget {
    Q_OBJECT
public:
    // The tint of the selected verification's button.
    static QColor SelectedColour() { return TScaleRecordButtons::SelectedColour(); }

    // user: the logged-in user; receiver: the main window, told about
    // deleted verifications (the detail window tells about saved ones).
    TScaleLegalPanel(TScale &scale, TScaleManager &manager, TEventManager &events, const TUser &user, QObject *receiver,
                     QWidget *parent = nullptr);

    // Reads the scale's verifications again and shows them with that one
    // selected (0: none). False, with what was read shown, when the read
    // failed.
    bool Reload(qint32 legalIdToSelect = 0);
    // Shows the verifications the scale holds, without reading.
    void ShowLegalisations(qint32 legalIdToSelect = 0);
    // Selects the verification of that id (0 or an unknown id: none); true
    // when one is selected.
    bool SelectLegal(qint32 legalId);
    // WM_OPEN_RECORD: kind zorOpenRecord::LegalByEvent selects by the
    // event id, LegalById by the verification's own id.
    bool OpenRecord(qint32 kind, qint32 id);
    qint32 SelectedLegalId() const { return FSelectedId; }
    const TScaleLegalisation *SelectedLegal() const;

    const QList<QPushButton *> &Buttons() const;
    QGroupBox *Details() const { return FDetails; }
    QLabel *ValueLegalType() const { return FValueType; }
    QLabel *ValueStatus() const { return FValueStatus; }
    QLabel *ValueStart() const { return FValueStart; }
    QLabel *ValueStop() const { return FValueStop; }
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
    QLabel *FLabelStart = nullptr;
    QLabel *FLabelStop = nullptr;
    QLabel *FLabelOrder = nullptr;
    QLabel *FLabelNote = nullptr;
    QLabel *FValueType = nullptr;
    QLabel *FValueStatus = nullptr;
    QLabel *FValueStart = nullptr;
    QLabel *FValueStop = nullptr;
    QLabel *FValueOrder = nullptr;
    QPlainTextEdit *FValueNote = nullptr;
    TScalePeopleList *FPeople = nullptr;
};
