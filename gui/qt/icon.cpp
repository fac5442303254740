// The window's icon on Qt (icon.h).
#include "gui/qt/icon.h"

#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTimer>

#include <vector>

namespace gui::native::qt {
namespace {

QImage IconImage(const TIcon& icon) {
    QImage image(TIcon::Size, TIcon::Size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 0; y < TIcon::Size; ++y) {
        for (int x = 0; x < TIcon::Size; ++x) {
            const char c = icon.Rows[y][x];
            if (c == '#') image.setPixel(x, y, qRgba(0, 0, 0, 255));
            if (c == 'o') image.setPixel(x, y, qRgba(255, 255, 255, 255));
        }
    }
    return image;
}

// Adds the icon's other sizes to the window's icon after its first paint.
class IconSizes final : public QObject {
public:
    IconSizes(QWidget* window, const TIcon& icon)
        : QObject(window), window_(window), images_(icon.Images, icon.Images + icon.ImageCount) {
        window_->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Paint) {
            window_->removeEventFilter(this);
            // After the paint has reached the screen.
            QTimer::singleShot(0, this, [this] { Complete(); });
        }
        return false;
    }

private:
    void Complete() {
        QIcon all = window_->windowIcon();
        for (const TIconImage& image : images_) {
            QPixmap size;
            if (size.loadFromData(image.Data, static_cast<uint>(image.Length), "PNG")) all.addPixmap(size);
        }
        window_->setWindowIcon(all);
        deleteLater();
    }

    QWidget* window_;
    std::vector<TIconImage> images_;
};

}  // namespace

void WindowIcon::Set(const TIcon& icon) {
    delete sizes_;
    window_->setWindowIcon(QIcon(QPixmap::fromImage(IconImage(icon))));
    sizes_ = icon.ImageCount > 0 ? new IconSizes(window_, icon) : nullptr;
}

}  // namespace gui::native::qt
