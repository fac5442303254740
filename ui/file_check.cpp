#include "ui/file_check.h"

#include <span>

#include "core/message_check.h"
#include "core/message_mend.h"
#include "core/midi_file.h"
#include "gui/forms.h"
#include "ui/clipboard_check.h"
#include "ui/file_check_box.h"
#include "ui/message_check_box.h"
#include "ui/form_unit.h"
#include "ui/text.h"

namespace korvane {
namespace {

using Bytes = std::vector<std::uint8_t>;

int Box(const std::string& text, unsigned flags) {
    return gui::Application->MessageBox(text, kFileCheckCaption, gui::mbTaskModal | flags);
}

// Yes: the platform's save dialog at <name>-mended<ext>, again after the
// original's own name was chosen; Cancel writes nothing and says nothing.
void SaveMendedCopy(const std::string& original, const Bytes& mended) {
    std::string suggested = gui::MendedCopyPath(original);
    for (;;) {
        const std::string chosen = gui::AskSavePath(suggested);
        if (chosen.empty()) return;
        const gui::TSaveResult saved = gui::SaveFileCopy(chosen, original, mended);
        switch (saved.State) {
            case gui::TSaveState::Original: Box(OriginalChosenText(), gui::mbIconWarning); break;
            case gui::TSaveState::Failed: Box(CopyNotSavedText(saved.Reason), gui::mbIconWarning); return;
            case gui::TSaveState::Saved: Box(CopySavedText(chosen), gui::mbIconInformation); return;
        }
    }
}

// Whether the box, a question when ask, was answered Yes; the icon by warns.
bool Report(const std::string& text, bool warns, bool ask) {
    const unsigned icon = warns ? gui::mbIconWarning : gui::mbIconInformation;
    return Box(text, icon | (ask ? gui::mbYesNo : gui::mbOK)) == gui::idYes && ask;
}

void CheckTextFile(const std::string& path, const std::string& name, const Bytes& bytes) {
    if (bytes.size() > kMaxMessageText) return static_cast<void>(Box(TextFileTooLongText(name), gui::mbIconWarning));
    const std::string text(bytes.begin(), bytes.end());
    MessageCheck check = CheckExclusiveText(text);
    // A copy is offered only when the mended text reads as the same messages.
    CheckMendReadsTheSame(text, check);
    const MessageReading& r = check.Reading;
    const bool ask = MessageCheckAsksToMend(check);
    std::string box = TextFileCheckText(name, r, ask);
    if (!r.Mends.empty() && !check.MendSafe) box += std::string(kBreak) + kBreak + kMendUnsafeText;
    if (Report(box, !r.Mends.empty() || r.UnendedCount > 0 || r.Count == 0, ask)) {
        const std::string mended = MendExclusiveText(text, r);
        SaveMendedCopy(path, Bytes(mended.begin(), mended.end()));
    }
}

// The copy is made of the bytes read at the check: the file is not read again.
void CheckBytes(const std::string& path, const std::string& name, Bytes& bytes) {
    switch (DetectMidiFileForm(bytes)) {
        case MidiFileForm::Text: return CheckTextFile(path, name, bytes);
        case MidiFileForm::Other: Box(NotMidiText(name, bytes), gui::mbIconWarning); return;
        case MidiFileForm::Smf:
        case MidiFileForm::Rmid:
        case MidiFileForm::Syx: break;
    }
    const MidiFileReading r = ReadMidiFile(bytes);
    const bool ask = FileCheckAsksToMend(r);
    if (Report(FileCheckText(name, r, true), FileCheckWarns(r), ask)) {
        MendMidiFile(bytes, r);
        SaveMendedCopy(path, bytes);
    }
}

FileRefusal RefusalOf(gui::TFileState state) {
    switch (state) {
        case gui::TFileState::Directory: return FileRefusal::Directory;
        case gui::TFileState::NotRegular: return FileRefusal::NotRegular;
        case gui::TFileState::TooBig: return FileRefusal::TooBig;
        case gui::TFileState::Read:
        case gui::TFileState::Unreadable: break;
    }
    return FileRefusal::Unreadable;
}

}  // namespace

void CheckFiles(TForm1&, const std::vector<std::string>& paths) {
    if (paths.size() != 1) return static_cast<void>(Box(FileRefusalText({}, FileRefusal::Several), gui::mbIconWarning));
    const std::string& path = paths.front();
    const std::string name = gui::FileBaseName(path);
    gui::TFileBytes file = gui::ReadUserFile(path, kMaxMidiFile);
    if (file.State != gui::TFileState::Read) {
        Box(FileRefusalText(name, RefusalOf(file.State), file.Reason), gui::mbIconWarning);
        return;
    }
    CheckBytes(path, name, file.Bytes);
}

void CheckDrop(TForm1& form, const gui::TDrop& drop) {
    if (!drop.Files.empty()) return CheckFiles(form, drop.Files);
    CheckDroppedText(form, drop.Text);
}

}  // namespace korvane
