// Yes to the file check's question on Win32: the system's save dialog
// (GetSaveFileNameW) at <name>-mended<ext> in the file's folder. Accepted
// with its Save button, the copy differs from the file only in its
// checksums; Cancel saves nothing and says nothing; the original's own name
// is refused with a box and the dialog comes back; a folder no one may
// write gets a box that says nothing was saved, and nothing is left there.
#include <windows.h>
#include <dlgs.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "gui/win32/backend.h"
#include "tests/window/driver.h"
#include "tests/window/scenarios.h"
#include "tests/window/win32_pump.h"
#include "ui/file_check_box.h"

namespace korvane::test {
namespace {

namespace fs = std::filesystem;
using gui::native::win32::Narrow;
using gui::native::win32::WindowText;
using gui::native::win32::Widen;

std::vector<std::uint8_t> Bytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether a box's text, its lines laid out as the box breaks them, ends so.
bool EndsWith(std::string s, const std::string& end) {
    std::erase_if(s, [](char c) { return c == '\r' || c == '\n'; });
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// A folder of the test's own with a copy of the fixture as song.mid.
fs::path SongIn(const std::string& test) {
    const fs::path folder = fs::path(KORVANE_MIDI_FIXTURES) / ("dialog-win32-" + test);
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy_file(fs::path(KORVANE_MIDI_FIXTURES) / "format0.mid", folder / "song.mid");
    return folder / "song.mid";
}

std::size_t Entries(const fs::path& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// The text of a message box: its Static children that are no icon.
std::string BoxText(HWND box) {
    std::string text;
    for (HWND child = GetWindow(box, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t cls[32] = {};
        GetClassNameW(child, cls, 32);
        if (_wcsicmp(cls, L"Static") == 0 && (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON)
            text += Narrow(WindowText(child));
    }
    std::erase(text, '\r');
    return text;
}

// What the user does in each dialog of this thread that comes up, in turn:
// a box is answered with Yes where it has one, else OK; the save dialog by
// onDialog, given the dialog and its name field's text. Boxes' texts and the
// names the dialog suggested are kept.
struct Session {
    std::vector<std::string> boxes;
    std::vector<std::string> suggested;
    std::function<void(HWND)> onDialog;
    std::vector<HWND> seen;  // handled, while they live

    static inline Session* current = nullptr;

    static BOOL CALLBACK Visit(HWND hwnd, LPARAM) {
        Session& s = *current;
        wchar_t cls[16] = {};
        GetClassNameW(hwnd, cls, 16);
        if (std::wcscmp(cls, L"#32770") != 0 || !IsWindowVisible(hwnd) || !IsWindowEnabled(hwnd)) return TRUE;
        if (std::find(s.seen.begin(), s.seen.end(), hwnd) != s.seen.end()) return TRUE;
        s.seen.push_back(hwnd);
        if (const HWND name = GetDlgItem(hwnd, edt1) ? GetDlgItem(hwnd, edt1) : GetDlgItem(hwnd, cmb13)) {
            s.suggested.push_back(Narrow(WindowText(name)));
            s.onDialog(hwnd);
        } else {
            s.boxes.push_back(BoxText(hwnd));
            const int id = GetDlgItem(hwnd, IDYES) ? IDYES : IDOK;
            PostMessageW(hwnd, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(hwnd, id)));
        }
        return FALSE;
    }

    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        if (!current) return;
        std::erase_if(current->seen, [](HWND w) { return !IsWindow(w); });
        EnumThreadWindows(GetCurrentThreadId(), Visit, 0);
    }

    void Run(WindowDriver& driver, const fs::path& song) {
        current = this;
        const UINT_PTR timer = SetTimer(nullptr, 0, 50, Tick);
        // The last test's window, closed, left a WM_QUIT, which would end
        // the first box at once: the pump takes it.
        PumpUntil([] { return false; }, 100);
        driver.DropFiles(*driver.Form().Button1, {song.string()});
        KillTimer(nullptr, timer);
        current = nullptr;
        PumpUntil([] { return false; }, 200);
    }
};

// The dialog's name field given text (as typed), then its Save button.
void SaveAs(HWND dialog, const std::string& name) {
    const HWND field = GetDlgItem(dialog, edt1) ? GetDlgItem(dialog, edt1) : GetDlgItem(dialog, cmb13);
    SetWindowTextW(field, Widen(name).c_str());
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
}

void Cancel(HWND dialog) {
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDCANCEL)));
}

TEST(Win32SaveCopy, AcceptedDialogSavesTheMendedCopy) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    const fs::path fixtures(KORVANE_MIDI_FIXTURES);
    const fs::path folder = fixtures / "dialog-win32";
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy_file(fixtures / "format0.mid", folder / "song.mid");
    const std::string song = (folder / "song.mid").string();
    // Yes (Return); the dialog and the box after it are closed with OK,
    // which in the dialog is its Save button, at the name it suggests.
    const ModalBox box = driver->AnswerModalOpenedBy([&] { driver->DropFiles(*driver->Form().Button1, {song}); },
                                                     {false, {{Key::Return, {}}}});
    ASSERT_TRUE(box.found);
    ASSERT_EQ(box.later.size(), 2u);
    std::string saved = box.later[1].text;
    std::erase_if(saved, [](char c) { return c == '\r' || c == '\n'; });  // as laid out in the box
    EXPECT_TRUE(EndsWith(saved, "song-mended.mid」に保存しました。")) << box.later[1].text;
    EXPECT_EQ(Bytes(folder / "song-mended.mid"), Bytes(fixtures / "format0.mid.right"));
    EXPECT_EQ(Bytes(folder / "song.mid"), Bytes(fixtures / "format0.mid"));
}

TEST(Win32SaveCopy, CancelledDialogSavesNothingAndSaysNothing) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    const fs::path song = SongIn("cancelled");
    Session s;
    s.onDialog = Cancel;
    s.Run(*driver, song);
    ASSERT_EQ(s.suggested.size(), 1u);
    EXPECT_EQ(s.suggested[0], "song-mended.mid");
    EXPECT_EQ(s.boxes.size(), 1u);  // the question alone
    EXPECT_EQ(Entries(song.parent_path()), 1u);
    EXPECT_EQ(Bytes(song), Bytes(fs::path(KORVANE_MIDI_FIXTURES) / "format0.mid"));
}

// The dialog asks before it replaces song.mid (Yes); the original is
// refused all the same, and the dialog comes back (then cancelled).
TEST(Win32SaveCopy, OriginalsOwnNameIsRefused) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    const fs::path song = SongIn("original");
    Session s;
    s.onDialog = [&](HWND d) { s.suggested.size() > 1 ? Cancel(d) : SaveAs(d, "song.mid"); };
    s.Run(*driver, song);
    EXPECT_EQ(s.suggested.size(), 2u);
    ASSERT_FALSE(s.boxes.empty());
    EXPECT_TRUE(LaidOutFrom(s.boxes.back(), OriginalChosenText())) << s.boxes.back();
    EXPECT_EQ(Entries(song.parent_path()), 1u);
    EXPECT_EQ(Bytes(song), Bytes(fs::path(KORVANE_MIDI_FIXTURES) / "format0.mid"));
}

// Runs a program of the system under Wine (start /unix), waiting for it.
bool RunUnix(const std::string& command) {
    std::wstring line = L"start.exe /wait /unix " + Widen(command);
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &si, &pi))
        return false;
    WaitForSingleObject(pi.hProcess, 20000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return true;
}

// The folder made immutable (chattr +i: not even root may make a file in
// it) for as long as this lives.
struct Immutable {
    std::string unixPath;
    explicit Immutable(const fs::path& folder) {
        unixPath = folder.generic_string().substr(2);  // Wine's Z: is /
        RunUnix("/usr/bin/chattr +i " + unixPath);
    }
    ~Immutable() { RunUnix("/usr/bin/chattr -i " + unixPath); }
    static bool Holds(const fs::path& folder) {
        const fs::path probe = folder / "probe";
        const HANDLE h = CreateFileW(probe.wstring().c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
        if (h == INVALID_HANDLE_VALUE) return true;
        CloseHandle(h);
        fs::remove(probe);
        return false;
    }
};

// A folder no one may write, root included: the box says nothing was
// saved and why; nothing is left in the folder, and the dialog does not
// come back.
TEST(Win32SaveCopy, UnwritableFolderSavesNothing) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    const fs::path song = SongIn("unwritable");
    const Immutable locked(song.parent_path());
    if (!Immutable::Holds(song.parent_path())) GTEST_SKIP() << "chattr +i did not hold on this file system";
    Session s;
    s.onDialog = [&](HWND d) { s.suggested.size() > 1 ? Cancel(d) : SaveAs(d, "song-mended.mid"); };
    s.Run(*driver, song);
    EXPECT_EQ(s.suggested.size(), 1u);
    ASSERT_EQ(s.boxes.size(), 2u);
    // The system's reason, its last line (a short one, not wrapped).
    const std::string reason = s.boxes[1].substr(s.boxes[1].find_last_of('\n') + 1);
    EXPECT_FALSE(reason.empty()) << s.boxes[1];
    EXPECT_TRUE(LaidOutFrom(s.boxes[1], CopyNotSavedText(reason))) << s.boxes[1];
    EXPECT_EQ(Entries(song.parent_path()), 1u);
}

}  // namespace
}  // namespace korvane::test
