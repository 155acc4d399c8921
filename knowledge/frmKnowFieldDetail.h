#pragma once
// The field window of the type window: the name of one field of the type
// being edited and whether it holds the address shown on the map. OK
// changes the field in the manager's TypeFields, or appends a new one
// (stored when the type is saved). One exists at a time.

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TKnowledgeManager;

class TFormKnowFieldDetail : public QDialog {
    Q_OBJECT
public:
    // fieldIndex: the field of TypeFields to edit, -1 for a new field.
    TFormKnowFieldDetail(TKnowledgeManager *manager, int fieldIndex, QWidget *parent = nullptr);
    ~TFormKnowFieldDetail() override;

    // The field window open now, null when none.
    static TFormKnowFieldDetail *Current();

    int FieldIndex() const { return FIndex; }
    QLineEdit *EditName() const { return FName; }
    QCheckBox *CheckAddress() const { return FAddress; }
    QPushButton *ButtonOk() const { return FOk; }
    QPushButton *ButtonCancel() const { return FCancel; }

public Q_SLOTS:
    void OkClick();

protected:
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();

    TKnowledgeManager *FManager;
    int FIndex;
    QString FOriginalName;
    QLabel *FLabelName = nullptr;
    QLineEdit *FName = nullptr;
    QCheckBox *FAddress = nullptr;
    QPushButton *FOk = nullptr;
    QPushButton *FCancel = nullptr;
};
