// What the Qt accessibility bridge (AT-SPI on Linux) is told beyond what the
// widgets tell it themselves: which fields a label labels, a field's text
// as one run, that a read-only field cannot be edited, and no text of a
// hidden one.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

#include "gui/qt/backend.h"

namespace gui::native::qt {
namespace {

// Qt's own interface of a label names one buddy, and the buddy then reports
// the label as labelled-by. Screen readers speak the text of a labelled-by
// label instead of the field's own name (Orca 43 does), which would give
// every field of a row the row's one word. So the label tells which fields
// it labels, and each field keeps its own name.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(LabelWidget* label) : QAccessibleWidget(label, QAccessible::StaticText), label_(label) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && label_->accessibleName().isEmpty()) return label_->text();
        return QAccessibleWidget::text(t);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
        QAccessible::Relation match) const override {
        auto list = QAccessibleWidget::relations(match);
        if (!(match & QAccessible::Labelled)) return list;
        for (const QPointer<QWidget>& field : label_->labelled) {
            if (QAccessibleInterface* iface = field ? QAccessible::queryAccessibleInterface(field) : nullptr) {
                list.append({iface, QAccessible::Labelled});
            }
        }
        return list;
    }

private:
    LabelWidget* label_;
};

// A field of ours answers for itself. Qt 6.4's own line edit reports empty
// text-attribute runs ((0, 0) at offset 0, (1, 1) at 1), from which a
// screen reader builds the line it speaks: "4 selected" for a field that
// holds 40. Here one run covers the whole text. Qt 6.4 also reports every
// line edit editable and its AT-SPI bridge drops the read-only state;
// screen readers call a focusable text that is not editable read-only.
class FieldAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    explicit FieldAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText), edit_(edit) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (t == QAccessible::EditableTextInterface && !edit_->isReadOnly()) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = edit_->isReadOnly();
        s.editable = !s.readOnly;
        s.selectableText = true;
        return s;
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Value ? edit_->text() : QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString& text) override {
        if (t == QAccessible::Value) replaceText(0, characterCount(), text);
    }

    void selection(int, int* start, int* end) const override {
        *start = edit_->hasSelectedText() ? edit_->selectionStart() : 0;
        *end = edit_->hasSelectedText() ? *start + edit_->selectionLength() : 0;
    }
    int selectionCount() const override { return edit_->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { edit_->setSelection(start, end - start); }
    void removeSelection(int) override { edit_->deselect(); }
    void setSelection(int, int start, int end) override { edit_->setSelection(start, end - start); }
    int cursorPosition() const override { return edit_->cursorPosition(); }
    void setCursorPosition(int position) override { edit_->setCursorPosition(position); }
    QString text(int start, int end) const override { return edit_->text().mid(start, end - start); }
    int characterCount() const override { return static_cast<int>(edit_->text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint& point) const override {
        return edit_->cursorPositionAt(edit_->mapFromGlobal(point));
    }
    void scrollToSubstring(int, int) override {}
    // One run of the field's one style, over all of its text.
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // What assistive technology writes goes in as if typed: the field's
    // case and length rules apply (its validator).
    void deleteText(int start, int end) override { replaceText(start, end, {}); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override {
        if (edit_->isReadOnly()) return;
        edit_->setSelection(start, end - start);
        edit_->insert(text);
    }

private:
    QLineEdit* edit_;
};

// A hidden field (the one that carries Copy's text to the clipboard) shows
// no text to anyone: assistive technology would speak what it selects.
class HiddenFieldAccessible : public QAccessibleWidget {
public:
    explicit HiddenFieldAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}
};

QAccessibleInterface* OurInterface(const QString&, QObject* object) {
    if (auto* label = dynamic_cast<LabelWidget*>(object)) return new LabelAccessible(label);
    auto* edit = dynamic_cast<Hooked<QLineEdit>*>(object);
    if (!edit) return nullptr;
    if (edit->isHidden()) return new HiddenFieldAccessible(edit);
    return new FieldAccessible(edit);
}

}  // namespace

void RenewAccessibility(QWidget* widget) {
    // The bridge keeps the first interface it made for a widget, possibly
    // before the widget was set up; the next question makes a fresh one.
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    }
}

void InstallAccessibility() {
    static const bool installed = (QAccessible::installFactory(OurInterface), true);
    (void)installed;
}

}  // namespace gui::native::qt
