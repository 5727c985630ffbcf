/*
 * Holds the default keyboard and controller bindings as tables of literals and turns them into
 * Binding lists. Labels and group names are stored in English; groupTitle and directionLabel
 * translate them when they are called, by matching that English text. The tables and the two name
 * lists therefore have to spell each group and direction alike.
 */
#include "settings/Schema.h"
#include "settings/SchemaBuilders.h"

#include <cstddef>

namespace {

struct BindingRow {
    const char* key;
    const char* label;
    const char* defaultValue;
    const char* group;
};

// The row count is deduced from the array, so a new row needs no other change. Each binding gets
// the section "input", and the initialiser's order has to follow Binding's fields. The texts are
// read as Latin-1, so keep the tables to plain ASCII.
template <std::size_t count> QList<Binding> inputBindings(const BindingRow (&rows)[count]) {
    QList<Binding> bindings;
    bindings.reserve(count);
    for (const BindingRow& row : rows)
        bindings.append({QString::fromLatin1(row.key), QStringLiteral("input"),
                         QString::fromLatin1(row.label), QString::fromLatin1(row.defaultValue),
                         QString::fromLatin1(row.group)});
    return bindings;
}

// QT_TRANSLATE_NOOP only marks a text for lupdate and leaves the literal as it is. A group used in
// a row but absent here would be shown untranslated.
const char* const groupNames[] = {
    QT_TRANSLATE_NOOP("Schema", "Face buttons"), QT_TRANSLATE_NOOP("Schema", "Shoulders and Start"),
    QT_TRANSLATE_NOOP("Schema", "D-pad"),        QT_TRANSLATE_NOOP("Schema", "Control stick"),
    QT_TRANSLATE_NOOP("Schema", "C-stick"),
};

// "Up" on its own is ambiguous for a translator; these name a direction of a pad or stick.
const struct {
    // QT_TRANSLATE_NOOP3 expands to a braced pair, which fills these two members in this order.
    // The comment is part of the translation lookup, so directionLabel has to pass it along with
    // the source.
    const char* source;
    const char* comment;
} directionNames[] = {
    QT_TRANSLATE_NOOP3("Schema", "Up", "d-pad or stick direction"),
    QT_TRANSLATE_NOOP3("Schema", "Down", "d-pad or stick direction"),
    QT_TRANSLATE_NOOP3("Schema", "Left", "d-pad or stick direction"),
    QT_TRANSLATE_NOOP3("Schema", "Right", "d-pad or stick direction"),
};

} // namespace

// Defaults are SDL scancode names, as the game reads them.
QList<Binding> buildKeyboardBindings() {
    // The label is the button on the emulated pad and the default is the keyboard key: key_a is
    // button A on the X key, while button X is on C. Four rows are labelled "Up", "Down" and so on
    // per group, so only the group tells key_dpad_up from key_stick_up. No two rows share a
    // default.
    static const BindingRow rows[] = {
        {"key_a", "A", "X", "Face buttons"},
        {"key_b", "B", "Z", "Face buttons"},
        {"key_x", "X", "C", "Face buttons"},
        {"key_y", "Y", "V", "Face buttons"},
        {"key_z", "Z", "Space", "Shoulders and Start"},
        {"key_start", "Start", "Return", "Shoulders and Start"},
        {"key_l", "L", "Q", "Shoulders and Start"},
        {"key_r", "R", "E", "Shoulders and Start"},
        {"key_dpad_up", "Up", "Up", "D-pad"},
        {"key_dpad_down", "Down", "Down", "D-pad"},
        {"key_dpad_left", "Left", "Left", "D-pad"},
        {"key_dpad_right", "Right", "Right", "D-pad"},
        {"key_stick_up", "Up", "W", "Control stick"},
        {"key_stick_down", "Down", "S", "Control stick"},
        {"key_stick_left", "Left", "A", "Control stick"},
        {"key_stick_right", "Right", "D", "Control stick"},
        {"key_cstick_up", "Up", "I", "C-stick"},
        {"key_cstick_down", "Down", "K", "C-stick"},
        {"key_cstick_left", "Left", "J", "C-stick"},
        {"key_cstick_right", "Right", "L", "C-stick"},
    };
    return inputBindings(rows);
}

// Defaults are SDL game-controller names. The sticks are analogue and have no bindings.
QList<Binding> buildControllerBindings() {
    // Z sits on a shoulder button while L and R sit on the triggers. The default names are lower
    // case, unlike the keyboard table's.
    static const BindingRow rows[] = {
        {"pad_a", "A", "a", "Face buttons"},
        {"pad_b", "B", "b", "Face buttons"},
        {"pad_x", "X", "x", "Face buttons"},
        {"pad_y", "Y", "y", "Face buttons"},
        {"pad_z", "Z", "rightshoulder", "Shoulders and Start"},
        {"pad_start", "Start", "start", "Shoulders and Start"},
        {"pad_l", "L", "lefttrigger", "Shoulders and Start"},
        {"pad_r", "R", "righttrigger", "Shoulders and Start"},
        {"pad_dpad_up", "Up", "dpup", "D-pad"},
        {"pad_dpad_down", "Down", "dpdown", "D-pad"},
        {"pad_dpad_left", "Left", "dpleft", "D-pad"},
        {"pad_dpad_right", "Right", "dpright", "D-pad"},
    };
    return inputBindings(rows);
}

// The match is exact and case-sensitive: "D-pad" is translated, "d-pad" comes back as given.
// Translating here rather than in the table means the result follows the translators installed at
// the time of the call.
QString groupTitle(const QString& group) {
    for (const char* name : groupNames) {
        if (group == QLatin1String(name))
            return QCoreApplication::translate("Schema", name);
    }
    return group;
}

// Pass the stored English label, not a translated one: "Up" matches a row, while an already
// translated word falls through and is returned unchanged.
QString directionLabel(const QString& label) {
    for (const auto& direction : directionNames) {
        if (label == QLatin1String(direction.source))
            return QCoreApplication::translate("Schema", direction.source, direction.comment);
    }
    return label;
}
