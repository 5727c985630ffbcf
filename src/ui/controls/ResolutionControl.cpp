/*
 * Turns a res_scale text into a choice in a drop-down and back. Each preset item carries its
 * multiplier as text, so value() returns the item's data, or the spin box's number under Custom.
 * setValue() goes the other way, looking for a preset that matches the number and falling back to
 * Custom. Both widgets report to updateNote() and then emit valueChanged(), which also happens
 * when a load through setValue() changes one of them.
 */
#include "ui/controls/ResolutionControl.h"

#include "paths/AppPaths.h"
#include "ui/form/DecimalSpinBox.h"
#include "ui/form/RowWidgets.h"
#include "ui/form/ValueText.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <cmath>

namespace {

// The console renders 448 rows; res_scale is a multiple of them.
constexpr int consoleRows = 448;

struct ResolutionPreset {
    int width;
    int height;
    const char* name; // not translated; null for a size without a common name
};

// The heights all differ, so a scale matches one preset at most. A second size with a height
// already listed would load as the earlier one, because only the height goes into the value.
constexpr ResolutionPreset resolutionPresets[] = {
    {640, 448, "GameCube"}, {854, 480, "480p"},    {960, 540, "540p"},        {1024, 576, "576p"},
    {1280, 720, "720p"},    {1366, 768, nullptr},  {1280, 800, "Steam Deck"}, {1600, 900, "900p"},
    {1920, 1080, "1080p"},  {1920, 1200, nullptr}, {2560, 1440, "1440p"},     {2560, 1600, nullptr},
    {3200, 1800, nullptr},  {3840, 2160, "4K"},    {5120, 2880, "5K"},
};

// In rows, the limits are 0.5 × 448 = 224 and 7 × 448 = 3136, which leaves room for the tallest
// preset, 2880 / 448 = 6.43.
constexpr double minimumScale = 0.5;
constexpr double maximumScale = 7;
constexpr double scaleStep = 0.05;
constexpr int scaleDecimals = 3;
constexpr double initialCustomScale = 2;

// The cast keeps the fraction: 720 / 448 is 1.607, where a division of integers would give 1.
QString presetValue(const ResolutionPreset& preset) {
    return formatDecimal3(double(preset.height) / consoleRows);
}

QString presetText(const ResolutionPreset& preset) {
    const QString size = QStringLiteral("%1×%2").arg(preset.width).arg(preset.height);
    return preset.name ? QStringLiteral("%1 (%2)").arg(size, QLatin1String(preset.name)) : size;
}

// Values are compared in thousandths, so 1.6071 and 1.607 name the same preset.
long long thousandths(double value) {
    // Here 1.6071 becomes 1607.1 and rounds to 1607, the same as 1.607. Comparing the doubles
    // directly would miss the match.
    return std::llround(value * 1000);
}

// The combo index of the preset a res_scale names, or -1 for none.
int presetIndexFor(const QComboBox* combo, double scale) {
    for (int i = 0; i < combo->count(); ++i) {
        const std::optional<double> preset = parseNumber(combo->itemData(i).toString());
        if (preset && thousandths(*preset) == thousandths(scale))
            return i;
    }
    return -1;
}

} // namespace

ResolutionControl::ResolutionControl()
    : combo(new QComboBox), spin(new DecimalSpinBox), scaleNote(makeNote(QString())) {
    scaleNote->setObjectName(QStringLiteral("scaleNote"));
    combo->addItem(AppPaths::isSteamDeck() ? tr("Automatic (Steam Deck, 1280×800)")
                                           : tr("Automatic (follows the window)"),
                   QString());
    for (const ResolutionPreset& preset : resolutionPresets)
        combo->addItem(presetText(preset), presetValue(preset));
    // The places matter: setValue() takes the first item for Automatic and the last for Custom, so
    // new sizes belong between them.
    combo->addItem(tr("Custom…"), customChoiceValue);

    spin->setRange(minimumScale, maximumScale);
    spin->setSingleStep(scaleStep);
    spin->setDecimals(scaleDecimals);
    spin->setValue(initialCustomScale);
    spin->setSuffix(tr("×"));
    spin->setEnabled(false);

    // Connected after the list is filled, since adding the first item already changes the current
    // index.
    connect(combo, &QComboBox::currentIndexChanged, this, [this] {
        updateNote();
        emit valueChanged();
    });
    connect(spin, &QDoubleSpinBox::valueChanged, this, [this] {
        updateNote();
        emit valueChanged();
    });
    pairWidgets(this, combo, spin);
    scaleNote->hide();
}

QString ResolutionControl::value() const {
    return isCustomChoice(combo) ? formatDecimal3(spin->value()) : combo->currentData().toString();
}

// Empty text selects Automatic. 1.607 finds the 1280×720 preset, while 1.5 has none and selects
// Custom with 1.5 in the spin box. Text that is not a number also selects Custom, and the spin box
// then keeps the number it had.
void ResolutionControl::setValue(const QString& text) {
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
    updateNote();
}

void ResolutionControl::updateNote() {
    spin->setEnabled(isCustomChoice(combo));
    // Rounded because the multiplier holds three decimals: 1.607 × 448 is 719.936, shown as 720
    // rows.
    scaleNote->setText(isCustomChoice(combo)
                           ? tr("Renders %1 rows.").arg(std::llround(spin->value() * consoleRows))
                           : tr("The height is exact. The width follows the aspect ratio."));
    scaleNote->setVisible(combo->currentIndex() > 0);
}
