#include "ui/PadHintBar.h"

namespace {

// Read from the couch: a size up from the window's text.
constexpr double hintFontScale = 1.2;
constexpr QMargins hintMargins(20, 6, 20, 6);

} // namespace

PadHintBar::PadHintBar(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("padHints"));
    setTextFormat(Qt::RichText);
    setContentsMargins(hintMargins);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::AlternateBase);
    QFont bigger = font();
    bigger.setPointSizeF(bigger.pointSizeF() * hintFontScale);
    setFont(bigger);
    hide();
}
