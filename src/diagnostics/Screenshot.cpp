#include "diagnostics/DiagnosticModes.h"
#include "ui/MainWindow.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTabWidget>
#include <QToolButton>

namespace {

void processEvents(int turns) {
    for (int i = 0; i < turns; ++i)
        QApplication::processEvents();
}

// Every tab widget under `parent`, each before the ones inside it, in child order; so the
// window's own tabs come first and the Controls tab's inner tabs after them.
void collectTabWidgets(QObject* parent, QList<QTabWidget*>& found) {
    for (QObject* child : parent->children()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(child))
            found << tabs;
        collectTabWidgets(child, found);
    }
}

// "3.1" selects tab 3 of the first tab widget and tab 1 of the second; extra pieces are
// ignored, and a piece that is not a number selects the first tab.
void selectTabs(MainWindow& window, const QString& tabSpec) {
    QList<QTabWidget*> tabWidgets;
    collectTabWidgets(&window, tabWidgets);
    const QStringList pieces = tabSpec.split(QLatin1Char('.'));
    for (qsizetype k = 0; k < pieces.size() && k < tabWidgets.size(); ++k)
        tabWidgets[k]->setCurrentIndex(pieces[k].toInt(nullptr, 10));
}

// "800x600" resizes the window; any other form is ignored.
void applySize(MainWindow& window, const QString& sizeSpec) {
    const QStringList pieces = sizeSpec.split(QLatin1Char('x'), Qt::SkipEmptyParts);
    if (pieces.size() == 2)
        window.resize(pieces[0].toInt(nullptr, 10), pieces[1].toInt(nullptr, 10));
}

} // namespace

int takeScreenshot(QTextStream& out, const QString& iniPath, const QString& outFile,
                   const QString& tabSpec, const QString& sizeSpec, const QString& helpKey,
                   bool expand) {
    MainWindow window;
    window.setAskBeforeClosing(false);
    window.loadFile(iniPath);
    window.show();
    if (!tabSpec.isEmpty())
        selectTabs(window, tabSpec);
    if (!sizeSpec.isEmpty())
        applySize(window, sizeSpec);
    if (expand) {
        for (QToolButton* button : window.findChildren<QToolButton*>()) {
            if (button->isCheckable())
                button->setChecked(true);
        }
    }
    processEvents(2);
    if (!helpKey.isEmpty() && !window.session().showHelpFor(helpKey)) {
        out << "no setting called " << helpKey << '\n';
        out.flush();
        return 1;
    }
    processEvents(2);

    const QImage image = window.grab().toImage();
    if (!image.save(outFile)) {
        out << "could not write " << outFile << '\n';
        out.flush();
        return 1;
    }
    out << "wrote " << outFile << " (" << image.width() << "x" << image.height() << ")\n";
    out.flush();
    return 0;
}
