/*
 * Turns the literals of a schema entry into a Setting: plainSetting fills the common fields, and
 * the other two start from its result and add a check box text or a list of choices.
 */
#include "settings/SchemaBuilders.h"

Setting plainSetting(const char* key, const char* section, const QString& label,
                     const char* defaultValue, const QString& help, const char* doc) {
    Setting setting;
    setting.key = QString::fromLatin1(key);
    setting.section = QString::fromLatin1(section);
    setting.label = label;
    setting.defaultValue = QString::fromLatin1(defaultValue);
    setting.help = help;
    // Keys, sections and defaults are read as Latin-1, but the doc as UTF-8, so only the doc may
    // hold characters beyond ASCII.
    setting.doc = QString::fromUtf8(doc);
    setting.docFromGame = true;
    return setting;
}

Setting switchSetting(const char* key, const char* section, const QString& label,
                      const QString& checkText, const char* defaultValue, const QString& help,
                      const char* doc) {
    Setting setting = plainSetting(key, section, label, defaultValue, help, doc);
    setting.checkText = checkText;
    return setting;
}

Setting choiceSetting(const char* key, const char* section, const QString& label,
                      const char* defaultValue, const QString& help, const char* doc,
                      std::initializer_list<SchemaChoice> choices) {
    Setting setting = plainSetting(key, section, label, defaultValue, help, doc);
    // Value and label are appended together, so the same index in both lists means the same
    // choice, in the order the caller wrote them.
    for (const SchemaChoice& choice : choices) {
        setting.choiceValues.append(QString::fromLatin1(choice.value));
        setting.choiceLabels.append(choice.label);
    }
    return setting;
}
