// The floor of the toolkit: an empty Qt Widgets window of Korvane's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Minimal Qt");
    window.setFixedSize(239, 94);
    window.show();
    return QApplication::exec();
}
