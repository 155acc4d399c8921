#pragma once
// A short numeric edit with up and down buttons. The edit holds free text,
// so a window can tell a typed non-number from a number when it validates.

#include <QWidget>

class QLineEdit;
class QToolButton;

class TzorSpinEdit : public QWidget {
    Q_OBJECT
public:
    TzorSpinEdit(int minimum, int maximum, int maxLength, QWidget *parent = nullptr);

    QLineEdit *Edit() const { return FEdit; }
    QString Text() const;
    void SetValue(int value);
    void StepBy(int steps);

private:
    QLineEdit *FEdit;
    QToolButton *FUp;
    QToolButton *FDown;
    int FMin;
    int FMax;
};
