#pragma once

#include <QLabel>
#include <QStringList>

class PadService;

// The controller page's status line: the connected controllers by name, or that there are
// none, on one line. Controller names can be long, so a line too long for the room it gets is
// cut short with an ellipsis rather than widen the page, and the whole line is the tool tip.
// The names come from SDL and are shown as they are, so a name cannot pass for markup.
class PadStatusLabel : public QLabel {
    Q_OBJECT

public:
    explicit PadStatusLabel(PadService* pads, QWidget* parent = nullptr);

    // The line as drawn: the whole text, or its start and an ellipsis.
    QString shownText() const;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPads(const QStringList& names);
    void refreshToolTip();
};

// The status line's text for these controllers.
QString padConnectionText(const QStringList& names);
