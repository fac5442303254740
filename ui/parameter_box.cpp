#include "ui/parameter_box.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/data_set.h"
#include "core/message_write.h"
#include "ui/gs_text.h"
#include "ui/field_names.h"
#include "ui/text.h"

namespace korvane {
namespace {


// Why GO refuses one field's text, or "" when it takes it.
std::string FaultText(ByteFault fault, const std::string& text) {
    switch (fault) {
        case ByteFault::None: return "";
        case ByteFault::Empty: return "空です。";
        case ByteFault::OneDigit: return "1 桁です (" + text + ")。2 桁で書きます。";
        case ByteFault::NotTwoDigits: return "2 桁ではありません (" + text + ")。";
        case ByteFault::NotHex: return "16 進の数字 (0-9, A-F) ではありません (" + text + ")。";
        case ByteFault::Above7F: return "80 以上です (" + text + ")。00～7F で書きます。";
    }
    return "";
}

std::string Refusal(const ByteFields& fields) {
    std::string text = "GO は NG になります。";
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string fault = FaultText(ReadByteField(fields[i], i < kRequiredFields).Fault, fields[i]);
        if (!fault.empty()) text += kBreak + (kByteFieldNames[i] + (": " + fault));
    }
    return text;
}

}  // namespace

std::string ParameterText(const ByteFields& fields) {
    const CheckSumResult sum = CalcCheckSum(fields);
    if (!sum.Success) return Refusal(fields);
    std::vector<std::uint8_t> body;
    for (const std::string& field : fields) {
        if (!field.empty()) body.push_back(static_cast<std::uint8_t>(ReadByteField(field, false).Value));
    }
    return BuildExclusiveText(fields, sum.Text) + kBreak + GsNamingText(kGsDevice, kGsModel, body);
}

}  // namespace korvane
