/*
 * Draws the connected controllers' names on one line, cut to the width at hand. A change of pads
 * stores the full text in the label, and shownText() shortens it afresh on every call. Painting
 * and the tool tip both go through shownText(), so they agree on whether anything was cut.
 */
#include "ui/controls/PadStatusLabel.h"

#include "input/PadService.h"

#include <QCoreApplication>
#include <QPainter>
#include <QStyle>

PadStatusLabel::PadStatusLabel(PadService* pads, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The connection brings later changes, so the constructor has to show the present list itself.
    connect(pads, &PadService::padsChanged, this, &PadStatusLabel::showPads);
    showPads(pads->padNames());
}

QString PadStatusLabel::shownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

// As narrow as an ellipsis, so the line never makes the page wider.
QSize PadStatusLabel::minimumSizeHint() const {
    return {fontMetrics().horizontalAdvance(QStringLiteral("…")),
            QLabel::minimumSizeHint().height()};
}

void PadStatusLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(),
                          shownText(), foregroundRole());
}

// The width decides whether the line is cut, so a resize can call for a tool tip, or end the need
// for one, while the text stays the same.
void PadStatusLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    refreshToolTip();
}

void PadStatusLabel::showPads(const QStringList& names) {
    setText(padConnectionText(names));
    refreshToolTip();
}

void PadStatusLabel::refreshToolTip() {
    setToolTip(shownText() == text() ? QString() : text());
}

QString padConnectionText(const QStringList& names) {
    if (names.isEmpty())
        return QCoreApplication::translate("PadStatusLabel", "No controller connected.");
    // Counted, so that languages which agree the word with the number can say one pad or several.
    return QCoreApplication::translate("PadStatusLabel", "Connected: %1", nullptr,
                                       int(names.size()))
        .arg(names.join(QLatin1String(", ")));
}
