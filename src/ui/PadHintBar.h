#pragma once

#include <QLabel>

// The end of the window's status line that says, while a pad is in use, what its buttons do
// on the focused control, with the labels printed on that pad.
class PadHintBar : public QLabel {
    Q_OBJECT

public:
    explicit PadHintBar(QWidget* parent = nullptr);
};
