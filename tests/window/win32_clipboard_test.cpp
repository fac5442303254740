// Copy while another program holds the clipboard open: nothing is copied,
// a box says so, Copy stays enabled, and once the clipboard is free again
// Copy copies. The other program is a helper process (tests/win32).
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/window/driver.h"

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
        EXPECT_EQ(box.text, "ほかのプログラムがクリップボードを使っているため、何もコピーしませんでした。\r\n"
                            "もう一度 Copy を押してください。");
        EXPECT_EQ(holder.Release(), 0u);
    }
    EXPECT_TRUE(form.Button5->Enabled());
    EXPECT_EQ(driver->ClipboardText(), "before");
    const ModalBox none = driver->CloseModalOpenedBy([&] { driver->Click(*form.Button5); });
    EXPECT_FALSE(none.found);
    EXPECT_EQ(driver->ClipboardText(), kMessage);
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
        EXPECT_EQ(box.text, "ほかのプログラムがクリップボードを使っているため、何もコピーしませんでした。\r\n"
                            "もう一度 Ctrl+Shift+C を押してください。");
        EXPECT_EQ(holder.Release(), 0u);
    }
    EXPECT_EQ(driver->ClipboardText(), "before");
    const ModalBox none = driver->CloseModalOpenedBy(chooseItem2);
    EXPECT_FALSE(none.found);
    EXPECT_EQ(driver->ClipboardText(), "0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7");
}

}  // namespace
}  // namespace korvane::test
