#include "ui/MainWindow.h"
#include "ui/WindowTestSupport.h"
#include "ui/form/KeyCaptureButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

// The player's window builds the pages it does not open on right after its first frame. Those
// pages must end up exactly as if they had been built with the window: showing the file's
// values, not counted as a change, and saved in the same order.

namespace {

// A value for a row of every page, and keys no row owns, for the Advanced table.
const QByteArray playerFile = QByteArrayLiteral("[display]\n"
                                                "aniso = 8\n"
                                                "\n"
                                                "[audio]\n"
                                                "audio = 0\n"
                                                "\n"
                                                "[debug]\n"
                                                "overlay = 1\n"
                                                "frame_graph = 1\n"
                                                "\n"
                                                "[input]\n"
                                                "pad_rumble = 0\n"
                                                "key_b = Y\n");

QStringList builtPages(const QWidget& window) {
    QStringList names;
    for (const char* name :
         {"displayPage", "audioPage", "keyboardPage", "controllerPage", "gamePage"}) {
        if (window.findChild<QWidget*>(QLatin1String(name)))
            names.append(QLatin1String(name));
    }
    return names;
}

const QStringList everyPage = {QStringLiteral("displayPage"), QStringLiteral("audioPage"),
                               QStringLiteral("keyboardPage"), QStringLiteral("controllerPage"),
                               QStringLiteral("gamePage")};

// What each page shows of the file, as the player reads it.
QStringList shownValues(const QWidget& window) {
    const auto* filtering = window.findChild<QComboBox*>(QStringLiteral("aniso"));
    const auto* sound = window.findChild<QCheckBox*>(QStringLiteral("audio"));
    const auto* rumble = window.findChild<QCheckBox*>(QStringLiteral("pad_rumble"));
    const auto* debug = window.findChild<QCheckBox*>(QStringLiteral("overlay"));
    const auto* keyB = window.findChild<KeyCaptureButton*>(QStringLiteral("key_b"));
    if (!filtering || !sound || !rumble || !debug || !keyB)
        return {};
    const auto checked = [](const QCheckBox* box) {
        return box->isChecked() ? QStringLiteral("on") : QStringLiteral("off");
    };
    return {filtering->currentData().toString(), checked(sound), checked(rumble), checked(debug),
            keyB->binding()};
}

// The widgets that take the focus from Tab, in the order Tab visits them when all are shown,
// named by what they are and where they sit in the window.
QStringList tabOrder(QWidget& window) {
    QStringList order;
    for (QWidget* widget = window.nextInFocusChain(); widget != &window;
         widget = widget->nextInFocusChain()) {
        if (!(widget->focusPolicy() & Qt::TabFocus))
            continue;
        QString place;
        for (QWidget* at = widget; at && at != &window; at = at->parentWidget())
            place.prepend(QLatin1Char('/') + QLatin1String(at->metaObject()->className()) +
                          QLatin1Char(':') + at->objectName());
        order.append(place);
    }
    return order;
}

} // namespace

class WindowPagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init() { QVERIFY(folder.emplace().isValid()); }
    void cleanup() { folder.reset(); }

    void hiddenPagesFollowTheFirstFrame();
    void latePagesSaveAsPagesBuiltAtOnce();
    void savingBeforeTheFirstFrameBuildsEveryPage();
    void tabVisitsLatePagesWhereTheyStand();

private:
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = folder->filePath(name);
        writeBytes(path, bytes);
        return path;
    }
    std::optional<QTemporaryDir> folder;
};

void WindowPagesTest::hiddenPagesFollowTheFirstFrame() {
    MainWindow window(WindowPages::Building::hiddenAfterFirstFrame);
    window.setAskBeforeClosing(false);
    window.loadFile(writeFile(QStringLiteral("pelltide.ini"), playerFile));
    QCOMPARE(builtPages(window), QStringList{QStringLiteral("displayPage")});

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(builtPages(window), everyPage);
    QCOMPARE(shownValues(window),
             (QStringList{QStringLiteral("8"), QStringLiteral("off"), QStringLiteral("off"),
                          QStringLiteral("on"), QStringLiteral("Y")}));
    QVERIFY(!window.session().isDirty());
    // The Advanced table of the late Game page lists the key no row owns, and the help of a
    // late row opens.
    const auto* advanced = window.findChild<QTableWidget*>(QStringLiteral("advancedTable"));
    QVERIFY(advanced);
    QVERIFY(!advanced->findItems(QStringLiteral("frame_graph"), Qt::MatchExactly).isEmpty());
    QVERIFY(window.session().showHelpFor(QStringLiteral("pad_rumble")));
}

// Rows are saved in the order of the pages, whichever were built late: a new file written
// from the same edits has the same bytes.
void WindowPagesTest::latePagesSaveAsPagesBuiltAtOnce() {
    QByteArray written[2];
    int run = 0;
    for (const auto building :
         {WindowPages::Building::allAtOnce, WindowPages::Building::hiddenAfterFirstFrame}) {
        const QString path = folder->filePath(QStringLiteral("new-%1.ini").arg(run));
        MainWindow window(building);
        window.setAskBeforeClosing(false);
        window.loadFile(path);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(builtPages(window), everyPage);
        for (const auto& [key, value] : {std::pair{"key_b", "Y"},
                                         {"audio", "0"},
                                         {"aniso", "4"},
                                         {"pad_rumble", "0"},
                                         {"overlay", "1"}})
            QVERIFY(window.session().setValue(QLatin1String(key), QLatin1String(value)));
        QVERIFY(window.session().isDirty());
        QCOMPARE(window.session().save().outcome, SettingsSession::SaveOutcome::saved);
        written[run++] = readBytes(path);
    }
    QVERIFY(!written[0].isEmpty());
    QCOMPARE(written[1], written[0]);
}

// Saving needs every row: a save asked for before the window was ever drawn builds the pages
// first, so the file is written as the window would write it later.
void WindowPagesTest::savingBeforeTheFirstFrameBuildsEveryPage() {
    const QString path = writeFile(QStringLiteral("pelltide.ini"), playerFile);
    const QString copy = writeFile(QStringLiteral("eager.ini"), playerFile);
    {
        MainWindow eager;
        eager.loadFile(copy);
        eager.session().markDirty();
        eager.findChild<QPushButton*>(QStringLiteral("save"))->click();
    }
    MainWindow window(WindowPages::Building::hiddenAfterFirstFrame);
    window.setAskBeforeClosing(false);
    window.loadFile(path);
    window.session().markDirty();
    window.findChild<QPushButton*>(QStringLiteral("save"))->click();
    QCOMPARE(builtPages(window), everyPage);
    QVERIFY(!window.session().isDirty());
    QCOMPARE(readBytes(path), readBytes(copy));
}

// Tab goes from a tab's bar through its page to the buttons at the bottom, for pages built late
// as for pages built with the window.
void WindowPagesTest::tabVisitsLatePagesWhereTheyStand() {
    const QString path = writeFile(QStringLiteral("pelltide.ini"), playerFile);
    MainWindow eager;
    eager.loadFile(path);
    MainWindow late(WindowPages::Building::hiddenAfterFirstFrame);
    late.setAskBeforeClosing(false);
    late.loadFile(path);
    late.show();
    QVERIFY(QTest::qWaitForWindowExposed(&late));
    QTRY_COMPARE(builtPages(late), everyPage);
    const QStringList expected = tabOrder(eager);
    QVERIFY(expected.size() > 50);
    QCOMPARE(tabOrder(late), expected);
}

QTEST_MAIN(WindowPagesTest)
#include "tst_windowpages.moc"
