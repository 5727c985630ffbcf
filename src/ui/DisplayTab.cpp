/*
 * Builds the display page, with hand-made rows for resolution, frame rate and aspect beside the
 * plain choices and switches. Each hand-made row pairs a main control with a second one for free
 * values and gives bindRow two lambdas: one reads the widgets as INI text, the other sets them
 * from such text. The two must stay inverse, or a loaded value would be saved as another. Both
 * drop-downs keep their automatic item first and the custom one last, because the setters reach
 * them by position.
 */
#include "paths/AppPaths.h"
#include "settings/Schema.h"
#include "ui/InfoButton.h"
#include "ui/MainWindow.h"
#include "ui/RowWidgets.h"
#include "ui/SettingsPage.h"
#include "ui/ValueText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

namespace {

// The console renders 448 rows; res_scale is a multiple of them.
constexpr int consoleRows = 448;

// Only the height decides the stored value; the width is there for the item's text.
struct ResolutionPreset {
    int width;
    int height;
    const char* name; // not translated; null for a size without a common name
};

// Listed in the order the drop-down shows. No two entries share a height, so a scale leads back to
// a single preset; with a second entry of the same height, a loaded file would select whichever
// comes first.
constexpr ResolutionPreset resolutionPresets[] = {
    {640, 448, "GameCube"}, {854, 480, "480p"},    {960, 540, "540p"},        {1024, 576, "576p"},
    {1280, 720, "720p"},    {1366, 768, nullptr},  {1280, 800, "Steam Deck"}, {1600, 900, "900p"},
    {1920, 1080, "1080p"},  {1920, 1200, nullptr}, {2560, 1440, "1440p"},     {2560, 1600, nullptr},
    {3200, 1800, nullptr},  {3840, 2160, "4K"},    {5120, 2880, "5K"},
};

// The range holds every preset, from 448 rows at 1 to 2880 rows at about 6.43, so the spin box can
// take over a preset's value unclamped.
constexpr double minimumScale = 0.5;
constexpr double maximumScale = 7;
constexpr double scaleStep = 0.05;
// The same precision as formatDecimal3 and thousandths, so what the spin box shows is what gets
// written and compared.
constexpr int scaleDecimals = 3;
constexpr double initialCustomScale = 2;

constexpr double maximumFrameRate = 1000;
constexpr int frameRateDecimals = 2;
constexpr double initialFrameRate = 60;

constexpr int aspectEditMaximumWidth = 140;
// Each string is both the item's text and the value stored in the file, so a new spelling here
// also changes what is written and what is recognised.
const QStringList aspectRatios{QStringLiteral("16:9"), QStringLiteral("4:3"),
                               QStringLiteral("21:9"), QStringLiteral("32:9")};

// The data of every "Custom…" item. A control character cannot come from a file, so reading
// it back always means the value is in the row's second control.
const QString customChoiceValue = QStringLiteral("\u0001custom");

bool isCustomSelected(const QComboBox* combo) {
    return combo->currentData().toString() == customChoiceValue;
}

QString presetValue(const ResolutionPreset& preset) {
    // 720 rows give 720 / 448 = 1.60714, kept to three decimals as 1.607.
    return formatDecimal3(double(preset.height) / consoleRows);
}

QString presetText(const ResolutionPreset& preset) {
    const QString size = QStringLiteral("%1×%2").arg(preset.width).arg(preset.height);
    return preset.name ? QStringLiteral("%1 (%2)").arg(size, QLatin1String(preset.name)) : size;
}

// Values are compared in thousandths, so 1.6071 and 1.607 name the same preset.
long long thousandths(double value) {
    return std::llround(value * 1000);
}

// The combo index of the preset a res_scale names, or -1 for none.
int presetIndexFor(const QComboBox* combo, double scale) {
    // Items whose data is not a number are passed over. A file's 1.6071 and the 720p item's 1.607
    // both become 1607 and match, where comparing the doubles directly would fail.
    for (int i = 0; i < combo->count(); ++i) {
        const std::optional<double> preset = parseNumber(combo->itemData(i).toString());
        if (preset && thousandths(*preset) == thousandths(scale))
            return i;
    }
    return -1;
}

QString renderedRowsText(double scale) {
    // Rounding makes up for the three decimals: 1.607 × 448 is 719.936, shown as 720.
    return QCoreApplication::translate("MainWindow", "Renders %1 rows.")
        .arg(std::llround(scale * consoleRows));
}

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
// be picked; the OpenGL ones are marked as experimental.
void decorateBackendItems(QComboBox* combo) {
    const QStringList offered = offeredBackends();
    for (int i = 0; i < combo->count(); ++i) {
        const QString value = combo->itemData(i).toString();
        // Tested before the OpenGL case, so an OpenGL backend missing from this platform is marked
        // as unavailable and not as experimental. The empty value is exempt, which keeps the unset
        // choice selectable.
        if (!value.isEmpty() && !offered.contains(value)) {
            // The role just below Qt::UserRole is where the combo's standard item model keeps an
            // item's flags; 0 clears them all, including enabled and selectable.
            combo->setItemData(i, 0, Qt::UserRole - 1);
            combo->setItemText(
                i, QCoreApplication::translate("MainWindow", "%1 (not on this computer)")
                       .arg(combo->itemText(i)));
        } else if (isOpenGlBackend(value)) {
            combo->setItemText(i, QCoreApplication::translate("MainWindow", "%1 (experimental)")
                                      .arg(combo->itemText(i)));
        }
    }
}

const Setting& displaySetting(const char* key) {
    for (const Setting& setting : displaySettings()) {
        if (setting.key == QLatin1String(key))
            return setting;
    }
    // No display setting has this key; the lookup still gives the caller a reference to work with.
    return findSetting(QString());
}

} // namespace

QWidget* MainWindow::buildDisplayTab() {
    auto* page = new SettingsPage;
    page->addSection(tr("Resolution and quality"));
    addResolutionRow(page, displaySetting("res_scale"));
    addChoice(page, displaySetting("msaa"));
    addChoice(page, displaySetting("aniso"));
    page->addSection(tr("Frame pacing"));
    addFrameRateRow(page, displaySetting("fps_limit"));
    addChoice(page, displaySetting("vsync"));
    page->addSection(tr("Window"));
    addAspectRow(page, displaySetting("aspect"));
    // The items have to exist first, since their texts and flags are changed in place.
    decorateBackendItems(addChoice(page, displaySetting("backend")));
    addChoice(page, displaySetting("fullscreen"));
    addSwitch(page, displaySetting("pause_on_focus_lost"));
    page->addStretch();
    return page->wrapInScrollArea();
}

// res_scale: a drop-down of common window sizes, because only the height matters and players
// think in sizes, plus a multiplier for anything else. Empty means the game follows its window.
void MainWindow::addResolutionRow(SettingsPage* page, const Setting& setting) {
    auto* combo = new QComboBox;
    combo->addItem(AppPaths::isSteamDeck() ? tr("Automatic (Steam Deck, 1280×800)")
                                           : tr("Automatic (follows the window)"),
                   QString());
    for (const ResolutionPreset& preset : resolutionPresets)
        combo->addItem(presetText(preset), presetValue(preset));
    combo->addItem(tr("Custom…"), customChoiceValue);

    auto* spin = new QDoubleSpinBox;
    spin->setRange(minimumScale, maximumScale);
    spin->setSingleStep(scaleStep);
    spin->setDecimals(scaleDecimals);
    spin->setValue(initialCustomScale);
    spin->setSuffix(tr("×"));
    spin->setEnabled(false);

    auto* note = makeNote(QString());
    // The widgets are captured as pointers by value, because the handlers and the binding outlive
    // this function's local variables.
    const auto updateScaleNote = [combo, spin, note] {
        spin->setEnabled(isCustomSelected(combo));
        note->setText(isCustomSelected(combo)
                          ? renderedRowsText(spin->value())
                          : tr("The height is exact. The width follows the aspect ratio."));
        // The automatic item at index 0 needs no note.
        note->setVisible(combo->currentIndex() > 0);
    };
    // Connected after the items are added: the first addItem moves the index from -1 to 0, which
    // would otherwise count as an edit.
    connect(combo, &QComboBox::currentIndexChanged, this, [this, updateScaleNote] {
        updateScaleNote();
        markDirty();
    });
    connect(spin, &QDoubleSpinBox::valueChanged, this, [this, updateScaleNote] {
        updateScaleNote();
        markDirty();
    });

    page->addRow(setting.label, pairWidgets(combo, spin), makeInfoButton(setting));
    page->addFieldRow(note);
    // The automatic item is current and updateScaleNote has not run yet, so the note is hidden by
    // hand.
    note->hide();

    bindRow(
        setting,
        [combo, spin] {
            return isCustomSelected(combo) ? formatDecimal3(spin->value())
                                           : combo->currentData().toString();
        },
        [combo, spin, updateScaleNote](const QString& text) {
            // "1.607" selects 720p at index 5. "2" matches no preset, since none has 896 rows, so
            // it selects the last item and puts 2 in the spin box.
            const std::optional<double> scale = parseNumber(text);
            if (text.trimmed().isEmpty())
                combo->setCurrentIndex(0);
            else if (const int preset = scale ? presetIndexFor(combo, *scale) : -1; preset > 0)
                combo->setCurrentIndex(preset);
            else
                combo->setCurrentIndex(combo->count() - 1);
            // Also under a preset, so that choosing Custom… starts from the file's value.
            if (scale)
                spin->setValue(*scale);
            // The setters above signal only when something changes, so the note and the enabled
            // state are brought in line here in any case.
            updateScaleNote();
        });
}

// fps_limit: empty follows the display's refresh rate, 0 is no limit, anything else a cap in Hz.
void MainWindow::addFrameRateRow(SettingsPage* page, const Setting& setting) {
    auto* follow = new QCheckBox(tr("Follow my display"));
    auto* spin = new QDoubleSpinBox;
    spin->setRange(0, maximumFrameRate);
    spin->setDecimals(frameRateDecimals);
    spin->setSingleStep(1);
    spin->setValue(initialFrameRate);
    spin->setSuffix(tr(" Hz"));
    // Qt shows this text at the range's minimum, so the range has to start at 0 for "No limit" to
    // stand for 0.
    spin->setSpecialValueText(tr("No limit"));

    connect(follow, &QCheckBox::toggled, this, [this, spin](bool on) {
        spin->setEnabled(!on);
        markDirty();
    });
    connect(spin, &QDoubleSpinBox::valueChanged, this, &MainWindow::markDirty);

    page->addRow(setting.label, pairWidgets(follow, spin), makeInfoButton(setting));
    bindRow(
        setting,
        [follow, spin] { return follow->isChecked() ? QString() : formatDecimal2(spin->value()); },
        [follow, spin](const QString& text) {
            const std::optional<double> rate = parseNumber(text);
            // Text that gives no number means following the display. "59.94" clears the box and
            // fills the spin box, and "0" does the same and reads as no limit.
            follow->setChecked(!rate);
            // toggled fires only on a change, so the spin box is set here as well.
            spin->setEnabled(!follow->isChecked());
            if (rate)
                spin->setValue(*rate);
        });
}

// aspect: the common ratios by name, anything else typed as "width:height". Empty matches the
// window's own shape.
void MainWindow::addAspectRow(SettingsPage* page, const Setting& setting) {
    auto* combo = new QComboBox;
    combo->addItem(tr("Match the window"), QString());
    for (const QString& ratio : aspectRatios)
        combo->addItem(ratio, ratio);
    combo->addItem(tr("Custom…"), customChoiceValue);

    auto* edit = new QLineEdit;
    edit->setPlaceholderText(tr("width : height"));
    edit->setEnabled(false);
    edit->setMaximumWidth(aspectEditMaximumWidth);

    connect(combo, &QComboBox::currentIndexChanged, this, [this, combo, edit] {
        edit->setEnabled(isCustomSelected(combo));
        markDirty();
    });
    connect(edit, &QLineEdit::textChanged, this, &MainWindow::markDirty);

    page->addRow(setting.label, pairWidgets(combo, edit), makeInfoButton(setting));
    bindRow(
        setting,
        [combo, edit] {
            return isCustomSelected(combo) ? edit->text().trimmed()
                                           : combo->currentData().toString();
        },
        [combo, edit](const QString& text) {
            // "21:9" is found at index 3, while "16:10" gives -1 and goes to the custom field. The
            // match is exact, so "16 : 9" with spaces counts as custom too.
            const int index = text.isEmpty()
                                  ? 0
                                  : combo->findData(text, Qt::UserRole,
                                                    Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (index >= 0) {
                combo->setCurrentIndex(index);
                // Drops a ratio left from an earlier custom value, so that choosing Custom… later
                // starts empty.
                edit->clear();
                edit->setEnabled(false);
            } else {
                combo->setCurrentIndex(combo->count() - 1);
                edit->setEnabled(true);
                edit->setText(text);
            }
        });
}
