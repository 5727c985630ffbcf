#include "ui/controls/AspectControl.h"

#include "ui/controls/AspectValidator.h"
#include "ui/form/RowWidgets.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

constexpr int editMaximumWidth = 140;
const QStringList namedRatios{QStringLiteral("16:9"), QStringLiteral("4:3"), QStringLiteral("21:9"),
                              QStringLiteral("32:9")};

} // namespace

AspectControl::AspectControl() : combo(new QComboBox), edit(new QLineEdit) {
    combo->addItem(tr("Match the window"), QString());
    for (const QString& ratio : namedRatios)
        combo->addItem(ratio, ratio);
    combo->addItem(tr("Custom…"), customChoiceValue);

    edit->setPlaceholderText(tr("width : height"));
    // Set on the field rather than checked on saving: a value the file holds in another form
    // is shown and kept as it is, since setText() is not validated, until the player edits it.
    edit->setValidator(new AspectValidator(edit));
    edit->setEnabled(false);
    edit->setMaximumWidth(editMaximumWidth);

    connect(combo, &QComboBox::currentIndexChanged, this, [this] {
        edit->setEnabled(isCustomChoice(combo));
        emit valueChanged();
    });
    connect(edit, &QLineEdit::textChanged, this, [this] {
        // A ratio still being typed ("16:") is drawn in red and not written: the value stays
        // the last complete one until the player finishes it.
        const bool unfinished = !edit->text().isEmpty() && !edit->hasAcceptableInput();
        edit->setStyleSheet(unfinished ? colourStyle(errorColour) : QString());
        if (!unfinished)
            lastComplete = edit->text().trimmed();
        emit valueChanged();
    });
    pairWidgets(this, combo, edit);
}

QString AspectControl::value() const {
    return isCustomChoice(combo) ? lastComplete : combo->currentData().toString();
}

void AspectControl::setValue(const QString& text) {
    const int index = text.isEmpty() ? 0
                                     : combo->findData(text, Qt::UserRole,
                                                       Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0) {
        combo->setCurrentIndex(index);
        edit->clear();
        edit->setEnabled(false);
    } else {
        combo->setCurrentIndex(combo->count() - 1);
        edit->setEnabled(true);
        edit->setText(text);
        // Whatever its form, the file's own value is kept until the player edits it.
        edit->setStyleSheet(QString());
        lastComplete = text.trimmed();
    }
}
