/*
 * Reduces a key to its comparison form, upper-casing first so that "pelltide_" is removed too.
 */
#include "settings/CanonicalKey.h"

QString canonicalKey(const QString& name) {
    static const QString prefix = QStringLiteral("PELLTIDE_");
    QString key = name.trimmed().toUpper();
    if (key.startsWith(prefix))
        key.remove(0, prefix.size());
    return key;
}
