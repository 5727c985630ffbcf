/*
 * Drives a real main window from INI text and reads back its results. load() writes the text to a
 * file in the scene's temporary folder and opens it, and saved() stores the session under a second
 * name, leaving the loaded file untouched. The free functions locate group boxes and build
 * expected texts.
 */
#include "ui/WindowScene.h"

#include "settings/Setting.h"
#include "ui/WindowTestSupport.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QTabWidget>
#include <QTest>

QString WindowScene::writeFile(const QString& name, const QByteArray& bytes) const {
    const QString path = folder.filePath(name);
    writeBytes(path, bytes);
    return path;
}

void WindowScene::load(const QByteArray& bytes) {
    window.loadFile(writeFile(QStringLiteral("pelltide.ini"), bytes));
}

QByteArray WindowScene::saved() {
    const QString path = folder.filePath(QStringLiteral("saved.ini"));
    QString error;
    if (!window.session().saveTo(path, &error))
        qFatal("cannot save: %s", qPrintable(error));
    return readBytes(path);
}

QWidget* WindowScene::showControlsPage(const QString& pageName) {
    auto* page = window.findChild<QWidget*>(pageName);
    if (!page)
        return nullptr;
    // Every tab widget on the way up brings forward the tab that holds the page.
    for (QWidget* widget = page; widget->parentWidget(); widget = widget->parentWidget()) {
        // QTabWidget keeps its pages in an inner stacked widget, so the tab widget is the page's
        // grandparent, and setCurrentWidget() needs the direct child of that stack.
        QWidget* stack = widget->parentWidget();
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()); tabs)
            tabs->setCurrentWidget(widget);
    }
    window.show();
    // Keyboard focus needs an active window, so a timeout here also returns null.
    if (!QTest::qWaitForWindowActive(&window))
        return nullptr;
    return page;
}

QString gridPlaceOf(QWidget* page, const QString& title) {
    for (QGroupBox* box : page->findChildren<QGroupBox*>()) {
        if (box->title() != title)
            continue;
        auto* grid = qobject_cast<QGridLayout*>(box->parentWidget()->layout());
        // indexOf() gives -1 when the grid does not hold the box itself; the first box with this
        // title then settles the result as empty.
        const int index = grid ? grid->indexOf(box) : -1;
        if (index < 0)
            break;
        int row = 0;
        int column = 0;
        int rowSpan = 0;
        int columnSpan = 0;
        grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        return QStringLiteral("row %1, column %2").arg(row).arg(column);
    }
    return {};
}

QByteArray inputSection(const QByteArray& lines) {
    return QByteArrayLiteral("[input]\n") + lines;
}

QString englishBindingName(const Binding& binding) {
    return binding.group + QStringLiteral(", ") + binding.label;
}
