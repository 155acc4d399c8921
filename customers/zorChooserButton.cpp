/*
 * Builds the narrow action buttons that sit beside fields, and the zero-margin row that holds a
 * field and its button.
 */
#include "zorChooserButton.h"

#include <QAction>
#include <QHBoxLayout>
#include <QToolButton>
#include <QWidget>

namespace zorChooser {

QToolButton *Button(QAction *action, QWidget *parent)
{
    auto *b = new QToolButton(parent);
    // mid(3) drops the first three characters of the action's name, so an action named AkcCity
    // gives a button named BtnCity.
    b->setObjectName(QStringLiteral("Btn") + action->objectName().mid(3));
    b->setDefaultAction(action);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setFixedWidth(28);
    b->setFocusPolicy(Qt::StrongFocus);
    return b;
}

QWidget *Row(QWidget *field, QWidget *button, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *l = new QHBoxLayout(row);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(field, 1);
    l->addWidget(button);
    return row;
}

} // namespace zorChooser
