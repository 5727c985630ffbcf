#include "ui/form/SettingsPage.h"

#include <QFormLayout>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

constexpr int pageMargin = 20;
constexpr int formHorizontalSpacing = 8;
constexpr int formVerticalSpacing = 6;
constexpr int sectionTopGap = 16;
constexpr int sectionBottomGap = 2;
constexpr int sectionSpacing = 6;
constexpr int headingWeight = 700;
constexpr int headingLineSpacing = 20;
// A page can always be made this small; it then scrolls.
constexpr QSize smallestPage(320, 160);

// Asks for its page's whole natural size, so that the window grows to show a page without a
// scroll bar while it fits the screen.
class FittingScrollArea : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override {
        if (!widget())
            return QScrollArea::sizeHint();
        const int frame = 2 * frameWidth();
        // A page is never laid out narrower than its minimum, so the area asks for at least
        // that much, and for room beside it for the vertical scroll bar that a page growing
        // taller (Advanced opened, a smaller screen) shows: less would scroll sideways too.
        const QSize page = widget()->sizeHint().expandedTo(widget()->minimumSizeHint());
        return page + QSize(frame + verticalScrollBar()->sizeHint().width(), frame);
    }

    QSize minimumSizeHint() const override { return smallestPage; }
};

} // namespace

SettingsPage::SettingsPage(QWidget* parent) : QWidget(parent), form(new QFormLayout(this)) {
    form->setContentsMargins(pageMargin, pageMargin, pageMargin, pageMargin);
    form->setHorizontalSpacing(formHorizontalSpacing);
    form->setVerticalSpacing(formVerticalSpacing);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    form->setFormAlignment(Qt::AlignLeft | Qt::AlignTop);
    form->setRowWrapPolicy(QFormLayout::DontWrapRows);
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
}

void SettingsPage::addRow(const QString& label, QWidget* field) {
    form->addRow(label, field);
}

void SettingsPage::addWideRow(QWidget* widget) {
    form->addRow(widget);
}

void SettingsPage::addFieldRow(QWidget* widget) {
    form->addRow(QString(), widget);
}

void SettingsPage::addSection(const QString& title, QWidget* besideTitle) {
    if (title.isEmpty()) {
        hasContent = true;
        return;
    }
    auto* container = new QWidget;
    auto* layout = new QVBoxLayout(container);
    layout->setContentsMargins(0, hasContent ? sectionTopGap : 0, 0, sectionBottomGap);
    layout->setSpacing(sectionSpacing);
    if (hasContent)
        layout->addWidget(makeSeparatorLine());
    auto* heading = new QLabel(title);
    QFont font = heading->font();
    font.setWeight(QFont::Weight(headingWeight));
    heading->setFont(font);
    if (besideTitle) {
        auto* line = new QHBoxLayout;
        line->setSpacing(headingLineSpacing);
        line->addWidget(heading);
        line->addWidget(besideTitle, 1);
        layout->addLayout(line);
    } else {
        layout->addWidget(heading);
    }
    form->addRow(container);
    hasContent = true;
}

void SettingsPage::addStretch() {
    auto* stretch = new QWidget;
    stretch->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Expanding);
    form->addRow(stretch);
}

QScrollArea* SettingsPage::wrapInScrollArea() {
    auto* area = new FittingScrollArea;
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    // Tab goes from control to control; the area itself would be a stop that shows nothing.
    // It still scrolls to the control that takes the focus.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidget(this);
    return area;
}

QWidget* makeSeparatorLine() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedHeight(1);
    QPalette palette = line->palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, palette.color(group, QPalette::Mid));
    line->setPalette(palette);
    return line;
}
