#pragma once

class InfoButton;
class QWidget;

// The help button of the row that holds `control`: the control itself when it is one, else the
// info button beside it in its row; null for a control without help.
InfoButton* helpButtonFor(QWidget* control);
