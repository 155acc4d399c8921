#pragma once
// Openers of the scale manager's dictionary windows, and the main window's
// commands that open them in browsing mode:
//   AkcTabLegalType  Ctrl+Shift+7  legal verification types
// Each window is modal and exists once; opening it again while it is open
// brings it forward. The openers return true when the window was closed
// with OK (choosing mode): the chosen entry is then the manager's
// LastLegalTypeId. receiver is the main window, which gets the change
// notifications.

#include <QSet>
#include <QtGlobal>

class QAction;
class QObject;
class QWidget;
class TCustomerManager;
class TScaleManager;

bool ShowLegalTypeList(bool browsing, qint32 idToShow, TScaleManager *manager, QObject *receiver,
                       QWidget *parent = nullptr);
// The same for the scale statuses, sensor types, indicator types, service
// types and paint colours; the chosen entry is the manager's last id of
// that dictionary (LastScaleStatusId, LastSensorTypeId, LastMeasTypeId,
// LastServiceTypeId, LastScaleColourId).
bool ShowScaleStatusList(bool browsing, qint32 idToShow, TScaleManager *manager, QObject *receiver,
                         QWidget *parent = nullptr);
bool ShowSensorTypeList(bool browsing, qint32 idToShow, TScaleManager *manager, QObject *receiver,
                        QWidget *parent = nullptr);
bool ShowMeasTypeList(bool browsing, qint32 idToShow, TScaleManager *manager, QObject *receiver,
                      QWidget *parent = nullptr);
bool ShowServiceTypeList(bool browsing, qint32 idToShow, TScaleManager *manager, QObject *receiver,
                         QWidget *parent = nullptr);
bool ShowColorList(bool browsing, qint32 idToShow, TScaleManager *manager, QObject *receiver,
                   QWidget *parent = nullptr);
// Capacity sets; the chosen one is the manager's LastScaleWeightId.
bool ShowScaleWeightList(bool browsing, qint32 idToShow, TScaleManager *manager, QObject *receiver,
                         QWidget *parent = nullptr);
// Scale types and kinds of the producers (the lists of the producer
// manager), opened on the given producer, type and kind; the chosen type
// and kind are the manager's LastScaleTypeId and LastScaleKindId.
bool ShowScaleTypeList(bool browsing, qint32 producerId, qint32 typeId, qint32 kindId, TScaleManager *manager,
                       TCustomerManager *producers, QObject *receiver, QWidget *parent = nullptr);
// The attributes with the given ones checked; on OK the checked ones are
// the manager's chosen attributes.
bool ShowScaleAttributeList(TScaleManager *manager, const QSet<qint32> &checkedIds, QObject *receiver,
                            QWidget *parent = nullptr);

// The command, owned by the main window and added to it (so its shortcut
// works); its text follows the language.
QAction *CreateAkcTabLegalType(QWidget *mainWindow, TScaleManager *manager);
