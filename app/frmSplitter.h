#pragma once
// The splash window shown while the program starts: a picture, a line of
// text and a bar counting the start-up steps.

#include <QWidget>

class QLabel;
class QProgressBar;

class TFormSplitter : public QWidget {
    Q_OBJECT
public:
    explicit TFormSplitter(int steps, QWidget *parent = nullptr);
    // Moves the bar to the step and repaints at once.
    void SetStep(int step);
    int Step() const;
    int Steps() const;

private:
    QLabel *FLabel;
    QProgressBar *FBar;
};
