// The Qt field behind TEdit: a QLineEdit whose case and length rules apply
// to typed and pasted text alike.
#include <QKeyEvent>
#include <QLineEdit>
#include <QValidator>
#include <algorithm>

#include "gui/clipboard.h"
#include "gui/controls.h"
#include "gui/field_text.h"
#include "gui/native.h"
#include "gui/qt/backend.h"
#include "gui/qt/control.h"

namespace gui::native::qt {
namespace {

// QLineEdit's largest length, its "no limit".
constexpr int kNoLimit = 32767;

// Qt's capitals, those of its Unicode tables.
void Capitals(std::u16string& text) {
    const QString upper = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).toUpper();
    text.assign(reinterpret_cast<const char16_t*>(upper.utf16()), static_cast<std::size_t>(upper.size()));
}

// Capitals and the length limit of the field: QLineEdit takes the
// rewritten text from validate(), whether typed or pasted.
class FieldValidator : public QValidator {
public:
    FieldValidator(const TEdit& field, QObject* parent) : QValidator(parent), field_(field) {}

    State validate(QString& input, int& pos) const override {
        // QLineEdit's own cut can leave half a pair; the rule cuts whole.
        const std::u16string text = FieldText(
            {reinterpret_cast<const char16_t*>(input.utf16()), static_cast<std::size_t>(input.size())},
            field_.CharCase() == TCharCase::UpperCase, field_.MaxLength(), Capitals);
        input = QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
        pos = std::min(pos, static_cast<int>(input.size()));
        return Acceptable;
    }

private:
    const TEdit& field_;
};

// QLineEdit leaves Up and Down unused; a native single-line edit moves the
// caret with them as with Left and Right, Shift and Ctrl included.
class LineEdit final : public Hooked<QLineEdit> {
public:
    // A field never takes dropped text: a drop over it is the form's
    // (a file manager's drag carries the file's path as text too).
    LineEdit(TControl& control, QWidget* parent) : Hooked(control, parent) { setAcceptDrops(false); }
    using Hooked::inputMethodQuery;

    // QLineEdit answers an input method's ImEnabled from its own state, not
    // from WA_InputMethodEnabled: a field with the input method turned off
    // says so to the input method too.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override {
        if (query == Qt::ImEnabled && !testAttribute(Qt::WA_InputMethodEnabled)) return false;
        return Hooked::inputMethodQuery(query);
    }

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const bool up = e->key() == Qt::Key_Up;
        if ((!up && e->key() != Qt::Key_Down) || e->modifiers().testFlag(Qt::AltModifier)) {
            return Hooked::keyPressEvent(e);
        }
        QKeyEvent moved(QEvent::KeyPress, up ? Qt::Key_Left : Qt::Key_Right, e->modifiers(), e->text(),
                        e->isAutoRepeat(), static_cast<quint16>(e->count()));
        Hooked::keyPressEvent(&moved);
        e->setAccepted(moved.isAccepted());
    }
};

class QtEdit final : public WidgetControl<Edit> {
public:
    QtEdit(TEdit& owner, QWidget* parent)
        : WidgetControl(new LineEdit(owner, parent)), owner_(owner), edit_(static_cast<QLineEdit*>(widget_)) {
        InstallAccessibility();
        edit_->setValidator(new FieldValidator(owner, edit_));
        edit_->setLayoutDirection(Qt::LeftToRight);
        QObject::connect(edit_, &QLineEdit::textChanged, [&owner] { InputChange(owner); });
    }

    std::string Text() const override { return FromQ(edit_->text()); }
    void SetText(const std::string& text) override { edit_->setText(ToQ(text)); }
    void ApplySettings() override {
        edit_->setMaxLength(owner_.MaxLength() > 0 ? owner_.MaxLength() : kNoLimit);
        if (edit_->isReadOnly() != owner_.ReadOnly()) {
            edit_->setReadOnly(owner_.ReadOnly());
            RenewAccessibility(edit_);
        }
        edit_->setAttribute(Qt::WA_InputMethodEnabled, !owner_.ImeDisabled());
    }
    void SelectAll() override { edit_->selectAll(); }
    std::string SelText() const override { return FromQ(edit_->selectedText()); }
    // As QLineEdit::copy would, but told when the clipboard was not had.
    bool CopyToClipboard() override {
        const QString selected = edit_->selectedText();
        return selected.isEmpty() || SetClipboardText(FromQ(selected));
    }
    void TypeChar(TChar ch) override { edit_->insert(QString(QChar(ch))); }

private:
    const TEdit& owner_;
    QLineEdit* edit_;
};

}  // namespace

std::unique_ptr<Edit> MakeEdit(TEdit& owner, QWidget* parent) { return std::make_unique<QtEdit>(owner, parent); }

}  // namespace gui::native::qt
