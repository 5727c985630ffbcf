#pragma once

class QWidget;

enum class PadDirection { None, Up, Down, Left, Right };

// The control a pad's direction leads to from `from`, by where the controls sit on screen
// rather than by the Tab order: of the controls that take the focus by Tab and are visible and
// enabled inside `scope`, the nearest one lying that way, a control in line counting as nearer
// than one off to the side. Null when nothing lies that way. The tab bars are left out, since
// the shoulder buttons switch tabs, and so are the scroll areas the pages sit in.
QWidget* nextFocusInDirection(QWidget* scope, QWidget* from, PadDirection direction);

// The control nearest the top left of `scope`, where the focus starts on a page or in a dialog
// that the pad enters; null when `scope` holds no control.
QWidget* firstFocusIn(QWidget* scope);
