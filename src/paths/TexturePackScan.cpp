/*
 * Finds texture packs by counting the files whose names fit. scanTexturePacks runs countTextures
 * through each subfolder and then over the root's own files, and isTextureFileName decides on each
 * file. Folders without textures yield no pack.
 */
#include "paths/TexturePackScan.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

bool isTextureFileName(const QString& name) {
    static const QRegularExpression texture(QStringLiteral("^tex1_.*\\.(png|dds)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Not tied to the start of the name, so "tex1_64x64_ab_mip1.png" is turned down although it
    // fits the first pattern.
    static const QRegularExpression mipLevel(QStringLiteral("_mip\\d+\\.(png|dds)$"),
                                             QRegularExpression::CaseInsensitiveOption);
    return texture.match(name).hasMatch() && !mipLevel.match(name).hasMatch();
}

int countTextures(const QString& folder, bool recursive) {
    int count = 0;
    // Lasts for one call, so a folder linked from two packs counts in both.
    QSet<QString> visited;
    QStringList pending{folder};
    while (!pending.isEmpty()) {
        const QDir dir(pending.takeLast());
        const QString real = dir.canonicalPath();
        // The canonical path is empty for a folder that doesn't exist, such as a broken link's
        // target.
        if (real.isEmpty() || visited.contains(real))
            continue;
        visited.insert(real);
        for (const QString& name : dir.entryList(QDir::Files | QDir::Readable)) {
            if (isTextureFileName(name))
                ++count;
        }
        if (!recursive)
            continue;
        for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            pending.append(dir.filePath(name));
    }
    return count;
}

QList<TexturePack> scanTexturePacks(const QString& root) {
    if (root.isEmpty() || !QFileInfo(root).isDir())
        return {};
    QList<TexturePack> packs;
    const QDir dir(root);
    const QStringList names =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        const QString folder = dir.filePath(name);
        const int count = countTextures(folder, true);
        if (count > 0)
            packs.append(TexturePack{name, folder, count});
    }
    // Not recursive, since the subfolders' textures were counted above.
    const int loose = countTextures(root, false);
    if (loose > 0)
        packs.append(TexturePack{QFileInfo(root).fileName(), root, loose});
    return packs;
}
