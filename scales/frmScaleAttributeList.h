#pragma once
// The attribute list: every scale attribute as a check-box line, opened by
// the scale detail with the ids of the attributes its scale has (those
// lines start checked). Add, edit and delete (lines above id 10) refill the
// lines and check again the ids given at opening; OK makes the checked
// lines the scale manager's chosen attributes. One exists at a time.

#include "zorMainTypes.h"

#include <QDialog>
#include <QPointer>
#include <QSet>

#include <memory>

class QAction;
class QListWidget;
class QToolBar;
class TDictSource;
class TScaleManager;

class TFormScaleAttributeList : public QDialog {
    Q_OBJECT
public:
    static constexpr const char *WindowName = "TFormScaleAttributeList";

    // receiver: the main window, told about saved and deleted attributes.
    TFormScaleAttributeList(TScaleManager *manager, const QSet<qint32> &checkedIds, QObject *receiver,
                            QWidget *parent = nullptr);
    ~TFormScaleAttributeList() override;
    static TFormScaleAttributeList *Instance();

    QListWidget *CheckList() const { return FList; }
    QAction *ActAdd() const { return FActAdd; }
    QAction *ActEdit() const { return FActEdit; }
    QAction *ActDelete() const { return FActDelete; }
    QAction *ActOk() const { return FActOk; }
    QAction *ActCancel() const { return FActCancel; }
    // The ids of the checked lines, in list order.
    QList<qint32> CheckedIds() const;
    // The id of the current line (0 when none).
    qint32 CurrentId() const;

public Q_SLOTS:
    void AddClick();
    void EditClick();
    void DeleteClick();
    void OkClick();
    // Re-reads the attributes, checks the ids given at opening and moves to
    // the id (the first line when it is not listed).
    void Refill(qint32 idToShow);

protected:
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();

    TScaleManager *FManager;
    std::shared_ptr<TDictSource> FSource;
    QSet<qint32> FOpeningChecks;
    QPointer<QObject> FReceiver;
    QToolBar *FBar = nullptr;
    QListWidget *FList = nullptr;
    QAction *FActAdd = nullptr;
    QAction *FActEdit = nullptr;
    QAction *FActDelete = nullptr;
    QAction *FActOk = nullptr;
    QAction *FActCancel = nullptr;
};
