#pragma once
// The list window of a dictionary: a grid of its entries with add, edit,
// delete, close and (for some dictionaries) a search panel. Browsing mode
// edits the dictionary; choosing mode also hands one entry back to the
// window that opened it (OK stores its id as the manager's last id).
// A dictionary's own list window is this class with its particulars; one
// list window of each dictionary exists at a time.

#include "zorDictKind.h"

#include <QDialog>
#include <QPointer>

#include <memory>
#include <utility>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QTableView;
class QTimer;
class QToolBar;
class TDictListModel;
class TDictSource;
class TFormDictDetail;

class TFormDictList : public QDialog {
    Q_OBJECT
public:
    static constexpr int SearchDelayMs = 500;

    // receiver: the main window, told about saved and deleted entries.
    TFormDictList(const TDictKind &kind, std::shared_ptr<TDictSource> source, bool browsing, qint32 idToShow,
                  QObject *receiver, QWidget *parent = nullptr);
    ~TFormDictList() override;

    // The open list window of a dictionary (by its ListWindow), null when none.
    static TFormDictList *Instance(const char *listWindow);
    // Opens a list window modally unless the dictionary's list is already
    // open (that one is brought forward instead). True when it was closed
    // with OK; the chosen id is then the manager's last id.
    template <class TForm, class... A>
    static bool ShowModal(A &&...args)
    {
        if (TFormDictList *open = Instance(TForm::WindowName)) {
            open->raise();
            open->activateWindow();
            return false;
        }
        auto *w = new TForm(std::forward<A>(args)...);
        w->setAttribute(Qt::WA_DeleteOnClose);
        return w->exec() == QDialog::Accepted;
    }

    const TDictKind &Kind() const { return FKind; }
    TDictSource *Source() const { return FSource.get(); }
    bool IsBrowsing() const { return FBrowsing; }
    QTableView *Grid() const { return FGrid; }
    TDictListModel *Model() const { return FModel; }
    QToolBar *ToolBar() const { return FBar; }
    QAction *ActAdd() const { return FActAdd; }
    QAction *ActEdit() const { return FActEdit; }
    QAction *ActDelete() const { return FActDelete; }
    QAction *ActSearch() const { return FActSearch; } // null without a search
    QAction *ActOk() const { return FActOk; }
    QAction *ActCancel() const { return FActCancel; }
    QAction *ActClose() const { return FActClose; }
    QWidget *SearchPanel() const { return FSearchPanel; }
    QLineEdit *EditSearch() const { return FSearch; }
    QTimer *SearchTimer() const { return FSearchTimer; }
    // The row and id of the grid's current row (-1 and 0 when none).
    int CurrentRow() const;
    qint32 CurrentId() const;

public Q_SLOTS:
    // A dictionary whose entries need more than the generic detail window
    // and delete question takes these over.
    virtual void AddClick();
    virtual void EditClick();
    virtual void DeleteClick();
    void OkClick();
    void SearchToggled(bool on);
    // Re-reads the list with the search text and moves to the id (the first
    // row when it is not listed).
    void OpenList(qint32 idToShow);

protected:
    // The detail window of this dictionary, for a new (id 0) or an existing entry.
    virtual TFormDictDetail *CreateDetail(qint32 id, const QString &name, const QString &note);
    std::shared_ptr<TDictSource> SharedSource() const { return FSource; }
    QObject *Receiver() const { return FReceiver; }
    // The row a delete leaves current: the one after, else the one before.
    qint32 IdAfterDelete(int row) const;

    bool eventFilter(QObject *o, QEvent *e) override;
    bool event(QEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();
    void ResizeColumns();
    void GridActivated();
    void ApplyBarStyle(int viewStyleCode);
    bool RunDetail(TFormDictDetail *detail);

    TDictKind FKind;
    std::shared_ptr<TDictSource> FSource;
    bool FBrowsing;
    QPointer<QObject> FReceiver;
    QString FSearchText;
    TDictListModel *FModel = nullptr;
    QToolBar *FBar = nullptr;
    QTableView *FGrid = nullptr;
    QWidget *FSearchPanel = nullptr;
    QLabel *FSearchLabel = nullptr;
    QLineEdit *FSearch = nullptr;
    QTimer *FSearchTimer = nullptr;
    QAction *FActAdd = nullptr;
    QAction *FActEdit = nullptr;
    QAction *FActDelete = nullptr;
    QAction *FActSearch = nullptr;
    QAction *FActOkSeparator = nullptr;
    QAction *FActOk = nullptr;
    QAction *FActCancel = nullptr;
    QAction *FActClose = nullptr;
};
