#include "ui/form_unit.h"

#include <array>
#include <type_traits>
#include <variant>

#include "core/checksum.h"
#include "core/message_check.h"
#include "core/message_mend.h"
#include "core/message_write.h"
#include "gui/clipboard.h"
#include "ui/clipboard_box.h"
#include "ui/copy_as_menu.h"
#include "ui/field_names.h"
#include "ui/icon.h"
#include "ui/info.h"
#include "ui/message_check_box.h"
#include "ui/parameter_box.h"

using gui::TButton;
using gui::TControl;
using gui::TEdit;
using gui::TObject;
using gui::TStaticText;
using korvane::kByteFieldNames;

TForm1* Form1 = nullptr;

namespace {

using Slot = std::variant<TEdit* TForm1::*, TButton* TForm1::*, TStaticText* TForm1::*>;
using ClickHandler = void (TForm1::*)(TObject*);

enum class Role {
    ByteField,  // two capitals, Enter moves on, an edit voids the checksum
    Checksum,   // as a byte field, but read-only and no tab stop
    Carrier,    // hidden, takes any text
    Label,
    Command,
    CommandOff,  // a command that starts disabled
};

struct ControlRow {
    Slot slot;
    const char* name;
    int left, top, width, height;
    const char* caption;
    const char* hint;
    int tabOrder;
    Role role;
    ClickHandler onClick = nullptr;
    // What a screen reader calls a field, and the label of its row; buttons
    // and labels are called by their captions.
    const char* accessibleName = nullptr;
    TStaticText* TForm1::*label = nullptr;
};

#define CONTROL(member) &TForm1::member, #member
#define NAMED(name, label) nullptr, name, &TForm1::label

// The seventeen controls in creation order; places in 96-dpi pixels.
const ControlRow kControls[] = {
    // control            left top   w   h  caption  hint                         tab  role
    {CONTROL(Edit1),        64,  0, 25, 20, "",      "アドレス上位バイト",          0, Role::ByteField, NAMED(kByteFieldNames[0], StaticText1)},
    {CONTROL(Edit2),        96,  0, 25, 20, "",      "アドレス中位バイト",          1, Role::ByteField, NAMED(kByteFieldNames[1], StaticText1)},
    {CONTROL(Edit3),       128,  0, 25, 20, "",      "アドレス下位バイト",          2, Role::ByteField, NAMED(kByteFieldNames[2], StaticText1)},
    {CONTROL(StaticText1),   0,  2, 57, 17, "アドレス", "",                        11, Role::Label},
    {CONTROL(StaticText2),   0, 26, 57, 17, "データ", "",                          12, Role::Label},
    {CONTROL(Edit4),        64, 24, 25, 20, "",      "第1バイト(MSB)",              3, Role::ByteField, NAMED(kByteFieldNames[3], StaticText2)},
    {CONTROL(Edit5),        96, 24, 25, 20, "",      "第2バイト(LSB)",              4, Role::ByteField, NAMED(kByteFieldNames[4], StaticText2)},
    {CONTROL(Edit6),       128, 24, 25, 20, "",      "第3バイト",                   5, Role::ByteField, NAMED(kByteFieldNames[5], StaticText2)},
    {CONTROL(Edit7),       160, 24, 25, 20, "",      "第4バイト",                   6, Role::ByteField, NAMED(kByteFieldNames[6], StaticText2)},
    {CONTROL(Button1),     112, 56, 33, 17, "GO",    "Check Sum 計算",              7, Role::Command, &TForm1::Button1Click},
    {CONTROL(Button2),     192, 56, 33, 17, "END",   "終了",                        9, Role::Command, &TForm1::Button2Click},
    {CONTROL(StaticText3),   0, 58, 57, 17, "Sum",   "",                           13, Role::Label},
    {CONTROL(Edit8),        64, 56, 25, 20, "",      "CheckSum",                   14, Role::Checksum, NAMED("Sum", StaticText3)},
    {CONTROL(Button3),     152, 75, 33, 17, "Info",  "バージョン情報",              10, Role::Command, &TForm1::Button3Click},
    {CONTROL(Button4),     152, 56, 33, 17, "CLS",   "クリア",                      8, Role::Command, &TForm1::Button4Click},
    {CONTROL(Button5),     112, 75, 33, 17, "Copy",  "GSエクスクルーシブをクリップボードにコピー", 15, Role::CommandOff, &TForm1::Button5Click},
    {CONTROL(Edit9),       160,  0, 73, 20, "",      "",                           16, Role::Carrier},
};

#undef NAMED
#undef CONTROL

constexpr int kClientWidth = 239;
constexpr int kClientHeight = 94;
// The chosen gothic first, then proportional Japanese gothics that may stand
// in for it where it is not installed.
const gui::TFont kFont{{"ＭＳ Ｐゴシック", "MS PGothic", "Yu Gothic UI", "Meiryo UI", "IPAPGothic"},
                       12,
                       gui::TFontScript::Japanese};

void SetUpByteField(TEdit& edit, bool readOnly) {
    edit.SetMaxLength(2);
    edit.SetCharCase(gui::TCharCase::UpperCase);
    edit.SetImeDisabled(true);
    edit.SetReadOnly(readOnly);
    edit.SetTabStop(!readOnly);
}

// Makes the row's control and stores it in the form's member.
TControl& Create(TForm1& form, const ControlRow& row) {
    return *std::visit(
        [&](auto slot) -> TControl* {
            using T = std::remove_pointer_t<std::remove_reference_t<decltype(form.*slot)>>;
            return form.*slot = form.Add<T>(row.name);
        },
        row.slot);
}

// What the row's role asks of its control.
void SetUpRole(TForm1& form, TControl& control, const ControlRow& row) {
    switch (row.role) {
        case Role::ByteField: {
            auto& edit = static_cast<TEdit&>(control);
            SetUpByteField(edit, false);
            edit.OnKeyPress = [&form](TObject* s, gui::TChar& k) { form.FormKeyPress(s, k); };
            edit.OnChange = [&form](TObject* s) { form.ByteFieldChange(s); };
            break;
        }
        case Role::Checksum: SetUpByteField(static_cast<TEdit&>(control), true); break;
        case Role::Carrier: control.SetVisible(false); break;
        case Role::Label: break;
        case Role::CommandOff: control.SetEnabled(false); [[fallthrough]];
        case Role::Command:
            static_cast<TButton&>(control).OnClick = [&form, h = row.onClick](TObject* s) { (form.*h)(s); };
            break;
    }
}

}  // namespace

TForm1::TForm1() {
    SetCaption("Korvane");
    SetFont(kFont);
    SetClientSize(kClientWidth, kClientHeight);
    SetStayOnTop(true);
    SetShowHint(true);
    SetIcon(kKorvaneIcon);
    OnShortCut = [this](gui::TShortCutKey k, const gui::TShiftState& s, bool& handled) { FormShortCut(k, s, handled); };

    for (const ControlRow& row : kControls) {
        TControl& control = Create(*this, row);
        control.SetBounds(row.left, row.top, row.width, row.height);
        control.SetText(row.caption);
        control.SetHint(row.hint);
        control.SetTabOrder(row.tabOrder);
        SetUpRole(*this, control, row);
    }
    // A row's label is made after its first fields: the names are given
    // once every control exists.
    for (const ControlRow& row : kControls) {
        if (!row.accessibleName) continue;
        TEdit& field = *(this->*std::get<TEdit* TForm1::*>(row.slot));
        field.SetAccessibleName(row.accessibleName);
        (this->*row.label)->AddLabelled(field);
    }
    PopupMenu1 = AddPopupMenu("PopupMenu1");
    PopupMenu1->SetAccessibleName(korvane::kCopyAsMenuName);
    Button5->OnContextPopup = [this](TObject* s) { Button5ContextPopup(s); };
}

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

// Ctrl+Enter (either Enter) runs GO and, when GO gives a checksum, Copy.
// Ctrl+Shift+C opens the menu of notations. Ctrl+Shift+V checks the message
// on the clipboard. They reach the form wherever the focus is, and never the
// control.
void TForm1::FormShortCut(gui::TShortCutKey Key, const gui::TShiftState& Shift, bool& Handled) {
    const gui::TShiftState& s = Shift;
    if (Key == gui::TShortCutKey::Enter && s.Ctrl && !s.Shift && !s.Alt) {
        Handled = true;
        GoAndCopy();
    } else if (Key == gui::TShortCutKey::C && s.Ctrl && s.Shift && !s.Alt) {
        Handled = true;
        CopyAs();
    } else if (Key == gui::TShortCutKey::V && s.Ctrl && s.Shift && !s.Alt) {
        Handled = true;
        CheckClipboardMessage();
    } else if (Key == gui::TShortCutKey::F1 && !s.Any()) {
        Handled = true;
        ShowParameter();
    }
}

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

// A message the fields can hold fills them and runs GO; a box tells of a
// wrong checksum, of a begun message and of everything else. The fields
// stay as they are unless they are filled.
void TForm1::CheckClipboardMessage() {
    const gui::TClipboardText read = gui::ReadClipboard(korvane::kMaxMessageText);
    if (korvane::ClipboardUnread(read.State)) return ReportClipboardUnread(read.State, false);
    const std::string& text = read.Text;
    const korvane::MessageCheck check = korvane::CheckExclusiveText(text);
    if (check.Kind == korvane::MessageCheckKind::Fillable) {
        const auto edits = ByteEdits();
        for (std::size_t i = 0; i < edits.size(); ++i) edits[i]->SetText(check.Fields[i]);
        Button1->Click();
    }
    if (!korvane::MessageCheckShowsBox(check)) return;
    const unsigned icon = korvane::MessageCheckWarns(check) ? gui::mbIconWarning : gui::mbIconInformation;
    // A wrong checksum makes the box a question: Yes puts the text back
    // with only the wrong checksums mended; nothing is written otherwise,
    // nor asked when the text read is not the clipboard's whole text: the
    // box says why instead.
    const bool wrong = korvane::MessageCheckAsksToMend(check);
    const bool ask = wrong && read.WritesBackWhole();
    std::string boxText = korvane::MessageCheckText(check, ask);
    if (wrong && !ask) boxText += korvane::NoMendReason(read);
    const int answer = gui::Application->MessageBox(boxText, korvane::kMessageCheckCaption,
                                                    gui::mbTaskModal | icon | (ask ? gui::mbYesNo : gui::mbOK));
    if (ask && answer == gui::idYes) WriteMendedText(text, check.Reading);
    Edit1->SetFocus();
}

// Yes: the mended text goes on the clipboard only while the clipboard
// still holds the text checked (the box was open meanwhile: another
// program, or Ctrl+C in the box, may have put something else there).
void TForm1::WriteMendedText(const std::string& checked, const korvane::MessageReading& reading) {
    const gui::TClipboardText now = gui::ReadClipboard(korvane::kMaxMessageText);
    if (korvane::ClipboardUnread(now.State)) return ReportClipboardUnread(now.State, true);
    if (now.State != gui::TClipboardState::Text || now.Text != checked) {
        gui::Application->MessageBox(korvane::kClipboardChangedText, korvane::kMessageCheckCaption,
                                     gui::mbTaskModal | gui::mbIconWarning);
        return;
    }
    // The NULs that ended the text go back after it.
    const std::string mended = korvane::MendExclusiveText(checked, reading) + std::string(now.NulTail, '\0');
    if (!gui::SetClipboardText(mended, now.Formats)) ReportClipboardBusy("Ctrl+Shift+V");
}

// The clipboard could not be read: nothing was checked (or written).
void TForm1::ReportClipboardUnread(gui::TClipboardState state, bool afterYes) {
    gui::Application->MessageBox(korvane::ClipboardUnreadText(state, afterYes), korvane::kMessageCheckCaption,
                                 gui::mbTaskModal | gui::mbIconWarning);
    Edit1->SetFocus();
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
    gui::Application->MessageBox("ほかのプログラムがクリップボードを使っているため、何もコピーしませんでした。\r\n"
                                 "もう一度 " + again + " を押してください。",
                                 "コピー", gui::mbTaskModal | gui::mbIconWarning);
}
