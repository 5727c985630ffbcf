#pragma once

#include <QAbstractButton>

// The small circled "i" beside a setting: hovering shows the brief help as a tool tip,
// clicking opens it in a help panel.
class InfoButton : public QAbstractButton {
    Q_OBJECT

public:
    InfoButton(const QString& briefHtml, const QString& fullHtml, QWidget* parent = nullptr);

    // The row's label, which the button is named after for screen readers: "Help: Frame rate".
    void setSubject(const QString& label);

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString briefHtml;
    QString fullHtml;
    bool hovered = false;
};
