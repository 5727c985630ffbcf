// The floor of the start-up benchmark: the least a Qt Widgets program does to show a window,
// one label, built without the editor's libraries or SDL.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("Pelltide Settings"));
    label.show();
    return QApplication::exec();
}
