#pragma once

#include <QScrollArea>
#include <QWidget>

class QFormLayout;

// One page of rows: a label on the left, a control (with its help button) on the right,
// section headings between groups of rows. It knows layout only, never keys or values.
class SettingsPage : public QWidget {
    Q_OBJECT

public:
    explicit SettingsPage(QWidget* parent = nullptr);

    void addRow(const QString& label, QWidget* field);
    void addWideRow(QWidget* widget);
    // A row with no label, for notes under the control above.
    void addFieldRow(QWidget* widget);
    // An empty title only records that the page has content, so the next heading gets a
    // separator line above it. `besideTitle`, when given, takes the rest of the heading's line.
    void addSection(const QString& title, QWidget* besideTitle = nullptr);
    // Keeps the rows at the top of a page taller than they are.
    void addStretch();
    // The page inside a frameless scroll area that asks for the page's whole size.
    QScrollArea* wrapInScrollArea();

private:
    QFormLayout* form;
    bool hasContent = false;
};

// A horizontal rule in the palette's mid colour, as drawn between sections.
QWidget* makeSeparatorLine();
