#pragma once
// The "..." buttons of the party windows' fields that open a list to choose
// from (a type, a city, a position): a narrow button running its action,
// beside its field on one row.

class QAction;
class QToolButton;
class QWidget;

namespace zorChooser {
// A button named "Btn" + the action's name without its "Akc" that runs the
// action and takes the focus like an edit.
QToolButton *Button(QAction *action, QWidget *parent);
// The field and its button on one row, the field taking the width.
QWidget *Row(QWidget *field, QWidget *button, QWidget *parent);
} // namespace zorChooser
