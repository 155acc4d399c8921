#pragma once
// The view of the user tree (the main window's TreeUsers): whole rows
// selected, no expanding on double click, header sorting by the rules of
// the model, incremental search on user names, and the rule that a double
// click on an expand button opens no window.

#include <QElapsedTimer>
#include <QHash>
#include <QIcon>
#include <QList>
#include <QPersistentModelIndex>
#include <QTreeView>

class TIniManager;
class TUserManager;

class TUserTreeView : public QTreeView {
    Q_OBJECT
public:
    // Typed characters add to the search text within this time.
    static constexpr int SearchTimeoutMs = 3000;

    TUserTreeView(TUserManager *users, TIniManager *ini, QWidget *parent = nullptr);

    // The event image list: image 0 for users, a status's icon index for events.
    void SetImages(const QList<QIcon> &images);
    // A drawn image list used until the main window gives its own.
    static QList<QIcon> DefaultImages();

    // Fills the tree the way start-up does: only when the settings load the
    // users and the logged-in user may see them. True when it was filled.
    bool FillAtStart();

    // Header click: toggles the column's direction and sorts by it.
    void SortByHeader(int column);

    void keyboardSearch(const QString &search) override;
    QString SearchText() const { return FSearch; }
    // Whether the point (viewport coordinates) lies on a node's expand button.
    bool IsOnExpandButton(const QPoint &pos) const;

Q_SIGNALS:
    // A double click on a node that may open its window.
    void OpenNodeRequested(const QModelIndex &index);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void ShowSortIndicator(int column, Qt::SortOrder order);
    bool SearchMatches(const QModelIndex &index) const;

    TUserManager *FUsers;
    TIniManager *FIni;
    QString FSearch;
    QElapsedTimer FSearchClock;
    QPersistentModelIndex FLastHit;
};
