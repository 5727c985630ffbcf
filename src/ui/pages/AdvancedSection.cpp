#include "ui/pages/AdvancedSection.h"

#include "settings/CanonicalKey.h"
#include "settings/IniDocument.h"
#include "settings/Schema.h"
#include "ui/controls/BoundedTextDelegate.h"
#include "ui/form/PageHost.h"
#include "ui/form/RowWidgets.h"
#include "ui/form/SettingsPage.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

enum Column { SettingColumn, ValueColumn, StateColumn, ColumnCount };

constexpr int sectionTopMargin = 16;
constexpr int bodyTopMargin = 4;
constexpr int spacing = 6;
constexpr int stateColumnWidth = 150;
constexpr int tableMinimumHeight = 140;
constexpr int tableMaximumHeight = 220;
constexpr int toggleWeight = 700;

// Where keys added from the table go when the file has no line for them.
const QString addedKeySection = QStringLiteral("advanced");

// A row read from the file keeps the canonical key it was made from, and its value as shown
// then: the lower-case label may name another key when read back ("pelltide_x" shown for
// PELLTIDE_PELLTIDE_X), and a row nobody edited must leave its lines exactly as they are.
constexpr int canonicalKeyRole = Qt::UserRole;
constexpr int shownValueRole = Qt::UserRole + 1;

// A spelling of a canonical key that reads back as that same key, since canonicalKey()
// removes one leading prefix: PELLTIDE_X is written PELLTIDE_PELLTIDE_X.
QString spellingOf(const QString& canonical) {
    return QStringLiteral("PELLTIDE_") + canonical;
}

QTableWidgetItem* fixedItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

QTableWidgetItem* stateItem(const QString& text) {
    QTableWidgetItem* item = fixedItem(text);
    item->setToolTip(text);
    return item;
}

void appendFileRow(QTableWidget* table, const QString& canonical, const QString& value,
                   const QString& state) {
    const int row = table->rowCount();
    table->insertRow(row);
    QTableWidgetItem* keyItem = fixedItem(canonical.toLower());
    keyItem->setData(canonicalKeyRole, canonical);
    auto* valueItem = new QTableWidgetItem(value);
    valueItem->setData(shownValueRole, value);
    table->setItem(row, SettingColumn, keyItem);
    table->setItem(row, ValueColumn, valueItem);
    table->setItem(row, StateColumn, stateItem(state));
}

} // namespace

AdvancedSection::AdvancedSection(PageHost& host) : host(host) {
    host.registerDocumentSection(*this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, sectionTopMargin, 0, 0);
    layout->setSpacing(spacing);
    layout->addWidget(makeSeparatorLine());

    auto* toggle = new QToolButton;
    toggle->setObjectName(QStringLiteral("advancedToggle"));
    toggle->setText(tr("Advanced"));
    toggle->setCheckable(true);
    toggle->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    toggle->setArrowType(Qt::RightArrow);
    toggle->setAutoRaise(true);
    // Flat, but with a ring when it has the keyboard's focus.
    toggle->setStyleSheet(QStringLiteral(
        "QToolButton { border: 1px solid transparent; border-radius: 3px; padding: 1px 2px; }"
        "QToolButton:focus { border-color: palette(highlight); }"));
    QFont font = toggle->font();
    font.setWeight(QFont::Weight(toggleWeight));
    toggle->setFont(font);
    layout->addWidget(toggle, 0, Qt::AlignLeft);

    auto* body = new QWidget;
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(0, bodyTopMargin, 0, 0);
    bodyLayout->setSpacing(spacing);
    bodyLayout->addWidget(makeNote(
        tr("Everything else the file says, so editing it here loses nothing. A row that is "
           "switched off in the file starts empty; give it a value and saving turns it on, clear "
           "the value and saving comments it out again.")));

    table = new QTableWidget(0, ColumnCount);
    table->setObjectName(QStringLiteral("advancedTable"));
    table->setHorizontalHeaderLabels({tr("Setting"), tr("Value"), tr("State")});
    QHeaderView* header = table->horizontalHeader();
    header->setSectionResizeMode(SettingColumn, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(ValueColumn, QHeaderView::Stretch);
    header->setSectionResizeMode(StateColumn, QHeaderView::Interactive);
    header->resizeSection(StateColumn, stateColumnWidth);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A value may be megabytes long: cells show a bounded part of it on one line, so that
    // painting and sizing them costs the same whatever the file holds.
    table->setItemDelegate(new BoundedTextDelegate(table));
    table->setWordWrap(false);
    table->setTextElideMode(Qt::ElideRight);
    table->setMinimumHeight(tableMinimumHeight);
    table->setMaximumHeight(tableMaximumHeight);
    bodyLayout->addWidget(table);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    auto* addButton = new QPushButton(tr("Add"));
    addButton->setObjectName(QStringLiteral("advancedAdd"));
    auto* removeButton = new QPushButton(tr("Remove"));
    removeButton->setObjectName(QStringLiteral("advancedRemove"));
    buttons->addWidget(addButton);
    buttons->addWidget(removeButton);
    bodyLayout->addLayout(buttons);
    body->hide();
    layout->addWidget(body);

    connect(toggle, &QToolButton::toggled, this, [toggle, body](bool open) {
        body->setVisible(open);
        toggle->setArrowType(open ? Qt::DownArrow : Qt::RightArrow);
    });
    connect(table, &QTableWidget::cellChanged, this, [this] { this->host.markDirty(); });
    connect(addButton, &QPushButton::clicked, this, &AdvancedSection::addRow);
    connect(removeButton, &QPushButton::clicked, this, [this] {
        const int row = table->currentRow();
        if (row < 0)
            return;
        table->removeRow(row);
        this->host.markDirty();
    });
}

void AdvancedSection::addRow() {
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, SettingColumn, new QTableWidgetItem);
    table->setItem(row, ValueColumn, new QTableWidgetItem);
    table->setItem(row, StateColumn, fixedItem(tr("new")));
    table->setCurrentCell(row, SettingColumn);
    table->editItem(table->item(row, SettingColumn));
    host.markDirty();
}

void AdvancedSection::showDocument(const IniDocument& document) {
    // Showing the file is no change of the player's.
    const QSignalBlocker quiet(table);
    table->setRowCount(0);
    // Switched-on keys first, then those only present behind a comment marker, whose last
    // value is offered as a suggestion rather than shown as the value.
    for (const QString& canonical : document.activeKeys()) {
        const QString key = spellingOf(canonical);
        if (!isKnownSetting(key))
            appendFileRow(table, canonical, document.value(key), tr("on"));
    }
    for (const QString& canonical : document.switchedOffOnlyKeys()) {
        const QString key = spellingOf(canonical);
        if (isKnownSetting(key))
            continue;
        const QString suggestion = document.switchedOffValue(key);
        appendFileRow(table, canonical, QString(),
                      suggestion.isEmpty() ? tr("off") : tr("off (suggests %1)").arg(suggestion));
    }
}

void AdvancedSection::applyTo(IniDocument& document) const {
    QStringList seen;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* keyItem = table->item(row, SettingColumn);
        if (!keyItem)
            continue;
        const QString canonicalFromFile = keyItem->data(canonicalKeyRole).toString();
        const QString key =
            canonicalFromFile.isEmpty() ? keyItem->text().trimmed() : spellingOf(canonicalFromFile);
        if (key.isEmpty() || isKnownSetting(key))
            continue;
        seen.append(canonicalKey(key));

        const QTableWidgetItem* valueItem = table->item(row, ValueColumn);
        const QString shown = valueItem ? valueItem->text() : QString();
        const bool untouched = valueItem && !canonicalFromFile.isEmpty() &&
                               shown == valueItem->data(shownValueRole).toString();
        if (untouched)
            continue; // its lines stay exactly as read
        const QString value = shown.trimmed();
        if (value.isEmpty()) {
            document.switchOff(key);
            continue;
        }
        QString section = document.sectionOf(key);
        if (section.isEmpty())
            section = addedKeySection;
        document.setValue(key, value, section);
    }
    // Rows the player removed take every line of their key with them.
    for (const QString& canonical : document.activeKeys()) {
        const QString key = spellingOf(canonical);
        if (!isKnownSetting(key) && !seen.contains(canonical))
            document.remove(key);
    }
}
