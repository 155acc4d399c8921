#pragma once
// The type window: the name of a knowledge element type, its fields (up
// to five, one of them the address field) and whether its elements have
// a description. Fields are added, renamed and removed in the manager's
// TypeFields; OK saves the type with its fields in one transaction and
// tells the main window. One exists at a time.

#include "modKnowledgeManager.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TFormKnowTypeDetail : public QDialog {
    Q_OBJECT
public:
    // type: the type to edit, Id 0 for a new one. receiver: the main
    // window, told about the saved type.
    TFormKnowTypeDetail(TKnowledgeManager *manager, QObject *receiver, const TKnowType &type,
                        QWidget *parent = nullptr);
    ~TFormKnowTypeDetail() override;

    // The type window open now, null when none.
    static TFormKnowTypeDetail *Current();

    qint32 TypeId() const { return FType.Id; }
    QLineEdit *EditName() const { return FName; }
    QListWidget *FieldList() const { return FFields; }
    QPushButton *ButtonAddField() const { return FAddField; }
    QPushButton *ButtonEditField() const { return FEditField; }
    QPushButton *ButtonDeleteField() const { return FDeleteField; }
    QCheckBox *CheckDescription() const { return FDescription; }
    QPushButton *ButtonOk() const { return FOk; }
    QPushButton *ButtonCancel() const { return FCancel; }
    // The TypeFields index of a line of the field list, -1 outside.
    int FieldIndexOfRow(int row) const;

public Q_SLOTS:
    void AddFieldClick();
    void EditFieldClick();
    void DeleteFieldClick();
    void OkClick();

protected:
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();
    // Lists the active fields not removed; the line of `select` (a
    // TypeFields index) becomes current.
    void ShowFields(int select);

    TKnowledgeManager *FManager;
    QPointer<QObject> FReceiver;
    TKnowType FType;
    QLabel *FLabelName = nullptr;
    QLabel *FLabelFields = nullptr;
    QLineEdit *FName = nullptr;
    QListWidget *FFields = nullptr;
    QPushButton *FAddField = nullptr;
    QPushButton *FEditField = nullptr;
    QPushButton *FDeleteField = nullptr;
    QCheckBox *FDescription = nullptr;
    QPushButton *FOk = nullptr;
    QPushButton *FCancel = nullptr;
};
