/*
 * Finds the user folder; an active USER_DIR with an empty value stays empty through
 * resolveGamePath and so also gives the default.
 */
#include "paths/UserFolder.h"

#include "paths/AppPaths.h"
#include "settings/IniDocument.h"

namespace {

const QString userFolderKey = QStringLiteral("USER_DIR");

} // namespace

QString currentUserFolder(const IniDocument& document) {
    if (!document.isSet(userFolderKey))
        return AppPaths::userFolder(QString());
    return AppPaths::userFolder(AppPaths::resolveGamePath(document.value(userFolderKey)));
}
