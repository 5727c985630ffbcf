/*
 * Builds a bar that stays hidden until showFor puts a file's name in it. Either button hides it
 * again; Reload also emits a signal, and reading the file is left to whoever is connected.
 */
#include "ui/FileChangedBar.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr QMargins barMargins(20, 8, 20, 8);
constexpr int barSpacing = 10;

} // namespace

FileChangedBar::FileChangedBar(QWidget* parent) : QFrame(parent) {
    setObjectName(QStringLiteral("fileChangedBar"));
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::AlternateBase);

    message = new QLabel;
    message->setWordWrap(true);
    auto* reload = new QPushButton(tr("Reload"));
    reload->setObjectName(QStringLiteral("reloadChangedFile"));
    auto* keepMine = new QPushButton(tr("Keep Mine"));
    keepMine->setObjectName(QStringLiteral("keepMine"));
    // Enter in the window still means Save, not one of these.
    reload->setAutoDefault(false);
    keepMine->setAutoDefault(false);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(barMargins);
    layout->setSpacing(barSpacing);
    layout->addWidget(message, 1);
    layout->addWidget(reload);
    layout->addWidget(keepMine);

    // Hidden before the signal goes out, so a handler that calls showFor again leaves the bar
    // visible.
    connect(reload, &QPushButton::clicked, this, [this] {
        hide();
        emit reloadRequested();
    });
    connect(keepMine, &QPushButton::clicked, this, &QWidget::hide);
    // An explicit hide keeps the bar out of sight when its parent window is shown.
    hide();
}

void FileChangedBar::showFor(const QString& path) {
    message->setText(tr("%1 was changed by another program").arg(QFileInfo(path).fileName()));
    show();
}
