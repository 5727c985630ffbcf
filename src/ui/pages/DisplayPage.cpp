#include "ui/pages/DisplayPage.h"

#include "ui/controls/AspectControl.h"
#include "ui/controls/FrameRateControl.h"
#include "ui/controls/ResolutionControl.h"
#include "ui/form/RowWidgets.h"
#include "ui/form/SettingBinder.h"
#include "ui/form/ValueText.h"

#include <QLabel>

namespace {

// The graphics backends the game can use on this platform.
QStringList offeredBackends() {
#if defined(Q_OS_WIN)
    return {QStringLiteral("d3d12"), QStringLiteral("vulkan")};
#elif defined(Q_OS_MACOS)
    return {QStringLiteral("metal")};
#else
    return {QStringLiteral("vulkan"), QStringLiteral("opengl"), QStringLiteral("opengles")};
#endif
}

// Backends this platform lacks stay visible, so a file naming one still shows it, but cannot
// be picked; the OpenGL ones are marked as experimental, and end the list whatever value a
// file adds to it.
void decorateBackendItems(QComboBox* combo) {
    const QStringList offered = offeredBackends();
    for (int i = 0; i < combo->count(); ++i) {
        const QString value = combo->itemData(i).toString();
        combo->setItemData(i, isOpenGlBackend(value), staysLastRole);
        if (!value.isEmpty() && !offered.contains(value)) {
            combo->setItemData(i, 0, Qt::UserRole - 1);
            combo->setItemText(
                i, QCoreApplication::translate("DisplayPage", "%1 (not on this computer)")
                       .arg(combo->itemText(i)));
        } else if (isOpenGlBackend(value)) {
            combo->setItemText(i, QCoreApplication::translate("DisplayPage", "%1 (experimental)")
                                      .arg(combo->itemText(i)));
        }
    }
}

} // namespace

DisplayPage::DisplayPage(PageHost& host) {
    SettingBinder binder(host, *this);
    addSection(tr("Resolution and quality"));
    auto* resolution = binder.add("res_scale", new ResolutionControl);
    addFieldRow(resolution->note());
    binder.addChoice("msaa");
    binder.addChoice("aniso");
    addSection(tr("Frame pacing"));
    binder.add("fps_limit", new FrameRateControl);
    binder.addChoice("vsync");
    addSection(tr("Window"));
    binder.add("aspect", new AspectControl);
    decorateBackendItems(binder.addChoice("backend"));
    binder.addChoice("fullscreen");
    binder.addSwitch("pause_on_focus_lost");
    addStretch();
}
