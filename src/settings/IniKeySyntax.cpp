#include "settings/IniKeySyntax.h"

#include <QChar>

// Read as code points, so that letters outside the Basic Multilingual Plane count too.
bool isValidIniKey(QStringView key) {
    if (key.isEmpty())
        return false;
    for (qsizetype i = 0; i < key.size(); ++i) {
        const bool first = i == 0;
        char32_t c = key[i].unicode();
        if (key[i].isHighSurrogate() && i + 1 < key.size() && key[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(key[i], key[i + 1]);
            ++i;
        }
        const bool startsKey = QChar::isLetter(c) || c == U'_';
        if (first ? !startsKey : !(startsKey || QChar::isDigit(c) || c == U'.' || c == U'-'))
            return false;
    }
    return true;
}
