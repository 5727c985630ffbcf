/*
 * Tests the Advanced table through a whole main window: ini bytes are written to a temporary
 * folder and loaded, cells and buttons are worked as a player would, and the saved file is
 * compared byte for byte. Each table row is one key with its value and a state such as "on", "off"
 * or "new", and emptying a value switches the key off. The helper class Advanced owns the window
 * and finds its widgets by object name. Tests that type into cells or need them laid out call
 * open() first, because the section starts closed and keyboard focus needs an active window.
 */
#include "ui/MainWindow.h"
#include "ui/WindowTestSupport.h"

#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>

namespace {

// The order is that of the table's columns: the values serve directly as column indexes, and
// rows() loops from the first to the last.
enum Column { SettingColumn, ValueColumn, StateColumn };

using Rows = QList<QStringList>;

// A value a megabyte long, in UTF-8 with characters of every length, as a pasted blob would be.
QByteArray megabyteValue() {
    // Has characters of two, three and four UTF-8 bytes, so a cut or length counted in the wrong
    // unit shows up. The blank after each escaped sequence also ends it, since a hex escape takes
    // in every hex digit that follows.
    const QByteArray piece = "C:/Mods/Caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80 stadium-42 ";
    QByteArray value;
    while (value.size() < 1024 * 1024)
        value += piece;
    // The piece ends in a blank, and a value read from a file comes back without blanks around it,
    // so it is removed here to keep later comparisons equal.
    return value.trimmed();
}

// What a cell shows of its text, as its delegate paints it.
QString shownText(const QTableWidget* table, int row, int column) {
    // The item keeps its full text and only the delegate shortens it for display, so this goes
    // through the delegate instead of reading the item.
    const QModelIndex index = table->model()->index(row, column);
    const auto* delegate = qobject_cast<QStyledItemDelegate*>(table->itemDelegateForIndex(index));
    return delegate ? delegate->displayText(index.data(), table->locale()) : QString();
}

// The tool tip that hovering over a cell shows; empty when it shows none.
QString toolTipOver(QTableWidget* table, int row, int column) {
    const QRect cell = table->visualItemRect(table->item(row, column));
    // An item view handles help events on its viewport, and visualItemRect() gives viewport
    // coordinates; the event needs the same point in global coordinates too.
    QHelpEvent event(QEvent::ToolTip, cell.center(), table->viewport()->mapToGlobal(cell.center()));
    const bool shown = QCoreApplication::sendEvent(table->viewport(), &event) && event.isAccepted();
    // QToolTip::text() can still hold the tip of an earlier cell, so it is read only when this
    // event was accepted.
    return shown ? QToolTip::text() : QString();
}

// The Advanced section of a window loaded from `bytes`, and the means to edit it as a player.
class Advanced {
public:
    Advanced(const QString& path, const QByteArray& bytes) : path(path) {
        // The file has to exist before the window loads it. The window is not shown here, so tests
        // that only read cells or save need no active window.
        writeBytes(path, bytes);
        window.loadFile(path);
        table = window.findChild<QTableWidget*>(QStringLiteral("advancedTable"));
    }

    Rows rows() const {
        Rows result;
        for (int row = 0; row < table->rowCount(); ++row) {
            QStringList cells;
            for (int column = SettingColumn; column <= StateColumn; ++column)
                cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
            result << cells;
        }
        return result;
    }

    // Compares with the key as the table shows it, case included. setValue() uses the result
    // directly as a row number, so its key must be in the table.
    int rowOf(const QString& key) const {
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, SettingColumn)->text() == key)
                return row;
        }
        return -1;
    }

    void setValue(const QString& key, const QString& value) {
        // Setting an item's text emits the table's change signal, so the section sees it like an
        // edit, without an editor being opened.
        table->item(rowOf(key), ValueColumn)->setText(value);
    }

    // Opens the Game tab and its Advanced section, as the player does before editing there.
    void open() {
        window.show();
        // Waits for the window to be active, not merely exposed, because add() finds the cell
        // editor through the focus widget.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto* tabs = window.findChild<QTabWidget*>();
        tabs->setCurrentIndex(tabs->count() - 1);
        // The click toggles the section, so a second open() on the same window would close it
        // again.
        window.findChild<QToolButton*>(QStringLiteral("advancedToggle"))->click();
    }

    // Add as the player does: the new row's key cell opens for typing.
    void add(const QString& key, const QString& value) {
        clickButton(QStringLiteral("advancedAdd"));
        // Pressing Add leaves the new key cell's editor with the focus, so the focus widget is the
        // line edit to type into.
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QTest::keyClicks(editor, key);
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits the typed text on its next turn of the event loop.
        QCoreApplication::processEvents();
        // A new row is the last one. Its value is set after the key has been committed.
        table->item(table->rowCount() - 1, ValueColumn)->setText(value);
    }

    void clickButton(const QString& name) { window.findChild<QPushButton*>(name)->click(); }

    // Returns what is on disk after the click, not what the table holds.
    QByteArray save() {
        clickButton(QStringLiteral("save"));
        return readBytes(path);
    }

    QString path;
    MainWindow window;
    // Owned by the window.
    QTableWidget* table = nullptr;
};

} // namespace

class AdvancedSectionTest : public QObject {
    Q_OBJECT

private slots:
    // Sends QStandardPaths to test locations, so the window does not touch the user's own
    // settings.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    // A fresh folder for each test and data row. The windows are locals of the test functions, so
    // they are gone before cleanup() deletes the folder.
    void init() { QVERIFY(folder.emplace().isValid()); }
    void cleanup() { folder.reset(); }

    void listsTheKeysNoControlOwns();
    void startsClosedAndOpensWithItsToggle();
    void untouchedRowsKeepTheirLinesExactly();
    void switchedOffRowIsSwitchedOnInPlaceAndBackExactly();
    void addedRowGoesToItsOwnSection_data();
    void addedRowGoesToItsOwnSection();
    void addedRowWithEmptyOrKnownKeyIsIgnored_data();
    void addedRowWithEmptyOrKnownKeyIsIgnored();
    void removingAnOnRowDeletesEveryLineOfItsKey();
    void removeWithoutACurrentRowDoesNothing();
    void onlyThePlayersEditsMarkTheWindowChanged();
    void aDoublyPrefixedKeyIsWrittenThroughItsOwnKey();
    void aLongValueIsShownCut();
    void aLongValueSurvivesTheTable_data();
    void aLongValueSurvivesTheTable();

private:
    QString iniPath() const { return folder->filePath(QStringLiteral("pelltide.ini")); }

    std::optional<QTemporaryDir> folder;
};

void AdvancedSectionTest::listsTheKeysNoControlOwns() {
    Advanced advanced(iniPath(), "[debug]\nPELLTIDE_FOO = 1\nframe_graph = 0\n# frame_graph = 2\n"
                                 "# bar = 2\n; baz =\n[input]\nbutton_prompts = auto\n"
                                 "[display]\nmsaa = 4\n# aniso = 2\n");
    // PELLTIDE_FOO is listed without its prefix and in lower case. frame_graph gives one row, its
    // active 0 winning over the commented 2. A commented key shows an empty value, with the
    // suggestion in its state if it has one. button_prompts, msaa and aniso are left out, even
    // where commented, because controls own them.
    QCOMPARE(advanced.rows(), (Rows{{"foo", "1", "on"},
                                    {"frame_graph", "0", "on"},
                                    {"bar", "", "off (suggests 2)"},
                                    {"baz", "", "off"}}));
    QCOMPARE(advanced.table->item(2, StateColumn)->toolTip(), QStringLiteral("off (suggests 2)"));
    QVERIFY(!(advanced.table->item(0, SettingColumn)->flags() & Qt::ItemIsEditable));
    QVERIFY(advanced.table->item(0, ValueColumn)->flags() & Qt::ItemIsEditable);
    QVERIFY(!(advanced.table->item(0, StateColumn)->flags() & Qt::ItemIsEditable));
}

void AdvancedSectionTest::startsClosedAndOpensWithItsToggle() {
    Advanced advanced(iniPath(), "foo = 1\n");
    advanced.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&advanced.window));
    auto* toggle = advanced.window.findChild<QToolButton*>(QStringLiteral("advancedToggle"));
    QVERIFY(toggle && toggle->text() == QStringLiteral("Advanced"));
    QCOMPARE(toggle->arrowType(), Qt::RightArrow);
    // Asks whether the table is hidden within its section; isVisible() would also be false merely
    // because another tab is in front.
    QVERIFY(!advanced.table->isVisibleTo(toggle->parentWidget()));
    toggle->click();
    QCOMPARE(toggle->arrowType(), Qt::DownArrow);
    QVERIFY(advanced.table->isVisibleTo(toggle->parentWidget()));
}

void AdvancedSectionTest::untouchedRowsKeepTheirLinesExactly() {
    // Shown trimmed or empty, these would otherwise be rewritten or commented out on save.
    const QByteArray file("[debug]\nfoo = \" x \"\nempty =\n  Spaced_Key\t=\t 7 ; note\n");
    Advanced advanced(iniPath(), file);
    QCOMPARE(advanced.save(), file);
}

void AdvancedSectionTest::switchedOffRowIsSwitchedOnInPlaceAndBackExactly() {
    const QByteArray file("[debug]\n  #bar=2\n[display]\nmsaa = 4\n");
    Advanced advanced(iniPath(), file);
    advanced.setValue(QStringLiteral("bar"), QStringLiteral("3"));
    // Switching on drops the marker and what stands before it; the line keeps its spelling.
    QCOMPARE(advanced.save(), QByteArray("[debug]\nbar=3\n[display]\nmsaa = 4\n"));
    QCOMPARE(advanced.rows(), (Rows{{"bar", "3", "on"}}));

    // Emptying the value restores the line from before it was switched on, with its indent, its
    // "#" and the suggested 2 rather than 3, although a save came between.
    advanced.setValue(QStringLiteral("bar"), QString());
    QCOMPARE(advanced.save(), file);
    QCOMPARE(advanced.rows(), (Rows{{"bar", "", "off (suggests 2)"}}));
}

void AdvancedSectionTest::addedRowGoesToItsOwnSection_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("saved");
    // The file also lacks a final line break, so the save has to end the msaa line before it adds
    // the blank line and the new section.
    QTest::newRow("new key, no advanced section")
        << QByteArray("[display]\nmsaa = 4")
        << QByteArray("[display]\nmsaa = 4\n\n[advanced]\nzed = 5\n");
    // The commented line already shows where zed belongs, so it is reused in [debug] and no
    // [advanced] section appears.
    QTest::newRow("key switched off in its own section")
        << QByteArray("[debug]\n# zed = 1\n\n[display]\nmsaa = 4\n")
        << QByteArray("[debug]\nzed = 5\n\n[display]\nmsaa = 4\n");
}

void AdvancedSectionTest::addedRowGoesToItsOwnSection() {
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, saved);
    Advanced advanced(iniPath(), file);
    advanced.open();
    advanced.add(QStringLiteral("Zed"), QStringLiteral("5"));
    // Until the save, the row keeps the typed spelling "Zed" and the state "new"; afterwards it is
    // listed as "zed" and "on", like a key read from the file.
    QCOMPARE(advanced.rows().last(), (QStringList{"Zed", "5", "new"}));
    QCOMPARE(advanced.save(), saved);
    QCOMPARE(advanced.rows(), (Rows{{"zed", "5", "on"}}));
}

void AdvancedSectionTest::addedRowWithEmptyOrKnownKeyIsIgnored_data() {
    QTest::addColumn<QString>("key");
    QTest::newRow("empty key") << "";
    QTest::newRow("a key a control owns") << "audio";
    QTest::newRow("a binding key") << "KEY_A";
}

void AdvancedSectionTest::addedRowWithEmptyOrKnownKeyIsIgnored() {
    QFETCH(QString, key);
    const QByteArray file("[audio]\naudio = 0\n");
    Advanced advanced(iniPath(), file);
    advanced.open();
    advanced.add(key, QStringLiteral("1"));
    // audio must stay 0: the row's 1 may not slip past the control that owns the key. The ignored
    // row is also gone from the table after the save.
    QCOMPARE(advanced.save(), file);
    QCOMPARE(advanced.rows(), Rows());
}

void AdvancedSectionTest::removingAnOnRowDeletesEveryLineOfItsKey() {
    Advanced advanced(iniPath(), "[debug]\n# foo = 0\nfoo = 1\nfoo = 2\n; bar = 1\n");
    // Remove acts on the current cell's row. foo has one commented and two active lines, and all
    // three must go; deleting only the active ones would leave the key listed as switched off.
    advanced.table->setCurrentCell(advanced.rowOf(QStringLiteral("foo")), ValueColumn);
    advanced.clickButton(QStringLiteral("advancedRemove"));
    QCOMPARE(advanced.window.windowTitle(), QStringLiteral("Pelltide Settings (unsaved changes)"));
    QCOMPARE(advanced.save(), QByteArray("[debug]\n; bar = 1\n"));

    // Removing a row that is only switched off changes nothing in the file.
    advanced.table->setCurrentCell(advanced.rowOf(QStringLiteral("bar")), ValueColumn);
    advanced.clickButton(QStringLiteral("advancedRemove"));
    QCOMPARE(advanced.save(), QByteArray("[debug]\n; bar = 1\n"));
}

void AdvancedSectionTest::removeWithoutACurrentRowDoesNothing() {
    Advanced advanced(iniPath(), "foo = 1\n");
    // Clears the current cell explicitly, so the test does not depend on what loading leaves
    // selected.
    advanced.table->setCurrentCell(-1, -1);
    advanced.clickButton(QStringLiteral("advancedRemove"));
    QCOMPARE(advanced.rows().size(), 1);
    QCOMPARE(advanced.window.windowTitle(), QStringLiteral("Pelltide Settings"));
}

void AdvancedSectionTest::onlyThePlayersEditsMarkTheWindowChanged() {
    Advanced advanced(iniPath(), "foo = 1\nbar = 2\n");
    QCOMPARE(advanced.window.windowTitle(), QStringLiteral("Pelltide Settings"));
    // Reverting fills the cells again from code, which emits the same change signals as an edit,
    // yet the title must stay without the unsaved mark.
    advanced.clickButton(QStringLiteral("revert"));
    QCOMPARE(advanced.window.windowTitle(), QStringLiteral("Pelltide Settings"));
    advanced.setValue(QStringLiteral("bar"), QStringLiteral("3"));
    QCOMPARE(advanced.window.windowTitle(), QStringLiteral("Pelltide Settings (unsaved changes)"));
}

void AdvancedSectionTest::aDoublyPrefixedKeyIsWrittenThroughItsOwnKey() {
    // Listed as "pelltide_x", which read back as a key would name X.
    const QByteArray file("[debug]\npelltide_pelltide_x = 3\nx = 1\n");
    Advanced advanced(iniPath(), file);
    // Only one prefix is taken off for display, so both rows stay distinct.
    QCOMPARE(advanced.rows(), (Rows{{"pelltide_x", "3", "on"}, {"x", "1", "on"}}));
    QCOMPARE(advanced.save(), file);
    // The edit must reach the doubly prefixed line; going by the shown text would change "x = 1"
    // instead. The removal below is checked for the same mix-up.
    advanced.setValue(QStringLiteral("pelltide_x"), QStringLiteral("4"));
    QCOMPARE(advanced.save(), QByteArray("[debug]\npelltide_pelltide_x = 4\nx = 1\n"));
    advanced.table->setCurrentCell(advanced.rowOf(QStringLiteral("pelltide_x")), ValueColumn);
    advanced.clickButton(QStringLiteral("advancedRemove"));
    QCOMPARE(advanced.save(), QByteArray("[debug]\nx = 1\n"));
}

void AdvancedSectionTest::aLongValueIsShownCut() {
    const QByteArray value = megabyteValue();
    // Gives each column a text too long to show: row 0 a long value, row 1 a long key, row 2 a
    // state that suggests the long value.
    const QByteArray longKey(100000, 'k');
    Advanced advanced(iniPath(), "[mods]\nblob = " + value + "\n" + longKey +
                                     " = 1\n# hint = " + value + "\n");
    // Column widths and the cell positions for the tool tips need the table laid out on screen.
    advanced.open();
    QTableWidget* table = advanced.table;
    const QString text = QString::fromUtf8(value);
    QCOMPARE(table->item(0, ValueColumn)->text(), text);
    QVERIFY(!table->wordWrap());

    // A part of the value on one line, marked as cut.
    const QString shown = shownText(table, 0, ValueColumn);
    // The limit counts the ellipsis (U+2026) that marks the cut; chopped(1) removes it below, so
    // that the rest can be checked as the start of the real value.
    QVERIFY(shown.size() <= 1001);
    QVERIFY(shown.endsWith(QChar(0x2026)));
    QVERIFY(text.startsWith(shown.chopped(1)));
    QVERIFY(shownText(table, 1, SettingColumn).size() <= 1001);
    QVERIFY(shownText(table, 2, StateColumn).size() <= 1001);
    // The key column, sized to its contents, leaves the value most of the width.
    QVERIFY(table->columnWidth(SettingColumn) < table->viewport()->width() / 2);

    // Tool tips over the value, the key and the state that suggests the value hold a bounded
    // part of them, in lines.
    const QList<QPair<int, int>> longCells{{0, ValueColumn}, {1, SettingColumn}, {2, StateColumn}};
    for (const auto& [row, column] : longCells) {
        const QString tip = toolTipOver(table, row, column);
        QVERIFY2(!tip.isEmpty() && tip.size() < 700, qPrintable(QString::number(tip.size())));
        QVERIFY(tip.endsWith(QChar(0x2026)));
        // One endless line would make the tip as wide as its text, so the length of each line is
        // checked as well as the total.
        for (const QString& line : tip.split(QLatin1Char('\n')))
            QVERIFY(line.size() <= 81);
        // The accented letter, the euro sign and the emoji must come through whole, which shows
        // the text was cut as characters and not as bytes.
        QVERIFY(tip.contains(column == SettingColumn ? QStringLiteral("kkkk")
                                                     : QStringLiteral("Café € 😀")));
    }
    // A value that fits its cell has no tool tip.
    advanced.setValue(QStringLiteral("blob"), QStringLiteral("short"));
    QCOMPARE(toolTipOver(table, 0, ValueColumn), QString());
}

void AdvancedSectionTest::aLongValueSurvivesTheTable_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QByteArray>("savedValue");
    const QByteArray value = megabyteValue();
    QTest::newRow("untouched") << "none" << value;
    QTest::newRow("cell text set") << "set"
                                   << "new " + value;
    // Opening and closing the editor must not count as a change, nor shorten the value on its way
    // through.
    QTest::newRow("editor closed without a change") << "editor" << value;
    QTest::newRow("typed at the end in the editor") << "type" << value + "!";
}

void AdvancedSectionTest::aLongValueSurvivesTheTable() {
    QFETCH(QString, edit);
    QFETCH(QByteArray, savedValue);
    const QByteArray value = megabyteValue();
    const QByteArray around = "[mods]\nfoo = 1\n";
    // The blob line has two blanks after "=" and ends in CR LF, while its neighbours end in LF, so
    // any tidying of the line shows up in the comparison.
    Advanced advanced(iniPath(), around + "blob =  " + value + "\r\nbar = 2\n");
    advanced.open();
    const int row = advanced.rowOf(QStringLiteral("blob"));
    if (edit == QLatin1String("set")) {
        advanced.setValue(QStringLiteral("blob"), QString::fromUtf8(savedValue));
    } else if (edit != QLatin1String("none")) {
        advanced.table->editItem(advanced.table->item(row, ValueColumn));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        // A QLineEdit holds 32767 characters by default and drops the rest, so the editor must
        // allow more, or committing it would cut the value.
        QCOMPARE(editor->text().size(), QString::fromUtf8(value).size());
        if (edit == QLatin1String("type")) {
            // An item view opens its editor with the whole text selected, so typing without End
            // first would replace the value.
            QTest::keyClick(editor, Qt::Key_End);
            QTest::keyClick(editor, Qt::Key_Exclam);
        }
        QTest::keyClick(editor, Qt::Key_Return);
        // Lets the delegate commit the editor's text before the save reads the table.
        QCoreApplication::processEvents();
    }
    // An untouched line keeps its spacing and ending; a changed one is written anew.
    const QByteArray line =
        savedValue == value ? "blob =  " + value + "\r\n" : "blob =  " + savedValue + "\r\n";
    // The blanks after "=" and the CR LF are expected back in every row, the edited ones included;
    // only the value differs.
    QCOMPARE(advanced.save(), around + line + "bar = 2\n");
}

// The tests work real widgets, so they need the full application object.
QTEST_MAIN(AdvancedSectionTest)
#include "tst_advancedsection.moc"
