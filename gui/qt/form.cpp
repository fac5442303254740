// The Qt window behind TForm: a fixed-size top-level widget.
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <vector>

#include "gui/forms.h"
#include "gui/native.h"
#include "gui/qt/backend.h"
#include "gui/qt/control.h"
#include "gui/qt/x11.h"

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

// The window's icon in every size it comes in. Before the first show the
// window carries only the 32 px picture that its title bar and the task bar
// show (made from the rows, nothing to decode); the other sizes are decoded
// and handed to the window manager once the window has painted for the
// first time, so that neither the decoding nor the larger pictures
// (_NET_WM_ICON holds 350 KB of pixels with them) hold up its first
// appearance. The PNG bytes are the program's constant data.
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

class QtForm final : public Form {
public:
    QtForm() : window_(new QWidget(nullptr, kFlags)) {}
    ~QtForm() override { delete window_; }

    std::unique_ptr<Edit> CreateEdit(TEdit& owner) override { return MakeEdit(owner, window_); }
    std::unique_ptr<Control> CreateButton(TButton& owner) override { return MakeButton(owner, window_); }
    std::unique_ptr<Label> CreateStaticText(TStaticText& owner) override {
        return MakeStaticText(owner, window_);
    }
    std::unique_ptr<PopupMenu> CreatePopupMenu(TPopupMenu& owner) override { return MakePopupMenu(owner, window_); }

    void SetCaption(const std::string& caption) override { window_->setWindowTitle(ToQ(caption)); }
    void SetClientSize(int width, int height) override { window_->setFixedSize(width, height); }

    void SetFont(const TFont& font) override {
        const QFont f = FormFont(font);
        // The program's default font too: hints and the version box show
        // Japanese text in the same gothic, and widgets that lay out once
        // in the default font before taking the window's resolve no second
        // font family.
        QApplication::setFont(f);
        window_->setFont(f);
    }

    double FontPixelHeight() const override {
        return window_->font().pointSizeF() * window_->logicalDpiY() / kPointsPerInch;
    }

    void SetIcon(const TIcon& icon) override {
        delete sizes_;
        window_->setWindowIcon(QIcon(QPixmap::fromImage(IconImage(icon))));
        sizes_ = icon.ImageCount > 0 ? new IconSizes(window_, icon) : nullptr;
    }

    void SetStayOnTop(bool onTop) override { window_->setWindowFlag(Qt::WindowStaysOnTopHint, onTop); }

    TRect DesktopRect() const override {
        const QScreen* screen = QGuiApplication::primaryScreen();
        if (!screen) return {};
        const QRect all = screen->virtualGeometry();
        // Counted from the origin, as far as the desktop reaches.
        return {0, 0, all.right() + 1, all.bottom() + 1};
    }

    // Before the first show Qt knows no frame yet: the one the window
    // manager announces is counted.
    TRect FrameRect() const override {
        QRect r = window_->frameGeometry();
        if (!window_->isVisible() && r == window_->geometry()) {
            announced_ = AnnouncedFrame(window_, frameAtoms_);
            r = r.marginsAdded(announced_);
        }
        return {r.x(), r.y(), r.width(), r.height()};
    }

    // Qt places a window that is made but not yet shown by its client
    // area: the announced frame is added back.
    void MoveFrameTo(int left, int top) override {
        window_->move(left + announced_.left(), top + announced_.top());
    }
    bool Show() override {
        window_->show();
        return true;
    }
    void Close() override { window_->close(); }
    bool Visible() const override { return window_->isVisible(); }

    QWidget* Window() const { return window_; }

private:
    static constexpr Qt::WindowFlags kFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                              Qt::WindowCloseButtonHint;
    QWidget* window_;
    QPointer<IconSizes> sizes_;  // the icon's other sizes until the first paint; a child of the window
    mutable FrameAtoms frameAtoms_;
    mutable QMargins announced_;  // the frame the window manager announced before the first show
};

}  // namespace

QWidget* WindowOf(const TForm& form) { return static_cast<const QtForm&>(form.Native()).Window(); }

}  // namespace gui::native::qt

namespace gui::native {
std::unique_ptr<Form> CreateForm(TForm&) { return std::make_unique<qt::QtForm>(); }
}  // namespace gui::native
