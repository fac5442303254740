// The floor of showing Korvane's text: the minimal Qt window with one label,
// a word of the window's own in the form's font families and size, sized to
// its text as any label laid out by its text is. Measuring the text loads
// the font before the window maps, as Korvane's fields do; a label placed
// by numbers alone would meet its font only when it paints, after the map.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle("Label Qt");
    window.setFixedSize(239, 94);
    QFont font;
    font.setFamilies({QString::fromUtf8("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
    font.setPointSizeF(9);
    window.setFont(font);
    auto* label = new QLabel(QString::fromUtf8("アドレス"), &window);
    label->move(0, 2);
    label->adjustSize();
    window.show();
    return QApplication::exec();
}
