#include "ui/PadHintBar.h"

namespace {

// Room at the sides only: the hints take no more height than the status line's text.
constexpr QMargins hintMargins(12, 0, 12, 0);

} // namespace

PadHintBar::PadHintBar(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("padHints"));
    setTextFormat(Qt::RichText);
    setContentsMargins(hintMargins);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::AlternateBase);
    hide();
}
