#pragma once
// The verification due list window ("Verification due"), one instance: the
// filters, the scales grouped by customer and coloured by urgency, and the
// actions on them: export, print, planning verification events, letters to
// the customers and the yearly plan. Saved scales, verifications and
// events (change notifications) refresh it.

#include "modRecallManager.h"
#include "zorScaleWindowContext.h"

#include <QTimer>
#include <QWidget>

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTreeView;
class TFbConnection;
class TRecallTreeModel;

struct TRecallWindowContext {
    TFbConnection *Connection = nullptr;
    TScaleWindowContext Scales;
    QString SettingsFile; // the firm's details for the letters
    QString ReportFolder; // empty: the printer folder beside the program
};

class TFormRecall : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *WindowName = "TFormRecall";
    // The wait after a change notification before the list is read again,
    // so that a burst of changes reads it once.
    static constexpr int RefreshDelayMs = 300;

    explicit TFormRecall(const TRecallWindowContext &context, QWidget *parent = nullptr);
    ~TFormRecall() override;

    static TFormRecall *Instance();

    TRecallManager *Manager() const { return FManager.get(); }
    TRecallTreeModel *Model() const { return FModel; }
    QTreeView *Tree() const { return FTree; }
    QDateEdit *DateFrom() const { return FFrom; }
    QDateEdit *DateTo() const { return FTo; }
    QCheckBox *UnplannedOnly() const { return FUnplanned; }
    QCheckBox *NeverVerified() const { return FNever; }
    QLabel *StatusText() const { return FStatus; }
    QPushButton *Button(const char *name) const;

    TRecallFilter Filter() const;
    // The selected scales (a selected group gives all of its scales).
    QList<TRecallRow> SelectedRows() const;

public Q_SLOTS:
    // Reads the list again; a range that ends before it starts is refused
    // with a message and nothing is read.
    bool Refresh();
    void ExportList();
    void PrintList();
    void PlanVerifications();
    void WriteLetters();
    void ShowYearPlan();

protected:
    bool event(QEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void FillCriteria();
    void OpenIndex(const QModelIndex &index);
    void Retranslate();

    TRecallWindowContext FContext;
    std::unique_ptr<TRecallManager> FManager;
    TRecallManager::TCriteria FCriteria;
    TRecallTreeModel *FModel = nullptr;
    QTreeView *FTree = nullptr;
    QLabel *FFromLabel = nullptr;
    QLabel *FToLabel = nullptr;
    QLabel *FRegionLabel = nullptr;
    QLabel *FProducerLabel = nullptr;
    QLabel *FTypeLabel = nullptr;
    QDateEdit *FFrom = nullptr;
    QDateEdit *FTo = nullptr;
    QComboBox *FRegion = nullptr;
    QComboBox *FProducer = nullptr;
    QComboBox *FType = nullptr;
    QCheckBox *FUnplanned = nullptr;
    QCheckBox *FNever = nullptr;
    QLabel *FStatus = nullptr;
    QList<QPushButton *> FButtons;
    QTimer FRefreshTimer;
};
