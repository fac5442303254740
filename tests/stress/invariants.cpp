#include "tests/stress/invariants.h"

#include <cstdint>
#include <sstream>
#include <vector>

#include "core/checksum.h"
#include "tests/stress/dialogs.h"

namespace korvane::test {
namespace {

// Decodes UTF-8; false on any malformed, overlong or surrogate sequence.
bool Decode(const std::string& s, std::vector<char32_t>& out) {
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0) return false;
        const std::size_t length = static_cast<std::size_t>(extra) + 1;
        if (i + length > s.size()) return false;
        char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((c >> 6) != 2) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        out.push_back(cp);
        i += length;
    }
    return true;
}

bool IsSmall(char32_t c) {
    return (c >= U'a' && c <= U'z') || c == 0xB5 || (c >= 0xE0 && c <= 0xFF && c != 0xF7) ||
           (c >= 0x3B1 && c <= 0x3C9) || (c >= 0x430 && c <= 0x45F) || (c >= 0xFF41 && c <= 0xFF5A);
}

bool IsChecksumText(const std::string& t) {
    return t.size() == 2 && t[0] >= '0' && t[0] <= '7' &&
           ((t[1] >= '0' && t[1] <= '9') || (t[1] >= 'A' && t[1] <= 'F'));
}

int HexValue(const std::string& t) { return std::stoi(t, nullptr, 16); }

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

std::string CheckByteFields(TForm1& f) {
    for (gui::TEdit* e : ByteEdits(f)) {
        const std::string text = e->Text();
        const int n = Utf16Length(text);
        if (n < 0) return "field-text: " + e->Name() + " holds malformed text " + Quoted(text);
        if (n > 2) return "field-length: " + e->Name() + " holds " + Quoted(text);
        if (HasSmallLetter(text)) return "field-case: " + e->Name() + " holds " + Quoted(text);
    }
    return "";
}

std::string CheckChecksumState(TForm1& f) {
    const std::string shown = f.Edit8->Text();
    const bool hex = IsChecksumText(shown);
    if (!hex && shown != "" && shown != kNG) return "checksum-text: Edit8 holds " + Quoted(shown);
    if (f.Button5->Enabled() != hex) {
        return std::string("copy-state: Copy is ") + (hex ? "disabled" : "enabled") + " with Edit8 " + Quoted(shown);
    }
    if (shown.empty()) return "";
    // Any edit of a byte field empties Edit8, so what it shows is GO's
    // answer for the fields as they stand.
    const std::string now = CalcCheckSum(ByteTexts(f)).Text;
    if (now != shown) return "stale-checksum: Edit8 shows " + Quoted(shown) + " but the fields give " + Quoted(now);
    return "";
}

std::string CheckFocus(WindowDriver& d) {
    const gui::TControl* c = d.Form().ActiveControl();
    if (!c) return "focus: no control has the focus";
    if (!c->Visible() || !c->Enabled()) return "focus: on " + c->Name() + ", which is hidden or disabled";
    return "";
}

}  // namespace

std::array<gui::TEdit*, 7> ByteEdits(TForm1& f) {
    return {f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit5, f.Edit6, f.Edit7};
}

ByteFields ByteTexts(TForm1& f) {
    ByteFields texts;
    const std::array<gui::TEdit*, 7> edits = ByteEdits(f);
    for (std::size_t i = 0; i < edits.size(); ++i) texts[i] = edits[i]->Text();
    return texts;
}

int Utf16Length(const std::string& utf8) {
    std::vector<char32_t> cps;
    if (!Decode(utf8, cps)) return -1;
    int units = 0;
    for (const char32_t c : cps) units += c > 0xFFFF ? 2 : 1;
    return units;
}

bool HasSmallLetter(const std::string& utf8) {
    std::vector<char32_t> cps;
    (void)Decode(utf8, cps);
    for (const char32_t c : cps) {
        if (IsSmall(c)) return true;
    }
    return false;
}

std::string CheckMessageText(const std::string& text) {
    std::vector<std::string> tokens;
    std::string token;
    std::istringstream in(text);
    while (std::getline(in, token, ' ')) tokens.push_back(token);
    if (text.empty() || text.back() == ' ' || tokens.size() < 11 || tokens.size() > 14) {
        return "message-form: " + Quoted(text);
    }
    const char* const header[] = {"F0", "41", "10", "42", "12"};
    for (std::size_t i = 0; i < 5; ++i) {
        if (tokens[i] != header[i]) return "message-form: bad header in " + Quoted(text);
    }
    if (tokens.back() != "F7") return "message-form: no F7 at the end of " + Quoted(text);
    int sum = 0;
    for (std::size_t i = 5; i + 1 < tokens.size(); ++i) {
        if (!IsChecksumText(tokens[i])) return "message-form: byte " + Quoted(tokens[i]) + " in " + Quoted(text);
        sum += HexValue(tokens[i]);
    }
    if (sum % 128 != 0) return "message-checksum: bytes sum to " + std::to_string(sum) + " in " + Quoted(text);
    return "";
}

std::string CheckWindowState(WindowDriver& d) {
    TForm1& f = d.Form();
    std::string failure = CheckByteFields(f);
    if (failure.empty()) failure = CheckChecksumState(f);
    if (failure.empty()) failure = CheckFocus(d);
    if (failure.empty() && f.Edit9->Visible()) failure = "hidden-field: Edit9 is visible";
    if (failure.empty()) {
        for (const std::string& w : StrayWindows(d)) failure += (failure.empty() ? "dialog: " : ", ") + w;
    }
    return failure;
}

}  // namespace korvane::test
