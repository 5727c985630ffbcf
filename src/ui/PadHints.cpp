/*
 * Builds the rich text for the hint bar. padHintText picks the hints that apply where the focus
 * is, and Hints turns each into a bold button label followed by its action. An open popup is dealt
 * with first and alone; otherwise the focused control's hints come first, followed by those of the
 * dialog or window around it.
 */
#include "ui/PadHints.h"

#include "ui/GameMode.h"
#include "ui/PadHelpButton.h"
#include "ui/form/KeyCaptureButton.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QStringList>

namespace {

// The translation context of the hints.
class PadHints {
    Q_DECLARE_TR_FUNCTIONS(PadHints)
};

struct Hints {
    PadFamily family;
    QStringList items;

    void add(const QString& label, const QString& action) {
        // Both texts go in through one arg() call, so a "%2" inside a label is not taken for the
        // second placeholder, as it would be with two chained calls. They are escaped because the
        // result is read as HTML.
        items.append(
            QStringLiteral("<b>%1</b>&nbsp;%2").arg(label.toHtmlEscaped(), action.toHtmlEscaped()));
    }
    void addButton(const char* sdlName, const QString& action) {
        add(padButtonLabel(family, QString::fromLatin1(sdlName)), action);
    }
    void addPair(const char* first, const char* second, const QString& action) {
        add(padButtonLabel(family, QString::fromLatin1(first)) + QLatin1Char('/') +
                padButtonLabel(family, QString::fromLatin1(second)),
            action);
    }
};

// Left and right on the D-pad, short enough to leave the status line room for its own text.
QString sidewaysOnTheDpad() {
    return PadHints::tr("D-pad \u2190/\u2192", "left and right on the D-pad, as arrows");
}

// What the bottom face button and left/right do on the control.
void addControlHints(Hints& hints, QWidget* focus) {
    // The order of the tests matters: a check box is also a QAbstractButton, so the general
    // "Press" case has to come after it. A null focus fails every cast and adds nothing.
    if (auto* capture = qobject_cast<KeyCaptureButton*>(focus)) {
        if (capture->isCapturing()) {
            hints.items.append(PadHints::tr("Press a key on the keyboard").toHtmlEscaped());
            hints.addButton("b", PadHints::tr("Cancel"));
            return;
        }
        hints.addButton("a", PadHints::tr("Set key"));
    } else if (qobject_cast<QCheckBox*>(focus)) {
        hints.addButton("a", PadHints::tr("Toggle"));
    } else if (qobject_cast<QComboBox*>(focus)) {
        hints.addButton("a", PadHints::tr("Open"));
        hints.add(sidewaysOnTheDpad(), PadHints::tr("Change"));
    } else if (qobject_cast<QAbstractSlider*>(focus)) {
        hints.add(sidewaysOnTheDpad(), PadHints::tr("Change"));
    } else if (qobject_cast<QAbstractButton*>(focus)) {
        hints.addButton("a", PadHints::tr("Press"));
    } else if (qobject_cast<QLineEdit*>(focus) && isGameMode()) {
        hints.addButton("a", PadHints::tr("Keyboard", "opens Steam's on-screen keyboard"));
    }
}

} // namespace

QString padHintText(QWidget* focus, PadFamily family) {
    Hints hints{family, {}};
    if (QApplication::activePopupWidget()) {
        hints.addButton("a", PadHints::tr("Choose"));
        hints.addButton("b", PadHints::tr("Close"));
        return hints.items.join(QStringLiteral("&nbsp;&nbsp;&nbsp;"));
    }
    // Tabs, Save and Help are left out for a modal dialog, which gets Cancel instead. A null focus
    // counts as not being in a dialog.
    const bool inDialog = focus && focus->window()->isModal();
    addControlHints(hints, focus);
    if (inDialog) {
        hints.addButton("b", PadHints::tr("Cancel"));
    } else {
        if (focus && helpButtonFor(focus))
            hints.addButton("back", PadHints::tr("Help"));
        hints.addPair("leftshoulder", "rightshoulder", PadHints::tr("Tabs"));
        hints.addButton("start", PadHints::tr("Save"));
    }
    return hints.items.join(QStringLiteral("&nbsp;&nbsp;&nbsp;"));
}
