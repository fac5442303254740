#include "ui/finder_unit.h"

#include <array>
#include <memory>
#include <string>

#include "core/checksum.h"
#include "core/hex_byte.h"
#include "ui/finder_text.h"
#include "ui/form_unit.h"

using gui::TEdit;
using gui::TObject;

namespace {

constexpr int kClientWidth = 480;
constexpr int kClientHeight = 230;
// Page Up and Page Down move by the ten rows shown, less the one kept.
constexpr int kPageRows = 9;

}  // namespace

TFindForm::TFindForm(const gui::TFont& font) {
    SetCaption(korvane::kFinderCaption);
    SetFont(font);
    SetClientSize(kClientWidth, kClientHeight);
    Edit1 = Add<TEdit>("Edit1");
    Edit1->SetBounds(8, 8, 464, 20);
    Edit1->SetTabOrder(0);
    Edit1->SetTabStop(true);
    Edit1->SetAccessibleName(korvane::kFinderFieldName);
    ListBox1 = Add<gui::TListBox>("ListBox1");
    ListBox1->SetBounds(8, 34, 464, 164);
    ListBox1->SetTabOrder(1);
    ListBox1->SetAccessibleName(korvane::kFinderListName);
    Button1 = Add<gui::TButton>("Button1");
    Button1->SetBounds(316, 204, 75, 20);
    Button1->SetText("OK");
    Button1->SetTabOrder(2);
    Button1->SetTabStop(true);
    Button1->SetDefault(true);
    Button2 = Add<gui::TButton>("Button2");
    Button2->SetBounds(397, 204, 75, 20);
    Button2->SetText(korvane::kFinderCancel);
    Button2->SetTabOrder(3);
    Button2->SetTabStop(true);
    Button2->SetCancel(true);
    Edit1->OnChange = [this](TObject* s) { Edit1Change(s); };
    Edit1->OnKeyDown = [this](TObject* s, const gui::TKey& k, bool& h) { Edit1KeyDown(s, k, h); };
    ListBox1->OnChange = [this](TObject* s) { ListBox1Change(s); };
    ListBox1->OnDblClick = [this](TObject*) { Button1->Click(); };  // as Enter: the default button
    Button1->OnClick = [this](TObject*) { SetModalResult(gui::mrOk); };
    Button2->OnClick = [this](TObject*) { SetModalResult(gui::mrCancel); };
    Edit1Change(Edit1);
}

const korvane::GsFound* TFindForm::Taken() const {
    const int i = ListBox1->ItemIndex();
    if (ModalResult() != gui::mrOk || i < 0) return nullptr;
    return &found_[static_cast<std::size_t>(i)];
}

// Emptying the field filters the list anew (OnChange); an empty field's
// list is the whole list already: its first row is selected (and heard)
// again, without filling the list anew.
void TFindForm::Reset() {
    if (!Edit1->Text().empty()) return Edit1->SetText("");
    if (ListBox1->ItemIndex() == 0) return ListBox1Change(ListBox1);
    ListBox1->SetItemIndex(0);
}

// Each character typed filters the list anew; the first row is selected.
void TFindForm::Edit1Change(TObject*) {
    query_ = korvane::ParseGsFind(Edit1->Text());
    found_ = korvane::FindGsParams(query_);
    std::vector<std::string> rows;
    rows.reserve(found_.size());
    for (const korvane::GsFound& f : found_) rows.push_back(korvane::FinderRowText(f, query_));
    ListBox1->SetItems(std::move(rows));
}

// The list's keys work from the field, where the focus stays.
void TFindForm::Edit1KeyDown(TObject*, const gui::TKey& Key, bool& Handled) {
    if (Key.Shift.Any()) return;
    int step = 0;
    switch (Key.Named) {
        case gui::TNamedKey::Up: step = -1; break;
        case gui::TNamedKey::Down: step = 1; break;
        case gui::TNamedKey::PageUp: step = -kPageRows; break;
        case gui::TNamedKey::PageDown: step = kPageRows; break;
        default: return;
    }
    Handled = true;
    ListBox1->SetItemIndex(ListBox1->ItemIndex() + step);
}

// A screen reader hears the selected row at the field.
void TFindForm::ListBox1Change(TObject*) { Announce(*Edit1, ListBox1->Text()); }

void FindParameter(TForm1& form) {
    if (!form.FindForm) {
        form.FindForm = std::make_unique<TFindForm>(form.Font());
    } else {
        form.FindForm->Reset();
    }
    TFindForm& box = *form.FindForm;
    box.ShowModal(form);
    const korvane::GsFound* taken = box.Taken();
    if (!taken) return;
    const std::array<std::string, 7> fields = korvane::FinderFields(*taken);
    const auto edits = form.ByteEdits();
    for (std::size_t i = 0; i < edits.size(); ++i) edits[i]->SetText(fields[i]);
    form.Edit4->SetFocus();
}

namespace {

std::array<std::string, 7> FieldTexts(const TForm1& form) {
    std::array<std::string, 7> texts;
    const auto edits = form.ByteEdits();
    for (std::size_t i = 0; i < edits.size(); ++i) texts[i] = edits[i]->Text();
    return texts;
}

// The menu at the field; a value chosen goes into the data fields from
// Edit4 on, the fields after it emptied. The focus stays where it was.
void PickValue(TForm1& form, gui::TPopupMenu& menu, TEdit& field) {
    const std::vector<korvane::ValueItem> items = korvane::ValueItems(FieldTexts(form));
    menu.Items.clear();
    for (const korvane::ValueItem& item : items) menu.Items.push_back({item.Caption, item.Enabled, item.Checked});
    const int chosen = menu.Popup(field);
    if (chosen < 0 || !items[static_cast<std::size_t>(chosen)].Enabled) return;
    const std::vector<std::uint8_t>& bytes = items[static_cast<std::size_t>(chosen)].Bytes;
    const auto edits = form.ByteEdits();
    for (std::size_t i = 3; i < edits.size(); ++i) {
        edits[i]->SetText(i - 3 < bytes.size() ? korvane::FormatHexByte(bytes[i - 3]) : "");
    }
}

}  // namespace

void SetUpValueMenu(TForm1& form) {
    gui::TPopupMenu* menu = form.AddPopupMenu("PopupMenu2");
    menu->SetAccessibleName(korvane::kValueMenuName);
    for (TEdit* field : {form.Edit4, form.Edit5, form.Edit6, form.Edit7}) {
        field->OnKeyDown = [&form, menu, field](TObject*, const gui::TKey& key, bool& handled) {
            if (key != gui::KeyOf(gui::TNamedKey::Down, gui::ssAlt) && key != gui::KeyOf(gui::TNamedKey::F4)) return;
            handled = true;
            PickValue(form, *menu, *field);
        };
    }
}
