#pragma once

#include "ui/form/DocumentSection.h"

#include <QCoreApplication>
#include <QWidget>

class IniDocument;
class PageHost;
class QTableWidget;

// Everything else the file says, behind a toggle at the end of the Game tab: one table row per
// key no control owns, so that editing the file here loses nothing.
class AdvancedSection : public QWidget, public DocumentSection {
    Q_DECLARE_TR_FUNCTIONS(AdvancedSection)

public:
    explicit AdvancedSection(PageHost& host);

    // Fills the table with the keys of `document` that no control owns.
    void showDocument(const IniDocument& document) override;
    // Writes the table's edits, additions and removals into `document`. Rows nobody edited
    // leave their lines exactly as they are.
    void applyTo(IniDocument& document) const override;

private:
    void addRow();

    PageHost& host;
    QTableWidget* table = nullptr;
};
