/*
 * Keeps an on/off setting and an optional folder in one text value, split between the check box
 * and namedFolder. value() puts the two together and setValue() takes them apart, sending
 * valueChanged only when the combined text differs. The layout is built in placeHelpButton(), so
 * switchPart() is null until that has run.
 */
#include "ui/controls/FolderSwitch.h"

#include "ui/form/InfoButton.h"
#include "ui/form/RowWidgets.h"
#include "ui/form/ValueText.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

constexpr int buttonSpacing = 12;

} // namespace

FolderSwitch::FolderSwitch(const QString& checkText, const QString& plainOn)
    : check(new QCheckBox(checkText)), openFolderButton(new QPushButton(tr("Open Folder"))),
      plainOn(plainOn) {
    openFolderButton->setObjectName(QStringLiteral("openFolder"));
    connect(check, &QCheckBox::toggled, this, &SettingControl::valueChanged);
}

bool FolderSwitch::placeHelpButton(InfoButton* button) {
    switchWithHelp = withHelpButton(check, button);
    // As wide as its minimum, which the page sets so that the Open Folder buttons of rows line
    // up; any room left over goes after the button.
    switchWithHelp->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(buttonSpacing);
    layout->addWidget(switchWithHelp);
    layout->addWidget(openFolderButton);
    layout->addStretch();
    return true;
}

bool FolderSwitch::isOn() const {
    return check->isChecked();
}

QString FolderSwitch::value() const {
    if (!check->isChecked())
        return QStringLiteral("0");
    // Unticking the box leaves namedFolder alone, so ticking it again brings the same folder back.
    return namedFolder.isEmpty() ? plainOn : namedFolder;
}

void FolderSwitch::setValue(const QString& text) {
    const QString before = value();
    const QString trimmed = text.trimmed();
    const bool on = !isFalseValue(text) && (plainOn.isEmpty() || !trimmed.isEmpty());
    // Being off, or on by a true word, clears the folder, so setValue("0") forgets it where a
    // click would not.
    namedFolder = !on || isTrueValue(text) ? QString() : trimmed;
    {
        const QSignalBlocker quiet(check);
        // The box's own signal is held back, as the comparison below reports the change once, and
        // also catches a new folder that leaves the box ticked.
        check->setChecked(on);
    }
    if (value() != before)
        emit valueChanged();
}
