/*
 * Checks which file names count as textures, how many of them a folder holds and which packs a
 * root folder yields. The name rules run from a table of rows; the tree tests lay out empty files
 * and links in a QTemporaryDir, which is deleted when the test function ends, so no tree outlives
 * its test. Pack lists are flattened to text, so one comparison covers names, folders, counts and
 * order.
 */
#include "paths/TexturePackScan.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Makes the parent folders first, because opening a QFile creates the file but no folders.
bool touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly);
}

// The target need not exist yet, which the ping and pong cycle below relies on.
bool link(const QString& target, const QString& linkPath) {
    QDir().mkpath(QFileInfo(linkPath).path());
    return QFile::link(target, linkPath);
}

// Folders are given relative to the root, since the temporary path differs on each run; the root
// itself comes out as ".".
QStringList describe(const QList<TexturePack>& packs, const QString& root) {
    QStringList lines;
    for (const TexturePack& pack : packs)
        lines.append(QStringLiteral("%1 %2 %3")
                         .arg(pack.name, QDir(root).relativeFilePath(pack.folder))
                         .arg(pack.count));
    return lines;
}

} // namespace

class TexturePackScanTest : public QObject {
    Q_OBJECT

private slots:
    void textureNames_data();
    void textureNames();
    void countsOneFolderOrAWholeTree();
    void followsLinks();
    void aLinkCycleIsWalkedOnce();
    void scansPacks();
    void noRootNoPacks();
};

void TexturePackScanTest::textureNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("texture");

    QTest::newRow("png") << "tex1_64x64_abc.png" << true;
    QTest::newRow("dds") << "tex1_64x64_abc.dds" << true;
    QTest::newRow("capital ending") << "tex1_64x64_abc.PNG" << true;
    QTest::newRow("capital start") << "TEX1_64x64_abc.Dds" << true;
    // A level number after _mip rules a file out; _mip with no digits is taken as part of an
    // ordinary name.
    QTest::newRow("mipmap level") << "tex1_64x64_abc_mip1.png" << false;
    QTest::newRow("mipmap level in capitals") << "tex1_64x64_abc_MIP12.DDS" << false;
    QTest::newRow("mip without a level") << "tex1_64x64_abc_mip.png" << true;
    QTest::newRow("another picture") << "tex1_64x64_abc.jpg" << false;
    QTest::newRow("another prefix") << "tex2_64x64_abc.png" << false;
    QTest::newRow("prefix not at the start") << "old_tex1_64x64.png" << false;
    QTest::newRow("ending not at the end") << "tex1_64x64.png.bak" << false;
}

void TexturePackScanTest::textureNames() {
    QFETCH(QString, name);
    QFETCH(bool, texture);
    QCOMPARE(isTextureFileName(name), texture);
}

void TexturePackScanTest::countsOneFolderOrAWholeTree() {
    QTemporaryDir root;
    for (const char* name :
         {"tex1_a.png", "TEX1_B.DDS", "tex1_a_mip1.png", "readme.txt", "sub/tex1_c.png",
          "sub/deeper/tex1_d.dds", "sub/deeper/tex1_d_mip2.dds"})
        QVERIFY(touch(root.filePath(QLatin1String(name))));
    // Only tex1_a.png and TEX1_B.DDS count here; the whole tree adds tex1_c.png and tex1_d.dds.
    QCOMPARE(countTextures(root.path(), false), 2);
    QCOMPARE(countTextures(root.path(), true), 4);
}

void TexturePackScanTest::followsLinks() {
    QTemporaryDir root;
    QTemporaryDir elsewhere;
    for (const char* name : {"tex1_x.png", "tex1_y.png", "more/tex1_z.png"})
        QVERIFY(touch(elsewhere.filePath(QLatin1String(name))));
    QVERIFY(touch(root.filePath(QStringLiteral("pack/tex1_a.png"))));
    QVERIFY(link(elsewhere.path(), root.filePath(QStringLiteral("pack/linked"))));
    QVERIFY(link(elsewhere.filePath(QStringLiteral("tex1_x.png")),
                 root.filePath(QStringLiteral("pack/tex1_linked.png"))));
    // Two textures lie in the pack itself and three come through the linked folder. tex1_x.png
    // counts twice, once there and once as tex1_linked.png, so linked files are not merged by
    // target.
    QCOMPARE(countTextures(root.filePath(QStringLiteral("pack")), true), 5);
    QCOMPARE(countTextures(root.filePath(QStringLiteral("pack")), false), 2);
}

void TexturePackScanTest::aLinkCycleIsWalkedOnce() {
    QTemporaryDir root;
    const QString pack = root.filePath(QStringLiteral("pack"));
    QVERIFY(touch(pack + QStringLiteral("/tex1_a.png")));
    QVERIFY(touch(pack + QStringLiteral("/sub/tex1_b.png")));
    // Back up to the pack, into itself, and round between two folders.
    QVERIFY(link(pack, pack + QStringLiteral("/sub/up")));
    QVERIFY(link(pack + QStringLiteral("/sub"), pack + QStringLiteral("/sub/self")));
    // Made while ping is still missing; the next link closes the loop, and neither name ever leads
    // to a real folder.
    QVERIFY(link(pack + QStringLiteral("/ping"), pack + QStringLiteral("/pong")));
    QVERIFY(link(pack + QStringLiteral("/pong"), pack + QStringLiteral("/ping")));
    QCOMPARE(countTextures(pack, true), 2);
    // value(0) gives a default pack for an empty list, where at(0) would stop the program.
    QCOMPARE(scanTexturePacks(root.path()).value(0).count, 2);
}

void TexturePackScanTest::scansPacks() {
    QTemporaryDir base;
    const QString root = base.filePath(QStringLiteral("textures"));
    for (const char* name : {"beta/tex1_a.png", "Alpha/tex1_a.png", "Alpha/x/tex1_b.png",
                             ".hidden/tex1_a.png", "empty/readme.txt", "tex1_loose.png"})
        QVERIFY(touch(root + QLatin1Char('/') + QLatin1String(name)));
    // The hidden folder and the one without textures are left out. The loose file makes the root a
    // pack of its own with a count of 1, so textures in subfolders are not counted again there.
    QCOMPARE(describe(scanTexturePacks(root), root),
             (QStringList{"Alpha Alpha 2", "beta beta 1", "textures . 1"}));
}

void TexturePackScanTest::noRootNoPacks() {
    QTemporaryDir base;
    // QDir takes an empty path as the current folder, so an empty root has to be told apart from a
    // real one.
    QVERIFY(scanTexturePacks(QString()).isEmpty());
    QVERIFY(scanTexturePacks(base.filePath(QStringLiteral("missing"))).isEmpty());
    QVERIFY(touch(base.filePath(QStringLiteral("tex1_file.png"))));
    QVERIFY(scanTexturePacks(base.filePath(QStringLiteral("tex1_file.png"))).isEmpty());
}

QTEST_GUILESS_MAIN(TexturePackScanTest)
#include "tst_texturepackscan.moc"
