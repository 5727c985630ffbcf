#include "settings/CanonicalKey.h"
#include "settings/HelpText.h"
#include "settings/Setting.h"
#include "ui/HelpPanel.h"
#include "ui/InfoButton.h"
#include "ui/MainWindow.h"
#include "ui/RowWidgets.h"
#include "ui/SettingsPage.h"
#include "ui/ValueText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSlider>
#include <algorithm>

namespace {

constexpr int sliderMinimumWidth = 180;
constexpr int sliderMaximumWidth = 240;
// The widest text a slider's value label is sized for besides its own extremes.
const QString sliderWidthReference = QStringLiteral("100%");

int sliderPosition(double value, int scale) {
    return int(scale * value + 0.5);
}

// Where a value from the file puts the slider; kept inside the slider's range before the
// conversion, so that no value in the file can overflow it.
int sliderPositionWithin(const QSlider* slider, double value, int scale) {
    return int(
        std::clamp(scale * value + 0.5, double(slider->minimum()), double(slider->maximum())));
}

QString sliderText(int position, int scale, const QString& suffix) {
    if (scale == 1)
        return QString::number(position) + suffix;
    return formatDecimal2(double(position) / scale) + suffix;
}

} // namespace

void MainWindow::bindRow(const Setting& setting, std::function<QString()> read,
                         std::function<void(const QString&)> write) {
    rowIndex.insert(canonicalKey(setting.key), rows.size());
    rows.append(SettingRow{setting.key, setting.section, setting.defaultValue, std::move(read),
                           std::move(write)});
}

InfoButton* MainWindow::makeInfoButton(const Setting& setting) {
    auto* button = new InfoButton(helpHtml(setting, false), helpHtml(setting, true));
    infoButtons.insert(canonicalKey(setting.key), button);
    return button;
}

void MainWindow::addSwitch(SettingsPage* page, const Setting& setting) {
    auto* check = new QCheckBox(setting.checkText);
    page->addRow(setting.label, check, makeInfoButton(setting));
    connect(check, &QCheckBox::toggled, this, &MainWindow::markDirty);
    bindRow(
        setting, [check] { return check->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); },
        [check](const QString& text) { check->setChecked(isTrueValue(text)); });
}

QComboBox* MainWindow::addChoice(SettingsPage* page, const Setting& setting) {
    auto* combo = new QComboBox;
    for (qsizetype i = 0; i < setting.choiceValues.size(); ++i) {
        const QString& value = setting.choiceValues[i];
        combo->addItem(i < setting.choiceLabels.size() ? setting.choiceLabels[i] : value, value);
    }
    page->addRow(setting.label, combo, makeInfoButton(setting));
    connect(combo, &QComboBox::currentIndexChanged, this, &MainWindow::markDirty);
    bindRow(
        setting, [combo] { return combo->currentData().toString(); },
        [combo](const QString& text) { selectChoiceValue(combo, text); });
    return combo;
}

void MainWindow::addSlider(SettingsPage* page, const Setting& setting, double min, double max,
                           int scale, const QString& suffix) {
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(sliderPosition(min, scale), sliderPosition(max, scale));
    slider->setMinimumWidth(sliderMinimumWidth);
    slider->setMaximumWidth(sliderMaximumWidth);
    // A value the file holds that is not a number leaves the slider where it is, so it starts
    // at the game's default rather than at its minimum.
    if (const std::optional<double> defaultValue = parseNumber(setting.defaultValue))
        slider->setValue(sliderPositionWithin(slider, *defaultValue, scale));

    // Sized for the widest text it can show, so the row does not move while dragging.
    auto* label = new QLabel;
    const QFontMetrics metrics = label->fontMetrics();
    label->setFixedWidth(
        std::max({metrics.horizontalAdvance(sliderText(slider->maximum(), scale, suffix)),
                  metrics.horizontalAdvance(sliderText(slider->minimum(), scale, suffix)),
                  metrics.horizontalAdvance(sliderWidthReference)}));
    connect(slider, &QSlider::valueChanged, label, [label, scale, suffix](int position) {
        label->setText(sliderText(position, scale, suffix));
    });
    connect(slider, &QSlider::valueChanged, this, &MainWindow::markDirty);
    label->setText(sliderText(slider->value(), scale, suffix));

    page->addRow(setting.label, pairWidgets(slider, label), makeInfoButton(setting));
    bindRow(
        setting,
        [slider, scale] {
            return scale == 1 ? QString::number(slider->value())
                              : formatDecimal2(double(slider->value()) / scale);
        },
        [slider, scale](const QString& text) {
            if (const std::optional<double> value = parseNumber(text))
                slider->setValue(sliderPositionWithin(slider, *value, scale));
        });
}

bool MainWindow::setControlValue(const QString& key, const QString& value) {
    const auto found = rowIndex.constFind(canonicalKey(key));
    if (found == rowIndex.cend())
        return false;
    rows[*found].write(value);
    return true;
}

QString MainWindow::controlValue(const QString& key) const {
    const auto found = rowIndex.constFind(canonicalKey(key));
    return found == rowIndex.cend() ? QString() : rows[*found].read();
}

bool MainWindow::showHelpFor(const QString& key) {
    InfoButton* button = infoButtons.value(canonicalKey(key));
    if (!button)
        return false;
    button->click();
    return true;
}
