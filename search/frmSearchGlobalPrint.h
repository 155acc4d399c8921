#pragma once
// The column choice window of the search print: every visible column of
// the result by caption, all ticked when it opens (the print marks are
// cleared then). OK marks the ticked columns and prints; with none ticked
// it warns. The window closes when the preview was shown. Modal, one at a
// time.

#include <QDialog>

#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;
class TSearchManager;

class TFormSearchGlobalPrint : public QDialog {
    Q_OBJECT
public:
    // print runs the print and answers whether the preview was shown.
    TFormSearchGlobalPrint(TSearchManager &manager, std::function<bool()> print, QWidget *parent = nullptr);
    ~TFormSearchGlobalPrint() override;

    static TFormSearchGlobalPrint *Instance();

    QTreeWidget *List() const { return FList; }
    QPushButton *ButtonOk() const { return FOk; }
    QPushButton *ButtonCancel() const { return FCancel; }

public Q_SLOTS:
    void Confirm();

protected:
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();

    TSearchManager &FManager;
    std::function<bool()> FPrint;
    QLabel *FTitle = nullptr;
    QLabel *FListLabel = nullptr;
    QTreeWidget *FList = nullptr;
    QPushButton *FOk = nullptr;
    QPushButton *FCancel = nullptr;
};
