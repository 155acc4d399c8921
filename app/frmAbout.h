#pragma once
// The about window: program name and version, the maker and a web link.

#include <QDialog>

class QLabel;
class QPushButton;

// A label that is underlined while the mouse is over it and opens its own
// text with the system's handler when clicked.
class TzorLinkLabel : public QWidget {
    Q_OBJECT
public:
    explicit TzorLinkLabel(QWidget *parent = nullptr);
    void SetText(const QString &text);
    QString Text() const;
    bool IsUnderlined() const;

Q_SIGNALS:
    void Clicked(const QString &text);

protected:
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    QLabel *FLabel;
};

class TFormAbout : public QDialog {
    Q_OBJECT
public:
    explicit TFormAbout(QWidget *parent = nullptr);

    // "Tremola - wersja 0.1.0.0": four numbers joined by points.
    static QString VersionText();
    QString ShownVersionText() const;
    TzorLinkLabel *Link() const { return FLink; }
    // The database's health below the maker (hidden while empty).
    void SetHealthText(const QString &text);
    QLabel *LabelHealth() const { return FHealth; }

protected:
    void changeEvent(QEvent *e) override;

private:
    void Retranslate();

    QLabel *FVersion;
    QLabel *FMaker;
    TzorLinkLabel *FLink;
    QPushButton *FOk;
    QLabel *FHealth;
    QString FHealthText;
};
