// The Qt window behind TForm: a fixed-size top-level widget.
#include <QApplication>
#include <QEventLoop>
#include <QDropEvent>
#include <QMimeData>
#include <QGuiApplication>
#include <QPointer>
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

// Ends a modal box's loop when its window is hidden (closed).
class HideWatch final : public QObject {
public:
    explicit HideWatch(QEventLoop& loop) : loop_(loop) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Hide) loop_.quit();
        return false;
    }

private:
    QEventLoop& loop_;
};

// Drags over the window (and over its fields, which take none): files, or
// text, as the shared rules allow.
class DropFilter final : public QObject {
public:
    explicit DropFilter(TForm& owner) : owner_(owner) {}

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
            case QEvent::DragEnter:
            case QEvent::DragMove: {
                auto* e = static_cast<QDropEvent*>(event);
                const bool takes = DropAllowed(owner_) && (e->mimeData()->hasUrls() || e->mimeData()->hasText());
                takes ? e->acceptProposedAction() : e->ignore();
                return true;
            }
            case QEvent::Drop: {
                auto* e = static_cast<QDropEvent*>(event);
                InputDrop(owner_, DropOf(*e->mimeData())) ? e->acceptProposedAction() : e->ignore();
                return true;
            }
            default: return false;
        }
    }

private:
    // The local files of the drag's URI list, as its bytes say them; any
    // other drag as its text.
    static TDrop DropOf(const QMimeData& data) {
        TDrop drop;
        const QString uriList = QStringLiteral("text/uri-list");
        if (data.hasFormat(uriList)) drop.Files = LocalFilesOfUriList(data.data(uriList).toStdString());
        if (drop.Files.empty() && data.hasText()) drop.Text = FromQ(data.text());
        return drop;
    }

    TForm& owner_;
};

class QtForm final : public Form {
public:
    explicit QtForm(TForm& owner) : window_(new QWidget(nullptr, kFlags)), icon_(window_), drops_(owner) {
        window_->setAcceptDrops(true);
        window_->installEventFilter(&drops_);
    }
    ~QtForm() override { delete window_; }

    std::unique_ptr<Edit> CreateEdit(TEdit& owner) override { return MakeEdit(owner, window_); }
    std::unique_ptr<Control> CreateButton(TButton& owner) override { return MakeButton(owner, window_); }
    std::unique_ptr<Label> CreateStaticText(TStaticText& owner) override {
        return MakeStaticText(owner, window_);
    }
    std::unique_ptr<PopupMenu> CreatePopupMenu(TPopupMenu& owner) override { return MakePopupMenu(owner, window_); }
    void Say(const std::string& text, const std::string& detail) override { SayNotice(window_, text, detail); }
    std::unique_ptr<ListBox> CreateListBox(TListBox& owner) override { return MakeListBox(owner, window_); }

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

    // A dialog of the owner's window while it shows (the window manager
    // keeps it in front), on top where the owner is.
    bool ShowModal(Form& owner) override {
        QWidget* parent = static_cast<QtForm&>(owner).Window();
        // Made a dialog once: a new parent makes a new native window.
        if (window_->parentWidget() != parent) {
            const QPoint at = window_->pos();
            window_->setParent(parent, kFlags | Qt::Dialog);
            window_->setWindowFlag(Qt::WindowStaysOnTopHint,
                                   parent->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            window_->setWindowModality(Qt::ApplicationModal);
            window_->move(at);
        }
        window_->show();
        window_->raise();
        window_->activateWindow();
        return true;
    }

    void RunModal(Form& owner) override {
        QEventLoop loop;
        HideWatch watch(loop);
        window_->installEventFilter(&watch);
        if (window_->isVisible()) loop.exec();
        window_->removeEventFilter(&watch);
        QWidget* parent = static_cast<QtForm&>(owner).Window();
        parent->raise();
        parent->activateWindow();
    }

    QWidget* Window() const { return window_; }

private:
    static constexpr Qt::WindowFlags kFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                              Qt::WindowCloseButtonHint;
    // A child of the owner's window once shown as its box: the box's form
    // goes first, or its window goes with the owner's.
    QPointer<QWidget> window_;
    WindowIcon icon_;
    DropFilter drops_;
    mutable FrameAtoms frameAtoms_;
    mutable QMargins announced_;  // the frame the window manager announced before the first show
};

}  // namespace

QWidget* WindowOf(const TForm& form) { return static_cast<const QtForm&>(form.Native()).Window(); }

}  // namespace gui::native::qt

namespace gui::native {
std::unique_ptr<Form> CreateForm(TForm& owner) { return std::make_unique<qt::QtForm>(owner); }
}  // namespace gui::native
