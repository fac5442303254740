// Copy while another program holds the clipboard open: nothing is copied,
// a box says so, Copy stays enabled, and once the clipboard is free again
// Copy copies. The other program is a helper process (tests/win32).
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/window/driver.h"
#include "tests/window/scenarios.h"

namespace korvane::test {
namespace {

constexpr char kMessage[] = "F0 41 10 42 12 40 00 7F 00 41 F7";

// A helper process that holds the clipboard open until it is let go.
class ClipboardHolder {
public:
    ClipboardHolder() {
        const std::wstring tag = std::to_wstring(GetCurrentProcessId());
        const std::wstring heldName = L"KorvaneClipboardHeld" + tag;
        const std::wstring releaseName = L"KorvaneClipboardRelease" + tag;
        held_ = CreateEventW(nullptr, TRUE, FALSE, heldName.c_str());
        release_ = CreateEventW(nullptr, TRUE, FALSE, releaseName.c_str());
        std::wstring command = L"\"" KORVANE_CLIPBOARD_HOLDER L"\" " + heldName + L" " + releaseName;
        STARTUPINFOW si{};
        si.cb = sizeof si;
        started_ = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi_);
    }
    ~ClipboardHolder() {
        Release();
        CloseHandle(held_);
        CloseHandle(release_);
    }
    ClipboardHolder(const ClipboardHolder&) = delete;
    ClipboardHolder& operator=(const ClipboardHolder&) = delete;

    bool Holding() const { return started_ && WaitForSingleObject(held_, 10000) == WAIT_OBJECT_0; }
    // Lets go and waits for the helper to end; its exit status.
    DWORD Release() {
        if (!started_) return 99;
        SetEvent(release_);
        WaitForSingleObject(pi_.hProcess, 10000);
        DWORD status = 99;
        GetExitCodeProcess(pi_.hProcess, &status);
        CloseHandle(pi_.hProcess);
        CloseHandle(pi_.hThread);
        started_ = false;
        return status;
    }

private:
    HANDLE held_ = nullptr;
    HANDLE release_ = nullptr;
    PROCESS_INFORMATION pi_{};
    bool started_ = false;
};

// The fields of kMessage, and GO.
void FillAndGo(WindowDriver& driver) {
    for (const char* b : {"40", "00", "7F", "00"}) {
        driver.TypeText(b);
        driver.PressKey(Key::Return);
    }
    driver.Click(*driver.Form().Button1);
}

TEST(CopyWhileClipboardHeld, SaysNothingWasCopiedAndCopiesOnTheNextPress) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    TForm1& form = driver->Form();
    FillAndGo(*driver);
    ASSERT_EQ(form.Edit8->Text(), "41");
    driver->SetClipboardText("before");
    {
        ClipboardHolder holder;
        ASSERT_TRUE(holder.Holding());
        const ModalBox box = driver->CloseModalOpenedBy([&] { driver->Click(*form.Button5); });
        ASSERT_TRUE(box.found);
        EXPECT_EQ(box.caption, "コピー");
        EXPECT_TRUE(LaidOutFrom(box.text, "ほかのプログラムがクリップボードを使っているため、何もコピーしませんでした。\r\n"
                            "もう一度 Copy を押してください。")) << box.text;
        EXPECT_EQ(holder.Release(), 0u);
    }
    EXPECT_TRUE(form.Button5->Enabled());
    EXPECT_EQ(driver->ClipboardText(), "before");
    const ModalBox none = driver->CloseModalOpenedBy([&] { driver->Click(*form.Button5); });
    EXPECT_FALSE(none.found);
    EXPECT_EQ(driver->ClipboardText(), kMessage);
}

// Ctrl+Shift+V while another program holds the clipboard open: the box
// says the clipboard could not be read and which key to press again, not
// that it holds no text; once it is free the same key checks the message.
TEST(CheckWhileClipboardHeld, SaysTheClipboardCouldNotBeReadAndChecksOnTheNextPress) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    TForm1& form = driver->Form();
    driver->SetClipboardText(kMessage);
    {
        ClipboardHolder holder;
        ASSERT_TRUE(holder.Holding());
        const ModalBox box = driver->CloseModalOpenedBy([&] { driver->PressKey(Key::V, {true, true, false}); });
        ASSERT_TRUE(box.found);
        EXPECT_EQ(box.caption, "メッセージの確認");
        EXPECT_TRUE(LaidOutFrom(box.text, "ほかのプログラムがクリップボードを使っているため、クリップボードを読めませんでした。\r\n"
                            "もう一度 Ctrl+Shift+V を押してください。")) << box.text;
        EXPECT_EQ(holder.Release(), 0u);
    }
    EXPECT_EQ(form.Edit1->Text(), "");
    const ModalBox none = driver->CloseModalOpenedBy([&] { driver->PressKey(Key::V, {true, true, false}); });
    EXPECT_FALSE(none.found);
    EXPECT_EQ(form.Edit8->Text(), "41");
}

// CF_UNICODETEXT ends at its first NUL for every program that reads it:
// what follows is no text, so Yes mends the text up to there, and the
// clipboard reads as the mended message.
TEST(CheckTextWithNul, MendsTheTextUpToItsNul) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    const std::string script = std::string("setclip \"F0 41 10 42 12 40 00 7F 00 7F F7") + '\0' +
                               " 12 34\"\n"
                               "checkbox \"" + kWrongResetVerdict + "\\n\\n修正したテキストをクリップボードに入れますか？\" yes key V ctrl shift\n"
                               "clipboard \"" + kMessage + "\"";
    const std::string failures = RunScenario(*driver, script);
    EXPECT_TRUE(failures.empty()) << failures;
}

// The clipboard's UTF-16 units, written and read as they are.
void SetWideClipboard(const std::wstring& text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    const HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (text.size() + 1) * sizeof(wchar_t));
    auto* chars = memory ? static_cast<wchar_t*>(GlobalLock(memory)) : nullptr;
    if (chars) {
        std::copy(text.begin(), text.end(), chars);
        chars[text.size()] = L'\0';
        GlobalUnlock(memory);
    }
    const bool set = chars && SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
    ASSERT_TRUE(set);
}

std::wstring WideClipboard() {
    std::wstring text;
    if (!OpenClipboard(nullptr)) return L"(busy)";
    if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
            text = chars;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    return text;
}

// A surrogate without its other half has no UTF-8 form: a mend would
// write U+FFFD in its place, so none is offered, the box says why, and
// the clipboard keeps its units.
TEST(CheckTextWithLoneSurrogate, OffersNoMendAndKeepsTheClipboard) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    const std::wstring clip = L"F0 41 10 42 12 40 00 7F 00 7F F7 \xD800 ";
    SetWideClipboard(clip);
    const std::string script = std::string("checkbox \"") + kWrongResetVerdict +
                               "\\n\\nクリップボードのテキストに文字として正しくないところがあり、"
                               "そのままの形では書き戻せないため、修正したテキストは入れません。\" key V ctrl shift";
    const std::string failures = RunScenario(*driver, script);
    EXPECT_TRUE(failures.empty()) << failures;
    EXPECT_TRUE(WideClipboard() == clip);
}

// The menu of Ctrl+Shift+C reports a held clipboard as Copy does, naming
// its own key.
TEST(CopyWhileClipboardHeld, TheMenuSaysSoAndNamesItsKey) {
    const std::unique_ptr<WindowDriver> driver = MakeDriver();
    FillAndGo(*driver);
    driver->SetClipboardText("before");
    const auto chooseItem2 = [&] {
        const MenuSeen menu = driver->AnswerMenuOpenedBy([&] { driver->PressKey(Key::C, {true, true, false}); },
                                                         {{Key::D2, {}}});
        EXPECT_TRUE(menu.found);
    };
    {
        ClipboardHolder holder;
        ASSERT_TRUE(holder.Holding());
        const ModalBox box = driver->CloseModalOpenedBy(chooseItem2);
        ASSERT_TRUE(box.found);
        EXPECT_EQ(box.caption, "コピー");
        EXPECT_TRUE(LaidOutFrom(box.text, "ほかのプログラムがクリップボードを使っているため、何もコピーしませんでした。\r\n"
                            "もう一度 Ctrl+Shift+C を押してください。")) << box.text;
        EXPECT_EQ(holder.Release(), 0u);
    }
    EXPECT_EQ(driver->ClipboardText(), "before");
    const ModalBox none = driver->CloseModalOpenedBy(chooseItem2);
    EXPECT_FALSE(none.found);
    EXPECT_EQ(driver->ClipboardText(), "0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7");
}

}  // namespace
}  // namespace korvane::test
