#pragma once
// A command of the main window that a subsystem contributes (a dictionary
// or list window's opener): owned by the main window and added to it, so
// that its shortcut works, with a text that follows the language.

#include <QKeySequence>

#include <functional>

class QAction;
class QWidget;

QAction *zorMakeWindowCommand(QWidget *mainWindow, const char *name, const char *textId, const QKeySequence &keys,
                              std::function<void()> open);
