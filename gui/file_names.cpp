// URI lists and file names: the rules both backends share.
#include <cctype>

#include "gui/files.h"

namespace gui {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A path's bytes as %XX writes them; false for a stray %.
bool PercentDecode(std::string_view in, std::string& out) {
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '%') {
            out += in[i];
            continue;
        }
        const int high = i + 1 < in.size() ? HexValue(in[i + 1]) : -1;
        const int low = i + 2 < in.size() ? HexValue(in[i + 2]) : -1;
        if (high < 0 || low < 0) return false;
        out += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

bool LocalFile(std::string_view uri, std::string& path) {
    constexpr std::string_view kScheme = "file://";
    if (uri.size() < kScheme.size()) return false;
    for (std::size_t i = 0; i < kScheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(uri[i])) != kScheme[i]) return false;
    }
    uri.remove_prefix(kScheme.size());
    const std::size_t slash = uri.find('/');
    if (slash == std::string_view::npos) return false;
    const std::string_view host = uri.substr(0, slash);
    if (!host.empty() && host != "localhost") return false;
    return PercentDecode(uri.substr(slash), path) && path.find('\0') == std::string::npos;
}

}  // namespace

std::vector<std::string> LocalFilesOfUriList(std::string_view list) {
    std::vector<std::string> files;
    while (!list.empty()) {
        const std::size_t end = list.find_first_of("\r\n");
        std::string_view line = list.substr(0, end);
        list.remove_prefix(end == std::string_view::npos ? list.size() : end + 1);
        if (line.empty() || line.front() == '#') continue;
        std::string path;
        if (!LocalFile(line, path)) return {};
        files.push_back(std::move(path));
    }
    return files;
}

std::string FileBaseName(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string MendedCopyPath(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t nameBegin = slash == std::string_view::npos ? 0 : slash + 1;
    std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || dot <= nameBegin) dot = path.size();  // none, or a name that begins with it
    return std::string(path.substr(0, dot)) + "-mended" + std::string(path.substr(dot));
}

}  // namespace gui
