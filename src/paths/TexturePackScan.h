#pragma once

#include <QList>
#include <QString>

// Texture packs on disk: folders of replacement textures named as the game and Dolphin save
// them. Text and folders in, counts out; no widgets.

struct TexturePack {
    QString name;   // the folder's name
    QString folder; // its full path
    int count = 0;  // textures in it
};

// A texture file's name: "tex1_…" with a .png or .dds ending, in any case. The mipmap levels
// saved beside a texture ("…_mip1.png") are part of that texture, not textures of their own.
bool isTextureFileName(const QString& name);

// The textures among the readable files of `folder` and, when `recursive`, of every folder
// below it, symbolic links followed. Each real folder is counted once, so a link that leads
// back up the tree cannot make the count endless.
int countTextures(const QString& folder, bool recursive);

// The packs in a textures folder: each subfolder holding textures (hidden ones left out),
// sorted by name ignoring case, then the folder itself when textures lie loose in it.
QList<TexturePack> scanTexturePacks(const QString& root);
