#pragma once

#include <QLabel>
#include <QPointer>
#include <QString>

// The text of the window's status line: a path or what just happened, cut short in the middle
// to the room the window leaves it (beside the pad's hints while they show), and whole in its
// tool tip. It follows the window's width itself.
class StatusText : public QLabel {
    Q_OBJECT

public:
    explicit StatusText(QWidget& window);

    void setFullText(const QString& text);
    // `hints` shares the line and takes its room while it shows.
    void shareLineWith(QWidget* hints);
    // Cut to the room there is now.
    void fitToRoom();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& window;
    QPointer<QWidget> hints;
    QString fullText;
};
