#pragma once

#include <QStyledItemDelegate>

// Shows each cell's text cut to a bounded length and on one line, so that painting, sizing and
// hovering a cell cost the same whatever the length of its text, while the item keeps its whole
// text for the editor and for saving. A cell whose text does not fit shows it in its tool tip,
// which is bounded too, as is a tool tip the item has of its own.
class BoundedTextDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override;
    // No wider than `widestCharacters` average characters, so that a column sized to its
    // contents stays a column beside the others whatever it holds.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The most characters a cell shows of its text, and the widest a cell asks to be.
    static constexpr qsizetype shownLength = 1000;
    static constexpr int widestCharacters = 32;
    // The most characters a tool tip shows, and of them the most on one line.
    static constexpr qsizetype toolTipLength = 640;
    static constexpr qsizetype toolTipLineLength = 80;

private:
    bool textIsCut(const QStyleOptionViewItem& option, const QModelIndex& index,
                   const QAbstractItemView* view) const;
};

// `text` cut after `limit` characters and marked with an ellipsis; unchanged when it is no
// longer. A character made of two code units is never split.
QString boundedText(const QString& text, qsizetype limit);

// `text` bounded for a tool tip and broken into lines of at most the tool tip's line length,
// after the last space on a line where it has one.
QString boundedToolTip(const QString& text);
