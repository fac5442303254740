// Files on Win32: a file read once, read-only, and never waited on; the
// system's save dialog; a copy written through a hidden temporary file
// renamed into place. (The file list on the clipboard, CF_HDROP, is read
// in clipboard.cpp, beside the text.)
// backend.h first: it brings windows.h in without its MessageBox macro.
#include "gui/win32/backend.h"

#include <commdlg.h>

#include <string>

#include "gui/files.h"
#include "gui/forms.h"
#include "gui/native.h"

namespace gui {
namespace {

using native::win32::Narrow;
using native::win32::Widen;

// The system's words for the last error.
std::string LastErrorWords() {
    const DWORD error = GetLastError();
    wchar_t* buffer = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::string words = buffer ? Narrow(buffer) : "error " + std::to_string(error);
    if (buffer) LocalFree(buffer);
    while (!words.empty() && (words.back() == '\n' || words.back() == '\r')) words.pop_back();
    return words;
}

struct Handle {
    HANDLE h = INVALID_HANDLE_VALUE;
    ~Handle() {
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    }
};

HANDLE OpenForReading(const std::wstring& path) {
    // Backup semantics: a folder opens too, and is told apart by its attributes.
    return CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                       OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
}

// The same file by volume and file index.
bool SameFile(const std::wstring& a, const std::wstring& b) {
    Handle ha{CreateFileW(a.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                          FILE_FLAG_BACKUP_SEMANTICS, nullptr)};
    Handle hb{CreateFileW(b.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                          FILE_FLAG_BACKUP_SEMANTICS, nullptr)};
    BY_HANDLE_FILE_INFORMATION ia{}, ib{};
    if (ha.h == INVALID_HANDLE_VALUE || hb.h == INVALID_HANDLE_VALUE) return false;
    if (!GetFileInformationByHandle(ha.h, &ia) || !GetFileInformationByHandle(hb.h, &ib)) return false;
    return ia.dwVolumeSerialNumber == ib.dwVolumeSerialNumber && ia.nFileIndexHigh == ib.nFileIndexHigh &&
           ia.nFileIndexLow == ib.nFileIndexLow;
}

std::wstring FolderOf(const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring(L".") : path.substr(0, slash);
}

}  // namespace

namespace native::win32 {

std::vector<std::string> DroppedFiles(HDROP drop) {
    std::vector<std::string> files;
    const UINT count = DragQueryFileW(drop, 0xFFFFFFFF, nullptr, 0);
    for (UINT i = 0; i < count; ++i) {
        std::wstring name(DragQueryFileW(drop, i, nullptr, 0) + 1, L'\0');
        const UINT length = DragQueryFileW(drop, i, name.data(), static_cast<UINT>(name.size()));
        name.resize(length);
        files.push_back(Narrow(name));
    }
    return files;
}

void DropFilesOn(TForm& form, HDROP drop) {
    TDrop dropped;
    dropped.Files = DroppedFiles(drop);
    DragFinish(drop);
    InputDrop(form, dropped);
}

}  // namespace native::win32

TFileBytes ReadUserFile(const std::string& path, std::size_t limit) {
    TFileBytes file;
    Handle h{OpenForReading(Widen(path))};
    BY_HANDLE_FILE_INFORMATION info{};
    if (h.h == INVALID_HANDLE_VALUE || !GetFileInformationByHandle(h.h, &info)) {
        file.Reason = LastErrorWords();
        return file;
    }
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) return {TFileState::Directory, {}, {}};
    if (GetFileType(h.h) != FILE_TYPE_DISK) return {TFileState::NotRegular, {}, {}};
    const unsigned long long size = (static_cast<unsigned long long>(info.nFileSizeHigh) << 32) | info.nFileSizeLow;
    if (size > limit) return {TFileState::TooBig, {}, {}};
    file.Bytes.resize(static_cast<std::size_t>(size));
    std::size_t got = 0;
    while (got < file.Bytes.size()) {
        DWORD n = 0;
        if (!ReadFile(h.h, file.Bytes.data() + got, static_cast<DWORD>(file.Bytes.size() - got), &n, nullptr)) {
            file.Reason = LastErrorWords();
            file.Bytes.clear();
            return file;
        }
        if (n == 0) break;  // shorter than it was: what there is
        got += n;
    }
    file.Bytes.resize(got);
    file.State = TFileState::Read;
    return file;
}

std::string AskSavePath(const std::string& suggested) {
    std::wstring name(32768, L'\0');
    const std::wstring wide = Widen(suggested);
    const std::wstring folder = FolderOf(wide);
    const std::wstring base = wide.substr(wide.find_last_of(L"\\/") == std::wstring::npos ? 0 : wide.find_last_of(L"\\/") + 1);
    name.replace(0, base.size(), base);
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = GetActiveWindow();
    ofn.lpstrFile = name.data();
    ofn.nMaxFile = static_cast<DWORD>(name.size());
    ofn.lpstrInitialDir = folder.c_str();
    ofn.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_EXPLORER;
    if (!GetSaveFileNameW(&ofn)) return {};
    return Narrow(name.c_str());
}

TSaveResult SaveFileCopy(const std::string& path, const std::string& original, std::span<const std::uint8_t> bytes) {
    const std::wstring target = Widen(path);
    if (SameFile(target, Widen(original))) return {TSaveState::Original, {}};
    // A name no other file has: CREATE_NEW refuses one that exists.
    std::wstring temporary;
    Handle h;
    for (unsigned attempt = 0; attempt < 16 && h.h == INVALID_HANDLE_VALUE; ++attempt) {
        const unsigned long long unique = GetTickCount64() * 7919 + GetCurrentProcessId() * 131 + attempt;
        temporary = FolderOf(target) + L"\\." + Widen(FileBaseName(path) + "." + std::to_string(unique));
        h.h = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_HIDDEN, nullptr);
        if (h.h == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
    }
    if (h.h == INVALID_HANDLE_VALUE) return {TSaveState::Failed, LastErrorWords()};
    std::size_t done = 0;
    bool written = true;
    while (written && done < bytes.size()) {
        DWORD n = 0;
        written = WriteFile(h.h, bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &n, nullptr) && n > 0;
        done += n;
    }
    written = written && FlushFileBuffers(h.h);
    std::string why = written ? std::string() : LastErrorWords();
    CloseHandle(h.h);
    h.h = INVALID_HANDLE_VALUE;
    // Renamed into place, then made visible: the copy is no hidden file.
    if (written && MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
        SetFileAttributesW(target.c_str(), FILE_ATTRIBUTE_NORMAL);
        return {TSaveState::Saved, {}};
    }
    if (why.empty()) why = LastErrorWords();
    DeleteFileW(temporary.c_str());
    return {TSaveState::Failed, why};
}

}  // namespace gui
