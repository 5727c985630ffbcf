#include "ui/GameMode.h"

#include "paths/AppPaths.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <cmath>

namespace {

// Valve's floor for text at 1280x800. The window's smallest text is its notes, at 11/13 of
// the window's font, so the font itself has to be this much larger.
constexpr int smallestTextPixels = 9;
constexpr double noteScale = 11.0 / 13.0;

bool isGamescopeSession() {
    const QList<QByteArray> desktops = qgetenv("XDG_CURRENT_DESKTOP").toLower().split(':');
    return desktops.contains(QByteArrayLiteral("gamescope"));
}

} // namespace

bool isGameMode() {
    return isGamescopeSession() || qgetenv("SteamDeck") == QByteArrayLiteral("1") ||
           AppPaths::isSteamDeck();
}

void applyGameModeLook() {
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    const int fontPixels = int(std::ceil(smallestTextPixels / noteScale));
    QFont font = QApplication::font();
    if (QFontInfo(font).pixelSize() < fontPixels) {
        font.setPixelSize(fontPixels);
        QApplication::setFont(font);
    }
}
