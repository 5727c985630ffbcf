#include "ui/controls/PadStatusLabel.h"

#include "input/PadService.h"

#include <QCoreApplication>

PadStatusLabel::PadStatusLabel(PadService* pads, QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(pads, &PadService::padsChanged, this, &PadStatusLabel::showPads);
    showPads(pads->padNames());
}

void PadStatusLabel::showPads(const QStringList& names) {
    setText(padConnectionText(names));
}

QString padConnectionText(const QStringList& names) {
    if (names.isEmpty())
        return QCoreApplication::translate("PadStatusLabel", "No controller connected.");
    // Counted, so that languages which agree the word with the number can say one pad or several.
    return QCoreApplication::translate("PadStatusLabel", "Connected: %1", nullptr,
                                       int(names.size()))
        .arg(names.join(QLatin1String(", ")));
}
