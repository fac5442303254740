// The version record of the built Korvane.exe, read back as Windows reads it.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/win32/icon_mask.h"
#include "tests/win32/program_path.h"

namespace {

class VersionRecord : public testing::Test {
protected:
    void SetUp() override {
        DWORD ignored = 0;
        const DWORD size = GetFileVersionInfoSizeW(ProgramPath().c_str(), &ignored);
        ASSERT_GT(size, 0u) << "no version record";
        data_.resize(size);
        ASSERT_TRUE(GetFileVersionInfoW(ProgramPath().c_str(), 0, size, data_.data()));
    }

    std::wstring String(const std::wstring& name) {
        void* value = nullptr;
        UINT length = 0;
        const std::wstring key = L"\\StringFileInfo\\041103A4\\" + name;
        if (!VerQueryValueW(data_.data(), key.c_str(), &value, &length)) return L"(missing)";
        return length ? std::wstring(static_cast<const wchar_t*>(value)) : L"";
    }

    std::vector<unsigned char> data_;
};

// The version as project() states it, in the record's two 32-bit halves.
constexpr DWORD kVersionMS = MAKELONG(KORVANE_VERSION_MINOR, KORVANE_VERSION_MAJOR);
constexpr DWORD kVersionLS = MAKELONG(KORVANE_VERSION_TWEAK, KORVANE_VERSION_PATCH);

TEST_F(VersionRecord, FileAndProductVersionAreProjectVersion) {
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(data_.data(), L"\\", &value, &length));
    const auto& fixed = *static_cast<const VS_FIXEDFILEINFO*>(value);
    EXPECT_EQ(fixed.dwFileVersionMS, kVersionMS);
    EXPECT_EQ(fixed.dwFileVersionLS, kVersionLS);
    EXPECT_EQ(fixed.dwProductVersionMS, kVersionMS);
    EXPECT_EQ(fixed.dwProductVersionLS, kVersionLS);
    EXPECT_EQ(fixed.dwFileType, static_cast<DWORD>(VFT_APP));
}

TEST_F(VersionRecord, JapaneseWithShiftJisCodePage) {
    void* value = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(data_.data(), L"\\VarFileInfo\\Translation", &value, &length));
    ASSERT_EQ(length, 4u);
    const auto* pair = static_cast<const WORD*>(value);
    EXPECT_EQ(pair[0], 0x0411);
    EXPECT_EQ(pair[1], 932);
}

TEST_F(VersionRecord, Strings) {
    const std::pair<const wchar_t*, const wchar_t*> expected[] = {
        {L"FileDescription", L"Korvane 計算プログラム"},
        {L"FileVersion", L"" KORVANE_VERSION},
        {L"ProductVersion", L"" KORVANE_VERSION},
        {L"OriginalFilename", L"Korvane.EXE"},
        {L"Comments", L"フリーウェア"},
        {L"ProductName", L""},
        {L"LegalTrademarks", L""},
    };
    for (const auto& [name, text] : expected) EXPECT_EQ(String(name), text) << name;
    for (const wchar_t* name : {L"CompanyName", L"LegalCopyright", L"InternalName"}) {
        EXPECT_NE(String(name), L"(missing)") << name;
    }
}

// The 32 x 32 image of icon 1 as the program stores it: its bitmap header,
// followed by its palette and pixels.
const BITMAPINFOHEADER* StoredIconImage(HMODULE exe) {
    const HRSRC group = FindResourceW(exe, MAKEINTRESOURCEW(1), RT_GROUP_ICON);
    if (!group) return nullptr;
    auto* directory = static_cast<PBYTE>(LockResource(LoadResource(exe, group)));
    const int id = directory ? LookupIconIdFromDirectoryEx(directory, TRUE, 32, 32, LR_DEFAULTCOLOR) : 0;
    const HRSRC image = id ? FindResourceW(exe, MAKEINTRESOURCEW(id), RT_ICON) : nullptr;
    return image ? static_cast<const BITMAPINFOHEADER*>(LockResource(LoadResource(exe, image))) : nullptr;
}

TEST(Resources, MainIconIsThirtyTwoSquareTwoColours) {
    const HMODULE exe = LoadLibraryExW(ProgramPath().c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_TRUE(exe);
    const BITMAPINFOHEADER* image = StoredIconImage(exe);
    ASSERT_TRUE(image) << "no 32 x 32 image in icon 1";
    EXPECT_EQ(image->biWidth, 32);
    EXPECT_EQ(image->biHeight, 64);  // the colour image and the mask
    EXPECT_EQ(image->biBitCount, 1);
    EXPECT_EQ(image->biClrUsed ? image->biClrUsed : 1u << image->biBitCount, 2u) << "colours in the palette";
    const auto icon = static_cast<HICON>(LoadImageW(exe, MAKEINTRESOURCEW(1), IMAGE_ICON, 32, 32, 0));
    ASSERT_TRUE(icon);
    EXPECT_EQ(IconMask(icon).bmWidth, 32);
    DestroyIcon(icon);
    // The manifest that asks for common controls 6 and DPI awareness, with
    // the program's version.
    const HRSRC manifest = FindResourceW(exe, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
    ASSERT_TRUE(manifest);
    const std::string text(static_cast<const char*>(LockResource(LoadResource(exe, manifest))),
                           SizeofResource(exe, manifest));
    EXPECT_NE(text.find(R"(name="Korvane" version=")" KORVANE_VERSION "\""), std::string::npos) << text;
    FreeLibrary(exe);
}

}  // namespace
