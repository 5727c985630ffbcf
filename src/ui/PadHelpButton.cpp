#include "ui/PadHelpButton.h"

#include "ui/form/InfoButton.h"

#include <QWidget>

namespace {

// A row holds its control, or the pair the control is part of, beside the info button: the
// button is a sibling of the control or of one of its two nearest containers.
constexpr int rowDepth = 3;

} // namespace

InfoButton* helpButtonFor(QWidget* control) {
    if (auto* button = qobject_cast<InfoButton*>(control))
        return button;
    QWidget* level = control;
    for (int depth = 0; level && depth < rowDepth; ++depth, level = level->parentWidget()) {
        QWidget* row = level->parentWidget();
        if (!row)
            return nullptr;
        const QList<InfoButton*> buttons =
            row->findChildren<InfoButton*>(Qt::FindDirectChildrenOnly);
        if (buttons.size() == 1)
            return buttons.first();
        // A page lays out many rows side by side: none of its buttons is this control's.
        if (buttons.size() > 1)
            return nullptr;
    }
    return nullptr;
}
