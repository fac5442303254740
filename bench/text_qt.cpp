// The floor of showing any text in Korvane's font: the minimal Qt window
// with one empty line edit in the form's font families and size.
#include <QApplication>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Text Qt");
    window.setFixedSize(239, 94);
    QFont font;
    font.setFamilies({QString::fromUtf8("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
    font.setPointSizeF(9);
    window.setFont(font);
    auto* edit = new QLineEdit(&window);
    edit->setGeometry(64, 0, 25, 20);
    window.show();
    return QApplication::exec();
}
