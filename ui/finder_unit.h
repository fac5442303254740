// Composing without the manual: the finder's box (Ctrl+F), which takes a
// parameter of the GS map by its name into the byte fields, and the values
// menu of a data field (Alt+Down, F4).
#pragma once

#include <vector>

#include "core/gs_find.h"
#include "gui/forms.h"
#include "gui/list_box.h"

class TForm1;

// The box: a field for the words, the list of what they find, OK and
// キャンセル.
class TFindForm : public gui::TForm {
public:
    explicit TFindForm(const gui::TFont& font);

    gui::TEdit* Edit1 = nullptr;        // the words
    gui::TListBox* ListBox1 = nullptr;  // what they find
    gui::TButton* Button1 = nullptr;    // OK
    gui::TButton* Button2 = nullptr;    // キャンセル

    // The row selected when the box closed with OK, or nullptr.
    const korvane::GsFound* Taken() const;
    // Empties the field: the list holds every row again.
    void Reset();

private:
    void Edit1Change(gui::TObject* Sender);
    void Edit1KeyDown(gui::TObject* Sender, const gui::TKey& Key, bool& Handled);
    void ListBox1Change(gui::TObject* Sender);

    korvane::GsFindQuery query_;
    std::vector<korvane::GsFound> found_;
};

// Ctrl+F: the box; a row taken fills the fields, the focus then in Edit4.
void FindParameter(TForm1& form);

// Gives the data fields Alt+Down and F4: the menu of the values of the
// parameter at the address in Edit1-Edit3.
void SetUpValueMenu(TForm1& form);
