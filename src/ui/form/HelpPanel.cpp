#include "ui/form/HelpPanel.h"

#include "settings/HelpText.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QVBoxLayout>
#include <algorithm>

namespace {

class HelpPanel : public QFrame {
public:
    HelpPanel(QWidget* parent, QWidget* anchor);

    QLabel* label() const { return textLabel; }
    // Where the keyboard focus goes back to when the panel closes holding it.
    QWidget* anchor() const { return anchorWidget; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QLabel* textLabel;
    QPointer<QWidget> anchorWidget;
};

// Cleared by Qt as soon as the panel is deleted.
QPointer<HelpPanel> openPanel;

HelpPanel::HelpPanel(QWidget* parent, QWidget* anchor)
    : QFrame(parent), textLabel(new QLabel(this)), anchorWidget(anchor) {
    setObjectName(QStringLiteral("helpPanel"));
    setFrameShape(QFrame::NoFrame);

    // The colours of a text field, so the panel reads well in a light and a dark palette.
    QColor background = palette().color(QPalette::Base);
    background.setAlpha(255);
    const QColor text = palette().color(QPalette::Text);
    setStyleSheet(QStringLiteral("#helpPanel { background: rgb(%1,%2,%3); border: 1px solid "
                                 "rgba(%4,%5,%6,70); border-radius: 6px; }"
                                 "#helpPanel QLabel { color: rgb(%4,%5,%6); background: "
                                 "transparent; border: none; }")
                      .arg(background.red())
                      .arg(background.green())
                      .arg(background.blue())
                      .arg(text.red())
                      .arg(text.green())
                      .arg(text.blue()));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 14, 16, 14);
    textLabel->setTextFormat(Qt::RichText);
    textLabel->setWordWrap(true);
    textLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                       Qt::LinksAccessibleByKeyboard);
    textLabel->setOpenExternalLinks(false);
    layout->addWidget(textLabel);
}

// Watches every event of the application while the panel is open.
bool HelpPanel::eventFilter(QObject* object, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // A press elsewhere closes the panel and still reaches its target, so one click on
        // another control both dismisses the help and operates the control. The window
        // system hands a press to the window before the widget under the pointer; only
        // the widget tells where it landed.
        auto* widget = qobject_cast<QWidget*>(object);
        if (widget && widget != this && !isAncestorOf(widget))
            closeHelpPanel();
        return false;
    }
    case QEvent::FocusIn: {
        // Tab into the text lands on its link at once, so that Enter follows it; the label by
        // itself would take a second Tab to reach it.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (object == textLabel &&
            (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason))
            QCoreApplication::postEvent(
                textLabel,
                new QKeyEvent(QEvent::KeyPress,
                              reason == Qt::TabFocusReason ? Qt::Key_Tab : Qt::Key_Backtab,
                              Qt::NoModifier));
        return false;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            closeHelpPanel();
            return true;
        }
        return false;
    case QEvent::Resize:
        if (object == window())
            closeHelpPanel();
        return false;
    default:
        return false;
    }
}

// A press on the padding would otherwise travel on to the window underneath, and the filter
// would take it for a press outside.
void HelpPanel::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

} // namespace

void showHelpPanel(QWidget* anchor, const QString& briefHtml, const QString& fullHtml) {
    closeHelpPanel();
    QWidget* top = anchor->window();

    auto* panel = new HelpPanel(top, anchor);
    openPanel = panel;
    QLabel* label = panel->label();
    label->setText(briefHtml);
    label->setFixedWidth(std::clamp(top->width() - 80, 280, 520));
    panel->adjustSize();

    QObject::connect(label, &QLabel::linkActivated, panel,
                     [panel, label, anchor, fullHtml](const QString& link) {
                         if (link != technicalLink)
                             return;
                         label->setText(fullHtml);
                         panel->adjustSize();
                         placeHelpPanel(panel, anchor);
                     });

    placeHelpPanel(panel, anchor);
    panel->show();
    panel->raise();
    // Tab from the button reaches the panel's links, and Enter follows the one in focus.
    QWidget::setTabOrder(anchor, label);
    qApp->installEventFilter(panel);
}

void closeHelpPanel() {
    if (!openPanel)
        return;
    qApp->removeEventFilter(openPanel);
    if (openPanel->isAncestorOf(QApplication::focusWidget()) && openPanel->anchor())
        openPanel->anchor()->setFocus(Qt::OtherFocusReason);
    openPanel->deleteLater();
    openPanel = nullptr;
}

void placeHelpPanel(QWidget* panel, QWidget* anchor) {
    QWidget* parent = panel->parentWidget();
    const QPoint below = anchor->mapTo(parent, QPoint(0, anchor->height() + 4));

    int x = below.x() + anchor->width() - panel->width() + 8;
    x = std::min(x, std::max(parent->width() - panel->width() - 8, 8));
    x = std::max(x, 8);

    int y = below.y();
    if (y + panel->height() > parent->height() - 8)
        y = std::max(anchor->mapTo(parent, QPoint(0, 0)).y() - panel->height() - 4, 8);

    panel->move(x, y);
}
