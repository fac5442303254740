#include "ui/clipboard_check.h"

#include <cstddef>
#include <string>
#include <utility>

#include "core/message_check.h"
#include "core/message_mend.h"
#include "gui/clipboard.h"
#include "gui/forms.h"
#include "ui/clipboard_box.h"
#include "ui/file_check.h"
#include "ui/form_unit.h"
#include "ui/message_check_box.h"

namespace korvane {
namespace {

// The clipboard could not be read: nothing was checked (or written).
void ReportClipboardUnread(TForm1& form, gui::TClipboardState state, bool afterYes) {
    gui::Application->MessageBox(ClipboardUnreadText(state, afterYes), kMessageCheckCaption,
                                 gui::mbTaskModal | gui::mbIconWarning);
    form.Edit1->SetFocus();
}

// Yes: the mended text goes on the clipboard only while the clipboard
// still holds the text checked (the box was open meanwhile: another
// program, or Ctrl+C in the box, may have put something else there), read
// again and judged as the first reading was: the same text, and one that
// is written back whole (not too long, not cut at a NUL, exact). What is
// taken is given up as soon as it has served: the first text once the
// second is found the same, the reading once the mended text is made, the
// second text before the mended one goes to the clipboard.
void WriteMendedText(TForm1& form, std::string checked, MessageReading reading) {
    gui::TClipboardText now = gui::ReadClipboard(kMaxMessageText);
    if (ClipboardUnread(now.State)) return ReportClipboardUnread(form, now.State, true);
    const bool same = now.Text == checked;
    checked = std::string();
    if (!same || !now.WritesBackWhole()) {
        const std::string why = now.State == gui::TClipboardState::Text ? NoMendReason(now) : std::string();
        gui::Application->MessageBox(kClipboardChangedText + why, kMessageCheckCaption,
                                     gui::mbTaskModal | gui::mbIconWarning);
        return;
    }
    // The NULs that ended the text go back after it.
    std::string mended = MendExclusiveText(now.Text, reading) + std::string(now.NulTail, '\0');
    reading = MessageReading();
    now.Text = std::string();
    if (!gui::SetClipboardText(mended, now.Formats)) form.ReportClipboardBusy("Ctrl+Shift+V");
}

void Fill(TForm1& form, const MessageCheck& check) {
    const auto edits = form.ByteEdits();
    for (std::size_t i = 0; i < edits.size(); ++i) edits[i]->SetText(check.Fields[i]);
    form.Button1->Click();
}

}  // namespace

// The fields stay as they are unless they are filled.
void CheckClipboard(TForm1& form) {
    const gui::TClipboardFiles files = gui::ReadClipboardFiles();
    if (ClipboardUnread(files.State)) return ReportClipboardUnread(form, files.State, false);
    if (!files.Paths.empty()) return CheckFiles(form, files.Paths);
    gui::TClipboardText read = gui::ReadClipboard(kMaxMessageText);
    if (ClipboardUnread(read.State)) return ReportClipboardUnread(form, read.State, false);
    MessageCheck check = CheckExclusiveText(read.Text);
    if (check.Kind == MessageCheckKind::Fillable) Fill(form, check);
    if (!MessageCheckShowsBox(check)) return;
    CheckMendReadsTheSame(read.Text, check);
    const unsigned icon = MessageCheckWarns(check) ? gui::mbIconWarning : gui::mbIconInformation;
    // A wrong checksum makes the box a question: Yes puts the text back
    // with only the wrong checksums mended; nothing is written otherwise,
    // nor asked when the text read is not the clipboard's whole text: the
    // box says why instead.
    const bool wrong = MessageCheckAsksToMend(check);
    const bool ask = wrong && read.WritesBackWhole();
    std::string boxText = MessageCheckText(check, ask);
    if (wrong && !ask) boxText += NoMendReason(read);
    const int answer = gui::Application->MessageBox(boxText, kMessageCheckCaption,
                                                    gui::mbTaskModal | icon | (ask ? gui::mbYesNo : gui::mbOK));
    boxText = std::string();
    if (ask && answer == gui::idYes) WriteMendedText(form, std::move(read.Text), std::move(check.Reading));
    form.Edit1->SetFocus();
}

void CheckDroppedText(TForm1& form, const std::string& text) {
    const MessageCheck check = CheckExclusiveText(text);
    if (check.Kind == MessageCheckKind::Fillable) Fill(form, check);
    if (!MessageCheckShowsBox(check)) return;
    const unsigned icon = MessageCheckWarns(check) ? gui::mbIconWarning : gui::mbIconInformation;
    gui::Application->MessageBox(MessageCheckText(check, false), kMessageCheckCaption, gui::mbTaskModal | icon);
    form.Edit1->SetFocus();
}

}  // namespace korvane
