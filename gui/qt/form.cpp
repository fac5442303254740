// The Qt window behind TForm: a fixed-size top-level widget.
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "gui/forms.h"
#include "gui/native.h"
#include "gui/qt/backend.h"
#include "gui/qt/control.h"
#include "gui/qt/icon.h"
#include "gui/qt/x11.h"

namespace gui::native::qt {
namespace {

class QtForm final : public Form {
public:
    QtForm() : window_(new QWidget(nullptr, kFlags)), icon_(window_) {}
    ~QtForm() override { delete window_; }

    std::unique_ptr<Edit> CreateEdit(TEdit& owner) override { return MakeEdit(owner, window_); }
    std::unique_ptr<Control> CreateButton(TButton& owner) override { return MakeButton(owner, window_); }
    std::unique_ptr<Label> CreateStaticText(TStaticText& owner) override {
        return MakeStaticText(owner, window_);
    }
    std::unique_ptr<PopupMenu> CreatePopupMenu(TPopupMenu& owner) override { return MakePopupMenu(owner, window_); }
    void Say(const std::string& text, const std::string& detail) override { SayNotice(window_, text, detail); }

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

    void SetIcon(const TIcon& icon) override { icon_.Set(icon); }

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
    WindowIcon icon_;
    mutable FrameAtoms frameAtoms_;
    mutable QMargins announced_;  // the frame the window manager announced before the first show
};

}  // namespace

QWidget* WindowOf(const TForm& form) { return static_cast<const QtForm&>(form.Native()).Window(); }

}  // namespace gui::native::qt

namespace gui::native {
std::unique_ptr<Form> CreateForm(TForm&) { return std::make_unique<qt::QtForm>(); }
}  // namespace gui::native
