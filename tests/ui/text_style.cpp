#include "tests/ui/text_style.h"

#include <string>

namespace korvane::style {
namespace {

// The text as code points, with where each starts in the UTF-8.
struct Point {
    char32_t c;
    std::size_t at;
};

std::vector<Point> Decode(std::string_view s) {
    std::vector<Point> out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        char32_t c = n == 1 ? b : b & (0x7F >> n);
        for (int k = 1; k < n && i + k < s.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back({c, i});
        i += static_cast<std::size_t>(n);
    }
    return out;
}

std::string Encode(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

// Kana, the long vowel mark and kanji: the letters of Japanese.
bool Japanese(char32_t c) {
    return (c >= 0x3041 && c <= 0x309F) || (c >= 0x30A1 && c <= 0x30FA) || (c >= 0x30FC && c <= 0x30FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           c == 0x3005;
}
bool Alnum(char32_t c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
// Japanese marks that take no space beside them.
bool TightMark(char32_t c) { return c == U'、' || c == U'。' || c == U'「' || c == U'」' || c == U'・'; }
// Half-width characters that open or stand as a word.
bool OpensWord(char32_t c) { return Alnum(c) || std::u32string_view(U"([{<@$#\\\"+-=%&").find(c) != std::u32string_view::npos; }
bool ClosesWord(char32_t c) { return Alnum(c) || c == ')' || c == ']' || c == '}' || c == '>' || c == '%'; }

// The terms written solid stand as one Japanese word: "デバイスIDが 10".
constexpr std::string_view kSolidTerms[] = {"デバイスID", "モデルID", "メーカーID"};
// Compounds of loanwords that take the middle dot.
constexpr std::string_view kDotted[][2] = {
    {"データセット", "データ・セット"},
    {"データリクエスト", "データ・リクエスト"},
    {"システムエクスクルーシブ", "システム・エクスクルーシブ"},
    {"エクスクルーシブメッセージ", "エクスクルーシブ・メッセージ"},
    {"パラメーターチェンジ", "パラメーター・チェンジ"},
    {"バルクダンプ", "バルク・ダンプ"},
    {"モードセット", "モード・セット"},
    {"ステータスバイト", "ステータス・バイト"},
    {"リアルタイムメッセージ", "リアルタイム・メッセージ"},
    {"ユニバーサルメッセージ", "ユニバーサル・メッセージ"},
    {"システムオン", "システム・オン"},
};
// Loanwords that keep their final long vowel.
constexpr std::string_view kLongVowel[] = {"パラメータ", "シーケンサ", "メーカ", "ユーザ", "コンピュータ"};

std::string Masked(std::string_view line) {
    std::string s(line);
    for (std::string_view term : kSolidTerms) {
        for (std::size_t at = s.find(term); at != std::string::npos; at = s.find(term, at)) {
            s.replace(at, term.size(), "語");  // one Japanese letter in the term's place
        }
    }
    return s;
}

struct LineCheck {
    std::string_view line;
    bool whole;
    std::vector<std::string>& faults;

    void Fault(const std::string& what) { faults.push_back(what + " in \"" + std::string(line) + "\""); }
    void Pair(char32_t a, char32_t b, const std::string& what) { Fault(what + " (" + Encode(a) + Encode(b) + ")"); }

    void Characters(const std::vector<Point>& p) {
        for (std::size_t i = 0; i < p.size(); ++i) {
            const char32_t c = p[i].c;
            if ((c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A)) {
                Fault("full-width letter or digit " + Encode(c));
            }
            if (c >= 0xFF61 && c <= 0xFF9F) Fault("half-width katakana " + Encode(c));
            if (std::u32string_view(U"（）［］：，．！").find(c) != std::u32string_view::npos) {
                Fault("full-width " + Encode(c) + ", not the half-width one");
            }
            if (c == U'〜') Fault("the wave dash U+301C, not ～");
        }
    }

    void Neighbours(const std::vector<Point>& p) {
        for (std::size_t i = 0; i + 1 < p.size(); ++i) {
            const char32_t a = p[i].c, b = p[i + 1].c;
            const bool aj = Japanese(a), bj = Japanese(b);
            // 「,」 quotes a comma (a value's letters).
            if ((aj || (TightMark(a) && a != U'「')) && (b == '.' || b == ',')) Pair(a, b, "a half-width stop or comma after Japanese");
            if (aj && b == '?') Pair(a, b, "a half-width question mark after Japanese");
            if (aj && OpensWord(b) && !(b == '(' && i + 2 < p.size() && p[i + 2].c == '&')) {
                Pair(a, b, "no space between Japanese and a half-width character");
            }
            if (ClosesWord(a) && bj) Pair(a, b, "no space between a half-width character and Japanese");
            if (aj && b == ':' && i + 2 < p.size() && p[i + 2].c != ' ') Pair(a, b, "no space after a colon");
            if (b == U'・' && i + 2 < p.size() && Japanese(a) && p[i + 2].c >= '0' && p[i + 2].c <= '9') {
                Fault("a middle dot before a number (" + Encode(a) + "・" + Encode(p[i + 2].c) + ")");
            }
        }
        for (std::size_t i = 1; i + 1 < p.size(); ++i) {
            if (p[i].c != ' ') continue;
            const char32_t a = p[i - 1].c, b = p[i + 1].c;
            if (Japanese(a) && Japanese(b)) Pair(a, b, "a space between Japanese characters");
            const bool before = b == U'、' || b == U'。' || b == U'」' || b == U'・';
            const bool after = a == U'、' || a == U'。' || a == U'「' || a == U'・';
            const bool quote = (b == U'「' && Japanese(a)) || (a == U'」' && Japanese(b));
            if (before || after || quote) Pair(a, b, "a space beside a Japanese mark");
            if (a == '(' || b == ')' || b == ':' || b == U'？') Pair(a, b, "a space inside brackets or before a mark");
            if (a == ' ' || b == ' ') Fault("two spaces in a row");
        }
        if (whole && !p.empty() && (p.front().c == ' ' || p.back().c == ' ')) Fault("a space at a line's start or end");
    }

    void Words() {
        for (const auto& pair : kDotted) {
            if (line.find(pair[0]) != std::string_view::npos) Fault(std::string(pair[0]) + ", not " + std::string(pair[1]));
        }
        for (std::string_view word : kLongVowel) {
            for (std::size_t at = line.find(word); at != std::string_view::npos; at = line.find(word, at + 1)) {
                if (line.substr(at + word.size(), 3) != "ー") Fault(std::string(word) + " without its long vowel");
            }
        }
    }
};

}  // namespace

std::vector<std::string> Faults(std::string_view text, bool whole) {
    std::vector<std::string> faults;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view line = text.substr(start, end - start);
        LineCheck check{line, whole, faults};
        check.Characters(Decode(line));
        check.Neighbours(Decode(Masked(line)));
        check.Words();
        if (end == text.size()) break;
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return faults;
}

}  // namespace korvane::style
