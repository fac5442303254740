// The main window: three rows of byte fields with their labels, the
// checksum field and the five command buttons.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "gui/forms.h"

class TFindForm;

class TForm1 : public gui::TForm {
public:
    TForm1();
    ~TForm1() override;

    gui::TEdit* Edit1 = nullptr;  // address, high byte
    gui::TEdit* Edit2 = nullptr;  // address, middle byte
    gui::TEdit* Edit3 = nullptr;  // address, low byte
    gui::TStaticText* StaticText1 = nullptr;
    gui::TStaticText* StaticText2 = nullptr;
    gui::TEdit* Edit4 = nullptr;  // data byte 1 (MSB)
    gui::TEdit* Edit5 = nullptr;  // data byte 2 (LSB)
    gui::TEdit* Edit6 = nullptr;  // data byte 3
    gui::TEdit* Edit7 = nullptr;  // data byte 4
    gui::TButton* Button1 = nullptr;  // GO
    gui::TButton* Button2 = nullptr;  // END
    gui::TStaticText* StaticText3 = nullptr;
    gui::TEdit* Edit8 = nullptr;      // checksum, read-only
    gui::TButton* Button3 = nullptr;  // Info
    gui::TButton* Button4 = nullptr;  // CLS
    gui::TButton* Button5 = nullptr;  // Copy
    gui::TEdit* Edit9 = nullptr;      // hidden carrier of the clipboard text
    gui::TPopupMenu* PopupMenu1 = nullptr;  // Ctrl+Shift+C: the message in a notation to choose
    std::unique_ptr<TFindForm> FindForm;     // Ctrl+F's box, made when first opened

    // The seven byte fields, address high byte first.
    std::array<gui::TEdit*, 7> ByteEdits() const;

    void Button1Click(gui::TObject* Sender);
    void Button2Click(gui::TObject* Sender);
    void Button3Click(gui::TObject* Sender);
    void Button4Click(gui::TObject* Sender);
    void Button5Click(gui::TObject* Sender);
    void FormKeyPress(gui::TObject* Sender, gui::TChar& Key);
    // Any edit of a byte field voids the checksum shown for the old bytes.
    void ByteFieldChange(gui::TObject* Sender);
    // A right-click over Copy, available or not: the menu of notations.
    void Button5ContextPopup(gui::TObject* Sender);
    // The window's own keys: Ctrl+Enter, Ctrl+Shift+C, Ctrl+Shift+V and F1.
    void FormShortCut(const gui::TKey& Key, bool& Handled);

    // The clipboard stayed another program's: a box says nothing was
    // written and names the key to press again.
    void ReportClipboardBusy(const std::string& again);

private:
    void AnnounceSum();
    void GoAndCopy();
    void CopyAs();
    void ShowParameter();
    void CheckClipboardMessage();
    void FindParameter();
};

extern TForm1* Form1;
