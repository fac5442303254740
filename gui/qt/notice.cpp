// What a form says to assistive technology without a focus move: an
// object of the window that the bridge shows as a notification (AT-SPI's
// notification role), named by the text. Orca speaks a notification when
// it starts showing, wherever the focus is; it drops a change of a focused
// control's description or name, which Qt's bridge sends without the new
// text.
#include <QAccessible>
#include <QAccessibleObject>
#include <QObject>
#include <QWidget>

#include "gui/qt/backend.h"

namespace gui::native::qt {
namespace {

class Notice : public QObject {
public:
    using QObject::QObject;
    QString text;
    QString detail;
    bool showing = false;
};

class NoticeAccessible : public QAccessibleObject {
public:
    explicit NoticeAccessible(Notice* notice) : QAccessibleObject(notice), notice_(notice) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(notice_->parent());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return notice_->text;
        if (t == QAccessible::Description) return notice_->detail;
        return {};
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    // Clients ignore an object without states: it is visible while it speaks.
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !notice_->showing;
        return s;
    }

private:
    Notice* notice_;
};

QAccessibleInterface* NoticeInterface(const QString&, QObject* object) {
    if (auto* notice = dynamic_cast<Notice*>(object)) return new NoticeAccessible(notice);
    return nullptr;
}

void Send(Notice* notice, QAccessible::Event type) {
    QAccessibleEvent event(notice, type);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

void SayNotice(QWidget* window, const std::string& text, const std::string& detail) {
    static const bool installed = (QAccessible::installFactory(NoticeInterface), true);
    (void)installed;
    if (!QAccessible::isActive()) return;
    Notice* notice = nullptr;
    for (QObject* child : window->children()) {
        if (!notice) notice = dynamic_cast<Notice*>(child);
    }
    if (!notice) notice = new Notice(window);
    // Each notice starts showing anew, so that the same words are said again.
    if (notice->showing) {
        notice->showing = false;
        Send(notice, QAccessible::ObjectHide);
    }
    notice->text = ToQ(text);
    notice->detail = ToQ(detail);
    notice->showing = true;
    Send(notice, QAccessible::ObjectShow);
}

}  // namespace gui::native::qt
