#pragma once

#include <QLabel>
#include <QStringList>

class PadService;

// The controller page's status line: the connected controllers by name, or that there are
// none. The names come from SDL and are shown as they are, so a name cannot pass for markup.
class PadStatusLabel : public QLabel {
    Q_OBJECT

public:
    explicit PadStatusLabel(PadService* pads, QWidget* parent = nullptr);

private:
    void showPads(const QStringList& names);
};

// The status line's text for these controllers.
QString padConnectionText(const QStringList& names);
