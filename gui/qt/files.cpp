// Files on Qt's platforms (POSIX): a file manager's copy on the clipboard,
// a file read once and never waited on, Qt's save dialog, and a copy
// written through a hidden temporary file renamed into place.
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMimeData>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "gui/files.h"
#include "gui/forms.h"
#include "gui/qt/backend.h"

namespace gui {
namespace {

constexpr std::size_t kMaxFileList = 1024 * 1024;
const char* const kUriList = "text/uri-list";
// A first line "copy" or "cut", then one URI a line.
const char* const kGnomeCopiedFiles = "x-special/gnome-copied-files";

std::vector<std::string> FilesOf(const char* target, std::string data) {
    if (std::strcmp(target, kGnomeCopiedFiles) != 0) return LocalFilesOfUriList(data);
    const std::size_t line = data.find('\n');
    return line == std::string::npos ? std::vector<std::string>{} : LocalFilesOfUriList(data.substr(line + 1));
}

std::string SystemWords(int error) { return std::strerror(error); }

struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) close(fd);
    }
};

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return true;
}

std::string Folder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash == 0 ? 1 : slash);
}

}  // namespace

TClipboardFiles ReadClipboardFiles() {
    for (const char* target : {kUriList, kGnomeCopiedFiles}) {
        // Asked for only when offered: some owners hand their text to any
        // target, and a long one would hold the clipboard meanwhile.
        const native::qt::SelectionRead offer = native::qt::ForeignClipboardOffers(target);
        if (offer.asked && offer.state == TClipboardState::NoText) continue;
        if (offer.asked && offer.state != TClipboardState::Text) return {offer.state, {}};
        native::qt::SelectionRead foreign = native::qt::ReadForeignClipboard(target, kMaxFileList);
        if (foreign.asked) {
            if (foreign.state == TClipboardState::Busy || foreign.state == TClipboardState::NoAnswer) {
                return {foreign.state, {}};
            }
            if (foreign.state == TClipboardState::Text && foreign.text.size() <= kMaxFileList) {
                std::vector<std::string> files = FilesOf(target, std::move(foreign.text));
                if (!files.empty()) return {TClipboardState::Text, std::move(files)};
            }
            continue;
        }
        const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
        if (!data || !data->hasFormat(QString::fromLatin1(target))) continue;
        const QByteArray bytes = data->data(QString::fromLatin1(target));
        std::vector<std::string> files = FilesOf(target, bytes.toStdString());
        if (!files.empty()) return {TClipboardState::Text, std::move(files)};
    }
    return {};
}

// O_NONBLOCK: a FIFO opened for reading does not wait for a writer; the
// kind is then taken from the open file itself.
TFileBytes ReadUserFile(const std::string& path, std::size_t limit) {
    TFileBytes file;
    Descriptor d{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    struct stat st {};
    if (d.fd < 0 || fstat(d.fd, &st) != 0) {
        if (errno == EISDIR) file.State = TFileState::Directory;
        file.Reason = SystemWords(errno);
        return file;
    }
    if (S_ISDIR(st.st_mode)) return {TFileState::Directory, {}, {}};
    if (!S_ISREG(st.st_mode)) return {TFileState::NotRegular, {}, {}};
    if (static_cast<std::uintmax_t>(st.st_size) > limit) return {TFileState::TooBig, {}, {}};
    file.Bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < file.Bytes.size()) {
        const ssize_t n = read(d.fd, file.Bytes.data() + got, file.Bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            file.Reason = SystemWords(errno);
            file.Bytes.clear();
            return file;
        }
        if (n == 0) break;  // shorter than it was: what there is
        got += static_cast<std::size_t>(n);
    }
    file.Bytes.resize(got);
    file.State = TFileState::Read;
    return file;
}

std::string AskSavePath(const std::string& suggested) {
    QWidget* parent = QApplication::activeWindow();
    return native::qt::FromQ(QFileDialog::getSaveFileName(parent, QString(), native::qt::ToQ(suggested)));
}

TSaveResult SaveFileCopy(const std::string& path, const std::string& original, std::span<const std::uint8_t> bytes) {
    struct stat target {}, source {};
    if (stat(original.c_str(), &source) == 0 && stat(path.c_str(), &target) == 0 && source.st_dev == target.st_dev &&
        source.st_ino == target.st_ino) {
        return {TSaveState::Original, {}};
    }
    std::random_device random;
    const std::string temporary = Folder(path) + "/." + FileBaseName(path) + "." + std::to_string(random());
    Descriptor d{open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)};
    if (d.fd < 0) return {TSaveState::Failed, SystemWords(errno)};
    const bool written = WriteAll(d.fd, bytes) && fsync(d.fd) == 0;
    const int error = errno;
    const bool closed = close(d.fd) == 0;
    d.fd = -1;
    if (!written || !closed || rename(temporary.c_str(), path.c_str()) != 0) {
        const int why = written && closed ? errno : error;
        unlink(temporary.c_str());
        return {TSaveState::Failed, SystemWords(why)};
    }
    return {TSaveState::Saved, {}};
}

}  // namespace gui
