/*
 * Stress-tests the window's layout: it shows the window with the given settings, requests a series
 * of sizes with a tab change after each, then clicks the checkable tool buttons. The window's own
 * resize counter is read around each request, and the largest count for one request decides
 * between a result of 0 and 1.
 */
#include "diagnostics/DiagnosticModes.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

namespace {

// Sizes cycle through widths 620 to 1340 and heights 500 to 1050.
constexpr int baseWidth = 620;
// 17 and 11 share no factor, so width and height pairs repeat only after 187 rounds; round 17, for
// example, gives 620 by 830.
constexpr int widthSteps = 17;
constexpr int widthStep = 45;
constexpr int baseHeight = 500;
constexpr int heightSteps = 11;
constexpr int heightStep = 55;

constexpr int settleTurnsAfterResize = 8;
constexpr int settleTurnsAfterTabChange = 4;
// More resize events than this for one request means the layout is resizing the window.
constexpr int mostResizesPerRequest = 10;

void processEvents(int turns) {
    for (int i = 0; i < turns; ++i)
        QApplication::processEvents();
}

} // namespace

int runStressResize(QTextStream& out, const QString& iniPath, int rounds) {
    MainWindow window;
    window.setAskBeforeClosing(false);
    window.loadFile(iniPath);
    window.show();
    QApplication::processEvents();
    // Resize events counted up to here, such as those from showing the window, are left out of the
    // total.
    const int start = window.resizeCount();
    int previous = start;
    int worst = 0;

    for (int round = 0; round < rounds; ++round) {
        window.resize(baseWidth + (round % widthSteps) * widthStep,
                      baseHeight + (round % heightSteps) * heightStep);
        processEvents(settleTurnsAfterResize);
        // Measured before the tab change, so that its events are not charged to the size request.
        worst = std::max(worst, window.resizeCount() - previous);
        if (auto* tabs = window.findChild<QTabWidget*>())
            tabs->setCurrentIndex(round % tabs->count());
        processEvents(settleTurnsAfterTabChange);
        // Moves the baseline past the tab change's events; they still count in the printed total.
        previous = window.resizeCount();
    }
    for (QToolButton* button : window.findChildren<QToolButton*>()) {
        if (button->isCheckable()) {
            button->click();
            QApplication::processEvents();
        }
    }

    out << "rounds " << rounds << "  resize events " << window.resizeCount() - start
        << "  worst single request " << worst << '\n';
    const bool passed = worst <= mostResizesPerRequest;
    out << (passed ? "PASS" : "FAIL: the layout is feeding back into the geometry") << '\n';
    out.flush();
    return passed ? 0 : 1;
}
