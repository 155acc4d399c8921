#pragma once
// The column of record buttons of a scale window tab: one button per record
// (a verification, a service), the selected one tinted, scrolled into sight
// when the column is longer than the tab.

#include <QColor>
#include <QList>
#include <QScrollArea>
#include <QString>

class QPushButton;
class QVBoxLayout;

class TScaleRecordButtons : public QScrollArea {
    Q_OBJECT
public:
    static QColor SelectedColour() { return QColor(0xCC, 0xE0, 0xF7); }

    struct TEntry {
        qint32 Id = 0;
        QString Caption;
        QString ToolTip;
    };

    // columnName names the column; buttonPrefix and the record id name each
    // button ("BtnLegal12").
    TScaleRecordButtons(const QString &columnName, const QString &buttonPrefix, int width, QWidget *parent = nullptr);

    // Replaces the buttons, in the records' order; none is tinted.
    void SetRecords(const QList<TEntry> &records);
    // Tints the button of that record (none for 0) and scrolls it into sight.
    void ShowSelected(qint32 id);
    const QList<QPushButton *> &Buttons() const { return FButtons; }

Q_SIGNALS:
    void Clicked(qint32 id);

private:
    QString FPrefix;
    QWidget *FColumn = nullptr;
    QVBoxLayout *FLayout = nullptr;
    QList<QPushButton *> FButtons;
};
