/*
 * Shows long strings in an item view in shortened form while the model's value stays whole.
 * Painting and measuring use displayText, which cuts strings through boundedText, and the editor
 * is freed of its length limit. On a tool tip event, helpEvent asks textIsCut whether the cell
 * hides anything and shows the text wrapped by boundedToolTip. Both cutting functions take their
 * break points from pieceEnd.
 */
#include "ui/controls/BoundedTextDelegate.h"

#include <QAbstractItemView>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>
#include <algorithm>
#include <limits>

namespace {

const QChar ellipsis(0x2026);

// Where a piece of `text` from `from` of at most `length` characters may end without splitting
// a character made of two code units.
qsizetype pieceEnd(const QString& text, qsizetype from, qsizetype length) {
    qsizetype end = from + length;
    if (end >= text.size())
        return text.size();
    // Stepping back keeps a surrogate pair whole: from 0 with length 5 and a high surrogate at
    // index 4, the end is 4. A piece of one unit is not shortened, since an empty piece would keep
    // the loop in boundedToolTip from advancing.
    if (end > from + 1 && text.at(end - 1).isHighSurrogate())
        --end;
    return end;
}

} // namespace

QString boundedText(const QString& text, qsizetype limit) {
    if (text.size() <= limit)
        return text;
    return text.left(pieceEnd(text, 0, limit)) + ellipsis;
}

QString boundedToolTip(const QString& text) {
    const qsizetype lineLength = BoundedTextDelegate::toolTipLineLength;
    const qsizetype end = pieceEnd(text, 0, BoundedTextDelegate::toolTipLength);
    QString lines;
    qsizetype from = 0;
    while (from < end) {
        qsizetype lineEnd = pieceEnd(text, from, std::min(lineLength, end - from));
        if (lineEnd < end) {
            // The search starts at lineEnd itself, so a word that just fills the line stays on it:
            // with lineEnd 10 and a space at 10, the next line starts at 11. A space at from is
            // not used, as it would give a blank line.
            const qsizetype space = text.lastIndexOf(QLatin1Char(' '), lineEnd);
            if (space > from)
                lineEnd = space + 1;
        }
        if (!lines.isEmpty())
            lines += QLatin1Char('\n');
        lines += QStringView(text).sliced(from, lineEnd - from).trimmed();
        from = lineEnd;
    }
    return end < text.size() ? lines + ellipsis : lines;
}

QString BoundedTextDelegate::displayText(const QVariant& value, const QLocale& locale) const {
    if (value.typeId() != QMetaType::QString)
        return QStyledItemDelegate::displayText(value, locale);
    return QStyledItemDelegate::displayText(boundedText(value.toString(), shownLength), locale);
}

QSize BoundedTextDelegate::sizeHint(const QStyleOptionViewItem& option,
                                    const QModelIndex& index) const {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    size.setWidth(std::min(size.width(), option.fontMetrics.averageCharWidth() * widestCharacters));
    return size;
}

QWidget* BoundedTextDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // A line edit keeps 32767 characters unless told otherwise, and would write back a longer
    // value cut short even when the player changed nothing.
    if (auto* lineEdit = qobject_cast<QLineEdit*>(editor))
        lineEdit->setMaxLength(std::numeric_limits<int>::max());
    return editor;
}

bool BoundedTextDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                                    const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (!event || event->type() != QEvent::ToolTip || !view || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QString text = index.data(Qt::ToolTipRole).toString();
    if (text.isEmpty() && textIsCut(option, index, view))
        text = index.data(Qt::DisplayRole).toString();
    const QString tip = boundedToolTip(text);
    // An empty text hides a tip still showing from another cell.
    QToolTip::showText(event->globalPos(), tip, view->viewport(), option.rect);
    event->setAccepted(!tip.isEmpty());
    return true;
}

bool BoundedTextDelegate::textIsCut(const QStyleOptionViewItem& option, const QModelIndex& index,
                                    const QAbstractItemView* view) const {
    // displayText drops the rest of such a string, however wide the cell is.
    if (index.data(Qt::DisplayRole).toString().size() > shownLength)
        return true;
    QStyleOptionViewItem cell = option;
    // Fills cell.text with what displayText returns, so the width measured below is that of the
    // painted text.
    initStyleOption(&cell, index);
    const QRect textRect = view->style()->subElementRect(QStyle::SE_ItemViewItemText, &cell, view);
    return cell.fontMetrics.horizontalAdvance(cell.text) > textRect.width();
}
