#pragma once

#include <QString>

class QWidget;

// The floating help beside an info button. One panel at most is open; it lives inside the
// anchor's window and closes on a click elsewhere, on Escape, when the window is resized
// and when another one opens.
void showHelpPanel(QWidget* anchor, const QString& briefHtml, const QString& fullHtml);
void closeHelpPanel();

// Puts the panel under the anchor, its right edge just past the anchor's, or above the
// anchor when there is no room below; always inside the window.
void placeHelpPanel(QWidget* panel, QWidget* anchor);
