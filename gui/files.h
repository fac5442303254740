// Files the user hands the program: dropped on a form, or copied in a file
// manager and found on the clipboard. They are read once and never
// written; a copy is saved only under a name the user chose in the
// platform's own save dialog, through a hidden temporary file beside it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "gui/clipboard.h"

namespace gui {

// What was dropped on a form: the local files, or else the text.
struct TDrop {
    std::vector<std::string> Files;  // UTF-8 paths
    std::string Text;
};
using TDropEvent = std::function<void(const TDrop& Drop)>;

// The local files of a URI list (text/uri-list, or the list of a file
// manager's copy after its first line): file:// URIs with an empty host or
// localhost, percent-decoded to the bytes they stand for; comment lines
// (#) skipped. Empty when any URI is of another kind, or none is there.
std::vector<std::string> LocalFilesOfUriList(std::string_view list);

// The local files a file manager put on the clipboard (X11: text/uri-list
// or x-special/gnome-copied-files; Windows: CF_HDROP). State is Text with
// the files, NoText when it holds none, Busy or NoAnswer as for its text.
struct TClipboardFiles {
    TClipboardState State = TClipboardState::NoText;
    std::vector<std::string> Paths;
};
TClipboardFiles ReadClipboardFiles();

enum class TFileState {
    Read,        // Bytes holds the whole file
    Directory,
    NotRegular,  // a FIFO, a device, a socket: never waited on
    TooBig,      // over the limit: not read
    Unreadable,  // missing, not permitted, or a read error: Reason says which
};

struct TFileBytes {
    TFileState State = TFileState::Unreadable;
    std::vector<std::uint8_t> Bytes;
    std::string Reason;  // the system's words
};

// Opens the file read-only and reads it whole once.
TFileBytes ReadUserFile(const std::string& path, std::size_t limit);

// The platform's own save dialog, in front of the main form, in the folder
// of suggested with its name; it asks before it replaces a file. Empty
// when cancelled.
std::string AskSavePath(const std::string& suggested);

enum class TSaveState { Saved, Original, Failed };
struct TSaveResult {
    TSaveState State = TSaveState::Failed;
    std::string Reason;  // the system's words, for Failed
};

// Writes bytes at path, unless path is the file original itself (the same
// file by device and inode, or by volume and file index): then nothing is
// written (Original). The bytes go to a hidden temporary file in path's
// folder, renamed into place once written whole; on failure it is removed
// and nothing is left behind.
TSaveResult SaveFileCopy(const std::string& path, const std::string& original, std::span<const std::uint8_t> bytes);

// What a file's name is without its folder, and its mended copy's name:
// <name>-mended<extension> in the same folder.
std::string FileBaseName(std::string_view path);
std::string MendedCopyPath(std::string_view path);

}  // namespace gui
