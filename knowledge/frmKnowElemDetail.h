#pragma once
// The element window: one edit per field of the element's type (the five
// slots, an edit for each active field, stacked 24 pixels apart) and the
// description when the type has one. OK saves the element with all its
// values in one transaction; a failure keeps the window open. One exists
// at a time.

#include "modKnowledgeManager.h"

#include <QDialog>

#include <array>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

class TFormKnowElemDetail : public QDialog {
    Q_OBJECT
public:
    static constexpr int RowSpacing = 24;
    static constexpr int Top = 8;

    // element: the element to edit with its values, Number 0 for a new one.
    TFormKnowElemDetail(TKnowledgeManager *manager, const TKnowType &type, const TKnowElement &element,
                        QWidget *parent = nullptr);
    ~TFormKnowElemDetail() override;

    // The element window open now, null when none.
    static TFormKnowElemDetail *Current();

    qint32 Number() const { return FElement.Number; }
    QLineEdit *EditSlot(int slot) const { return FEdits.at(slot); }
    QLabel *LabelSlot(int slot) const { return FLabels.at(slot); }
    QPlainTextEdit *EditDescription() const { return FDescription; }
    QLabel *LabelDescription() const { return FLabelDescription; }
    QWidget *Fields() const { return FFieldArea; }
    QPushButton *ButtonOk() const { return FOk; }
    QPushButton *ButtonCancel() const { return FCancel; }

public Q_SLOTS:
    void OkClick();

protected:
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();
    // Places the shown edits from the top and sizes the window after them.
    void PlaceFields();

    TKnowledgeManager *FManager;
    TKnowType FType;
    TKnowElement FElement;
    QWidget *FFieldArea = nullptr;
    std::array<QLabel *, TKnowElement::SlotCount> FLabels{};
    std::array<QLineEdit *, TKnowElement::SlotCount> FEdits{};
    QLabel *FLabelDescription = nullptr;
    QPlainTextEdit *FDescription = nullptr;
    QPushButton *FOk = nullptr;
    QPushButton *FCancel = nullptr;
};
