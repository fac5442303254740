// Qt widgets behind TEdit, TButton and TStaticText.
#include <QApplication>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>
#include <QValidator>

#include "gui/field_text.h"
#include "gui/forms.h"
#include "gui/native.h"
#include "gui/qt/backend.h"
#include "gui/qt/controls.h"

namespace gui::native::qt {
namespace {

TKey ToKey(int key) {
    switch (key) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab: return TKey::Tab;
        case Qt::Key_Return: return TKey::Return;
        case Qt::Key_Enter: return TKey::Enter;
        case Qt::Key_Escape: return TKey::Escape;
        case Qt::Key_Space: return TKey::Space;
        case Qt::Key_Left: return TKey::Left;
        case Qt::Key_Right: return TKey::Right;
        case Qt::Key_Up: return TKey::Up;
        case Qt::Key_Down: return TKey::Down;
        case Qt::Key_V: return TKey::V;
        default: return TKey::Other;
    }
}

TKeyEvent ToKeyEvent(const QKeyEvent& e) {
    TKeyEvent key;
    key.Key = ToKey(e.key());
    const Qt::KeyboardModifiers mods = e.modifiers();
    key.Shift = {mods.testFlag(Qt::ShiftModifier) || e.key() == Qt::Key_Backtab,
                 mods.testFlag(Qt::ControlModifier), mods.testFlag(Qt::AltModifier)};
    if (key.Key != TKey::Return && key.Key != TKey::Enter && e.text().size() == 1) {
        key.Char = e.text().at(0).unicode();
    }
    return key;
}

// Upper case and the length limit, applied to typed and pasted text alike:
// QLineEdit takes the rewritten text from validate().
class FieldValidator : public QValidator {
public:
    explicit FieldValidator(QObject* parent) : QValidator(parent) {}
    bool upper = false;
    int maxLength = 0;

    State validate(QString& input, int& pos) const override {
        if (upper) input = input.toUpper();
        // QLineEdit's own cut can leave half a pair; the rule cuts whole.
        const std::u16string whole = WholeCharacters(
            {reinterpret_cast<const char16_t*>(input.utf16()), static_cast<std::size_t>(input.size())},
            static_cast<std::size_t>(maxLength));
        input = QString::fromUtf16(whole.data(), static_cast<qsizetype>(whole.size()));
        pos = std::min(pos, static_cast<int>(input.size()));
        return Acceptable;
    }
};

// QLineEdit leaves Up and Down unused; a native single-line edit moves the
// caret with them as with Left and Right, Shift and Ctrl included.
class LineEdit final : public Hooked<QLineEdit> {
public:
    using Hooked::Hooked;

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
        : WidgetControl(new LineEdit(owner, parent)),
          edit_(static_cast<QLineEdit*>(widget_)),
          validator_(new FieldValidator(edit_)) {
        edit_->setValidator(validator_);
        edit_->setLayoutDirection(Qt::LeftToRight);
        QObject::connect(edit_, &QLineEdit::textChanged, [&owner] { owner.Change(); });
    }

    std::string Text() const override { return FromQ(edit_->text()); }
    void SetText(const std::string& text) override { edit_->setText(ToQ(text)); }
    void SetMaxLength(int length) override {
        validator_->maxLength = length;
        edit_->setMaxLength(length > 0 ? length : 32767);
    }
    void SetCharCase(TCharCase charCase) override { validator_->upper = charCase == TCharCase::UpperCase; }
    void SetReadOnly(bool readOnly) override { edit_->setReadOnly(readOnly); }
    void SetImeDisabled(bool disabled) override { edit_->setAttribute(Qt::WA_InputMethodEnabled, !disabled); }
    void SelectAll() override { edit_->selectAll(); }
    std::string SelText() const override { return FromQ(edit_->selectedText()); }
    void CopyToClipboard() override { edit_->copy(); }
    void TypeChar(TChar ch) override { edit_->insert(QString(QChar(ch))); }

private:
    QLineEdit* edit_;
    FieldValidator* validator_;
};

class QtButton final : public WidgetControl<Control> {
public:
    QtButton(TButton& owner, QWidget* parent)
        : WidgetControl(new Hooked<QPushButton>(owner, parent)), button_(static_cast<QPushButton*>(widget_)) {
        // Draws the default-button frame while the button has the focus;
        // Enter itself is handled by the form.
        button_->setAutoDefault(true);
        QObject::connect(button_, &QPushButton::clicked, [&owner] { owner.Click(); });
    }
    std::string Text() const override { return FromQ(button_->text()); }
    void SetText(const std::string& text) override { button_->setText(ToQ(text)); }

private:
    QPushButton* button_;
};

class QtStaticText final : public WidgetControl<Control> {
public:
    QtStaticText(TStaticText& owner, QWidget* parent)
        : WidgetControl(new Hooked<QLabel>(owner, parent)), label_(static_cast<QLabel*>(widget_)) {
        label_->setTextFormat(Qt::PlainText);
        label_->setAlignment(Qt::AlignCenter);
        label_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label_->setFocusPolicy(Qt::NoFocus);  // reached by the arrow keys only
        QFont bold = parent->font();
        bold.setBold(true);
        label_->setFont(bold);
    }
    std::string Text() const override { return FromQ(label_->text()); }
    void SetText(const std::string& text) override { label_->setText(ToQ(text)); }

private:
    QLabel* label_;
};

}  // namespace

Qt::FocusReason ToQtReason(TFocusReason reason) {
    switch (reason) {
        case TFocusReason::Mouse: return Qt::MouseFocusReason;
        case TFocusReason::Tab: return Qt::TabFocusReason;
        case TFocusReason::Backtab: return Qt::BacktabFocusReason;
        case TFocusReason::Other: break;
    }
    return Qt::OtherFocusReason;
}

bool Intercept(TControl& control, QEvent& event) {
    switch (event.type()) {
        case QEvent::KeyPress:
            return control.Owner().HandleKey(control, ToKeyEvent(static_cast<QKeyEvent&>(event)));
        case QEvent::ToolTip:
            // Qt shows the tooltip of a disabled widget too.
            if (control.Owner().ShouldShowHint(control)) return false;
            QToolTip::hideText();
            event.ignore();
            return true;
        default:
            return false;
    }
}

void ReportFocusIn(TControl& control, const QFocusEvent& event) {
    switch (event.reason()) {
        case Qt::MouseFocusReason: control.Owner().HandleFocusIn(control, TFocusReason::Mouse); break;
        case Qt::TabFocusReason: control.Owner().HandleFocusIn(control, TFocusReason::Tab); break;
        case Qt::BacktabFocusReason: control.Owner().HandleFocusIn(control, TFocusReason::Backtab); break;
        case Qt::ActiveWindowFocusReason:
        case Qt::PopupFocusReason: break;  // the window came back; the focus did not move
        default: control.Owner().HandleFocusIn(control, TFocusReason::Other); break;
    }
}

std::unique_ptr<Edit> MakeEdit(TEdit& owner, QWidget* parent) { return std::make_unique<QtEdit>(owner, parent); }
std::unique_ptr<Control> MakeButton(TButton& owner, QWidget* parent) {
    return std::make_unique<QtButton>(owner, parent);
}
std::unique_ptr<Control> MakeStaticText(TStaticText& owner, QWidget* parent) {
    return std::make_unique<QtStaticText>(owner, parent);
}

}  // namespace gui::native::qt
