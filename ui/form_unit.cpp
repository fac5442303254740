#include "ui/form_unit.h"

#include <array>
#include <cstddef>

#include "core/checksum.h"
#include "core/message_write.h"
#include "gui/clipboard.h"
#include "ui/clipboard_check.h"
#include "ui/copy_as_menu.h"
#include "ui/finder_unit.h"
#include "ui/copy_box.h"
#include "ui/file_check.h"
#include "ui/field_names.h"
#include "ui/icon.h"
#include "ui/info.h"
#include "ui/parameter_box.h"

using gui::TButton;
using gui::TEdit;
using gui::TObject;
using gui::TStaticText;
using korvane::kByteFieldNames;

TForm1* Form1 = nullptr;

namespace {

constexpr int kClientWidth = 239;
constexpr int kClientHeight = 94;
// The chosen gothic first, then proportional Japanese gothics that may stand
// in for it where it is not installed.
const gui::TFont kFont{{"ＭＳ Ｐゴシック", "MS PGothic", "Yu Gothic UI", "Meiryo UI", "IPAPGothic"},
                       12,
                       gui::TFontScript::Japanese};

// Where a control stands: its place in 96-dpi pixels, and in the tab order.
struct Place {
    int Left, Top, Width, Height;
    int TabOrder;
};

// Makes a control of kind T with its name, place, text and hint.
template <class T>
T* AddControl(TForm1& form, const char* name, const Place& at, const char* text, const char* hint) {
    T* control = form.Add<T>(name);
    control->SetBounds(at.Left, at.Top, at.Width, at.Height);
    control->SetText(text);
    control->SetHint(hint);
    control->SetTabOrder(at.TabOrder);
    return control;
}

// Two capitals and no input method; the checksum field is read-only and
// no tab stop.
TEdit* AddHexField(TForm1& form, const char* name, const Place& at, const char* hint, bool readOnly) {
    TEdit* edit = AddControl<TEdit>(form, name, at, "", hint);
    edit->SetMaxLength(2);
    edit->SetCharCase(gui::TCharCase::UpperCase);
    edit->SetImeDisabled(true);
    edit->SetReadOnly(readOnly);
    edit->SetTabStop(!readOnly);
    return edit;
}

// A byte field: Enter moves on, an edit voids the checksum.
TEdit* AddByteField(TForm1& form, const char* name, const Place& at, const char* hint) {
    TEdit* edit = AddHexField(form, name, at, hint, false);
    edit->OnKeyPress = [&form](TObject* s, gui::TChar& k) { form.FormKeyPress(s, k); };
    edit->OnChange = [&form](TObject* s) { form.ByteFieldChange(s); };
    return edit;
}

TStaticText* AddLabel(TForm1& form, const char* name, const Place& at, const char* caption) {
    return AddControl<TStaticText>(form, name, at, caption, "");
}

TButton* AddCommand(TForm1& form, const char* name, const Place& at, const char* caption, const char* hint,
                    void (TForm1::*onClick)(TObject*)) {
    TButton* button = AddControl<TButton>(form, name, at, caption, hint);
    button->OnClick = [&form, onClick](TObject* s) { (form.*onClick)(s); };
    return button;
}

// What a screen reader calls a field, and the label of its row; buttons
// and labels are called by their captions.
void NameField(TEdit& field, const char* name, TStaticText& label) {
    field.SetAccessibleName(name);
    label.AddLabelled(field);
}

}  // namespace

TForm1::TForm1() {
    SetCaption("Korvane");
    SetFont(kFont);
    SetClientSize(kClientWidth, kClientHeight);
    SetStayOnTop(true);
    SetShowHint(true);
    SetIcon(kKorvaneIcon);
    OnShortCut = [this](const gui::TKey& k, bool& handled) { FormShortCut(k, handled); };

    // The seventeen controls in creation order.
    TForm1& f = *this;
    Edit1 = AddByteField(f, "Edit1", {64, 0, 25, 20, 0}, "アドレス上位バイト");
    Edit2 = AddByteField(f, "Edit2", {96, 0, 25, 20, 1}, "アドレス中位バイト");
    Edit3 = AddByteField(f, "Edit3", {128, 0, 25, 20, 2}, "アドレス下位バイト");
    StaticText1 = AddLabel(f, "StaticText1", {0, 2, 57, 17, 11}, "アドレス");
    StaticText2 = AddLabel(f, "StaticText2", {0, 26, 57, 17, 12}, "データ");
    Edit4 = AddByteField(f, "Edit4", {64, 24, 25, 20, 3}, "第1バイト(MSB)");
    Edit5 = AddByteField(f, "Edit5", {96, 24, 25, 20, 4}, "第2バイト(LSB)");
    Edit6 = AddByteField(f, "Edit6", {128, 24, 25, 20, 5}, "第3バイト");
    Edit7 = AddByteField(f, "Edit7", {160, 24, 25, 20, 6}, "第4バイト");
    Button1 = AddCommand(f, "Button1", {112, 56, 33, 17, 7}, "GO", "Check Sum 計算", &TForm1::Button1Click);
    Button2 = AddCommand(f, "Button2", {192, 56, 33, 17, 9}, "END", "終了", &TForm1::Button2Click);
    StaticText3 = AddLabel(f, "StaticText3", {0, 58, 57, 17, 13}, "Sum");
    Edit8 = AddHexField(f, "Edit8", {64, 56, 25, 20, 14}, "CheckSum", true);
    Button3 = AddCommand(f, "Button3", {152, 75, 33, 17, 10}, "Info", "バージョン情報", &TForm1::Button3Click);
    Button4 = AddCommand(f, "Button4", {152, 56, 33, 17, 8}, "CLS", "クリア", &TForm1::Button4Click);
    Button5 = AddCommand(f, "Button5", {112, 75, 33, 17, 15}, "Copy", "GSエクスクルーシブをクリップボードにコピー",
                         &TForm1::Button5Click);
    Button5->SetEnabled(false);  // until GO gives a checksum
    Edit9 = AddControl<TEdit>(f, "Edit9", {160, 0, 73, 20, 16}, "", "");
    Edit9->SetVisible(false);  // it carries Copy's text, and takes any
    // A row's label is made after its first fields: the names are given
    // once every control exists.
    const auto edits = ByteEdits();
    for (std::size_t i = 0; i < edits.size(); ++i) NameField(*edits[i], kByteFieldNames[i], i < 3 ? *StaticText1 : *StaticText2);
    NameField(*Edit8, "Sum", *StaticText3);
    PopupMenu1 = AddPopupMenu("PopupMenu1");
    PopupMenu1->SetAccessibleName(korvane::kCopyAsMenuName);
    Button5->OnContextPopup = [this](TObject* s) { Button5ContextPopup(s); };
    SetUpValueMenu(*this);
    OnDrop = [this](const gui::TDrop& drop) { korvane::CheckDrop(*this, drop); };
}

TForm1::~TForm1() = default;

std::array<TEdit*, 7> TForm1::ByteEdits() const { return {Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7}; }

namespace {

korvane::ByteFields ByteTexts(const TForm1& f) {
    korvane::ByteFields texts;
    const auto edits = f.ByteEdits();
    for (std::size_t i = 0; i < edits.size(); ++i) texts[i] = edits[i]->Text();
    return texts;
}

// Edit1-Edit8, as Copy composes the message of them.
korvane::MessageFields MessageTexts(const TForm1& f) {
    const korvane::ByteFields b = ByteTexts(f);
    return {b[0], b[1], b[2], b[3], b[4], b[5], b[6], f.Edit8->Text()};
}

}  // namespace

// GO: the checksum of the byte fields, or "NG"; Copy only with a checksum.
void TForm1::Button1Click(TObject*) {
    const korvane::CheckSumResult result = korvane::CalcCheckSum(ByteTexts(*this));
    Edit8->SetText(result.Text);
    Button5->SetEnabled(result.Success);
    Edit1->SetFocus();
    AnnounceSum();
}

// END.
void TForm1::Button2Click(TObject*) { Close(); }

// Info: the version box.
void TForm1::Button3Click(TObject*) {
    gui::Application->MessageBox(korvane::InfoText(), "バージョン情報", gui::mbTaskModal | gui::mbIconInformation);
    Edit1->SetFocus();
}

// CLS: empties the visible fields; the hidden one keeps the last message.
void TForm1::Button4Click(TObject*) {
    for (TEdit* edit : ByteEdits()) edit->SetText("");
    Edit8->SetText("");
    Button5->SetEnabled(false);
    Edit1->SetFocus();
}

// Copy: the whole message, through the hidden field, to the clipboard.
void TForm1::Button5Click(TObject*) {
    Edit9->SetText(korvane::BuildExclusiveText(MessageTexts(*this)));
    Edit9->SelectAll();
    if (!Edit9->CopyToClipboard()) ReportClipboardBusy("Copy");
    Edit1->SetFocus();
}

// Enter in a byte field moves on to the next field, from the last to GO;
// the field never receives the Enter itself.
void TForm1::FormKeyPress(TObject* Sender, gui::TChar& Key) {
    if (Key != u'\r') return;
    const auto edits = ByteEdits();
    for (std::size_t i = 0; i < edits.size(); ++i) {
        if (Sender != edits[i]) continue;
        if (i + 1 < edits.size()) {
            edits[i + 1]->SetFocus();
        } else {
            Button1->SetFocus();
        }
    }
    Key = 0;
}

void TForm1::ByteFieldChange(TObject*) {
    if (!Edit8->Text().empty()) Edit8->SetText("");
    Button5->SetEnabled(false);
    Announce(*Edit1, "");  // the result heard no longer stands
}

// A screen reader hears the checksum field's name and text, "Sum 41" or
// "Sum NG", where the focus stays.
void TForm1::AnnounceSum() { Announce(*Edit1, Edit8->AccessibleName() + " " + Edit8->Text()); }

// The window's own keys, exactly as listed (no other modifier held): they
// reach the form wherever the focus is, and never the control.
// Ctrl+Enter (either Enter) runs GO and, when GO gives a checksum, Copy.
// Ctrl+Shift+C opens the menu of notations. Ctrl+Shift+V checks the message
// on the clipboard. F1 tells what the message in the fields does.
void TForm1::FormShortCut(const gui::TKey& Key, bool& Handled) {
    struct ShortCut {
        gui::TKey key;
        void (TForm1::*run)();
    };
    static constexpr ShortCut kShortCuts[] = {
        {gui::KeyOf(gui::TNamedKey::Return, gui::ssCtrl), &TForm1::GoAndCopy},
        {gui::KeyOf(gui::TNamedKey::Enter, gui::ssCtrl), &TForm1::GoAndCopy},
        {gui::KeyOf('C', gui::ssCtrlShift), &TForm1::CopyAs},
        {gui::KeyOf('V', gui::ssCtrlShift), &TForm1::CheckClipboardMessage},
        {gui::KeyOf(gui::TNamedKey::F1), &TForm1::ShowParameter},
        {gui::KeyOf('F', gui::ssCtrl), &TForm1::FindParameter},
    };
    for (const ShortCut& s : kShortCuts) {
        if (s.key != Key) continue;
        Handled = true;
        (this->*s.run)();
        return;
    }
}

void TForm1::CheckClipboardMessage() { korvane::CheckClipboard(*this); }
void TForm1::FindParameter() { ::FindParameter(*this); }

void TForm1::GoAndCopy() {
    Button1->Click();
    if (Button5->Enabled()) Button5->Click();
}

void TForm1::Button5ContextPopup(TObject*) { CopyAs(); }

// The menu copies what Copy could, in the notation chosen, and leaves the
// focus where it was; while Copy is unavailable it says why and copies
// nothing.
void TForm1::CopyAs() {
    const korvane::MessageFields fields = MessageTexts(*this);
    const bool copyable = Button5->Enabled();
    PopupMenu1->Items = korvane::CopyAsItems(fields, copyable);
    PopupMenu1->Note = korvane::CopyAsNote(copyable, Edit8->Text());
    const int chosen = PopupMenu1->Popup(*Button5);
    if (!copyable || chosen < 0) return;
    const std::string text = korvane::WriteExclusiveText(korvane::kNotations[static_cast<std::size_t>(chosen)], fields);
    if (!gui::SetClipboardText(text)) ReportClipboardBusy("Ctrl+Shift+C");
}

// F1: what the message in the fields does. Changes no field, no Copy
// state and no focus: the window takes its focus back as it was.
void TForm1::ShowParameter() {
    gui::Application->MessageBox(korvane::ParameterText(ByteTexts(*this)), korvane::kParameterCaption,
                                 gui::mbTaskModal | gui::mbIconInformation);
}

// The clipboard stayed another program's: nothing was written, and the
// user may try again with the key named.
void TForm1::ReportClipboardBusy(const std::string& again) {
    gui::Application->MessageBox(korvane::ClipboardBusyText(again), korvane::kCopyCaption,
                                 gui::mbTaskModal | gui::mbIconWarning);
}
