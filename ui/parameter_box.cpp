#include "ui/parameter_box.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/gs_text.h"

namespace korvane {
namespace {

constexpr char kBreak[] = "\r\n";
constexpr std::size_t kRequiredFields = 4;
constexpr int kDeviceId = 0x10;
constexpr int kModelId = 0x42;

// The fields as a screen reader calls them (the form's accessible names).
constexpr const char* kFieldNames[] = {"アドレス 1", "アドレス 2", "アドレス 3", "データ 1",
                                       "データ 2",   "データ 3",   "データ 4"};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Why GO refuses one field's text, or "" when it takes it.
std::string FieldFault(const std::string& text, bool required) {
    if (text.empty()) return required ? "空です。" : "";
    if (text.size() == 1) return "1 桁です (" + text + ")。2 桁で書きます。";
    if (text.size() != 2) return "2 桁ではありません (" + text + ")。";
    if (HexDigit(text[0]) < 0 || HexDigit(text[1]) < 0) {
        return "16 進の数字 (0-9, A-F) ではありません (" + text + ")。";
    }
    if (HexDigit(text[0]) > 7) return "80 以上です (" + text + ")。00～7F で書きます。";
    return "";
}

std::string Refusal(const ByteFields& fields) {
    std::string text = "GO は NG になります。";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string fault = FieldFault(fields[i], i < kRequiredFields);
        if (!fault.empty()) text += kBreak + (kFieldNames[i] + (": " + fault));
    }
    return text;
}

}  // namespace

std::string ParameterText(const ByteFields& fields) {
    const CheckSumResult sum = CalcCheckSum(fields);
    if (!sum.Success) return Refusal(fields);
    MessageFields message;
    std::vector<std::uint8_t> body;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        message[i] = fields[i];
        if (!fields[i].empty()) {
            body.push_back(static_cast<std::uint8_t>(HexDigit(fields[i][0]) * 16 + HexDigit(fields[i][1])));
        }
    }
    message[7] = sum.Text;
    return BuildExclusiveText(message) + kBreak + GsNamingText(kDeviceId, kModelId, body);
}

}  // namespace korvane
