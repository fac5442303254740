#include "ui/family_text.h"

#include <algorithm>

#include "core/concat.h"
#include "core/hex_byte.h"
#include "core/data_set.h"
#include "core/gs_name.h"
#include "core/maker_names.h"
#include "ui/gs_text.h"
#include "ui/message_line.h"
#include "ui/text.h"

namespace korvane {
namespace {

constexpr int kXgDumpRequest = 2;       // F0 43 2n 4C hh mm ll F7
constexpr int kXgParameterRequest = 3;  // F0 43 3n 4C hh mm ll F7
constexpr std::size_t kXgRequestSize = 8;

// The request's kind in words, or nullptr when the message is no XG request.
const char* XgRequestKind(const ReadMessage& m) {
    if (m.Kind != ExclusiveKind::Other || m.Bytes[1] != kYamahaId || m.Size != kXgRequestSize ||
        m.Bytes[3] != kXgModel || m.Slots.any()) {
        return nullptr;
    }
    const int type = m.Bytes[2] >> 4;
    return type == kXgDumpRequest ? "XG ダンプ・リクエスト" : type == kXgParameterRequest ? "XG パラメーター・リクエスト" : nullptr;
}

std::string HexAddress(const ReadMessage& m) {
    return Concat({FormatHexByte(m.Bytes[4]), " ", FormatHexByte(m.Bytes[5]), " ", FormatHexByte(m.Bytes[6])});
}

// "XG パラメーター・リクエスト 00 00 04 マスター・ボリューム": a parameter
// request names its parameter, a dump request the place of its block.
std::string XgRequestLine(const ReadMessage& m, const char* kind) {
    const std::span<const std::uint8_t> address(m.Bytes.data() + 4, 3);
    const GsNaming n = NameMapMessage(kYamahaId, m.Bytes[2] & 0x0F, kXgModel, address);
    const std::string place = GsPlaceText(n.Place);
    std::string line = Concat({kind, " ", HexAddress(m)});
    if (n.Param && m.Bytes[2] >> 4 == kXgParameterRequest) line = Concat({line, " ", n.Param->NameJa});
    if (!place.empty()) line = Concat({line, " (", place, ")"});
    return n.Param ? line : Concat({line, " [表にないアドレス]"});
}

// A universal message's bytes after its device ID, as far as they are kept.
std::span<const std::uint8_t> UniversalRest(const ReadMessage& m) {
    const std::size_t end = std::min(m.Kept, m.Size - 1);
    return end > 3 ? std::span<const std::uint8_t>(m.Bytes.data() + 3, end - 3) : std::span<const std::uint8_t>();
}

struct Universal {
    GsNaming Naming;
    std::string Value;  // "" for none
};

// The universal message as its row names it; Naming.Param is nullptr for
// one no row names (or a template).
Universal NameUniversal(const ReadMessage& m) {
    Universal u;
    if (m.Kind != ExclusiveKind::Universal || m.Slots.any()) return u;
    const std::span<const std::uint8_t> rest = UniversalRest(m);
    u.Naming = NameUniversalMessage(m.Bytes[1], rest);
    if (!u.Naming.Param) return u;
    // The value is read from a body's data after three address bytes: the
    // data is given with the three bytes before it (the key and device ID).
    const std::size_t key = FindUniversalKey(m.Bytes[1], rest)->Size;
    const std::span<const std::uint8_t> body(rest.data() + key - 3, rest.size() - key + 3);
    u.Value = GsValueText(u.Naming, body);
    return u;
}

std::string UniversalName(const GsParam& row) { return Concat({row.NameJa, " (", row.NameEn, ")"}); }

}  // namespace

std::string FamilyLine(const ReadMessage& m) {
    if (const Universal u = NameUniversal(m); u.Naming.Param) {
        return Concat({UniversalName(*u.Naming.Param), u.Value.empty() ? "" : " = ", u.Value,
                       MapWarningTags(u.Naming, m.Device, 0)});
    }
    if (m.Kind == ExclusiveKind::XgParameter && !m.Slots.any()) {
        return MapMessageLine(kYamahaId, m.Device, kXgModel, m.Body());
    }
    if (const char* kind = XgRequestKind(m)) return XgRequestLine(m, kind);
    return {};
}

std::string FamilyText(const ReadMessage& m) {
    if (const Universal u = NameUniversal(m); u.Naming.Param) {
        std::string text = Concat({"メッセージ: ", UniversalName(*u.Naming.Param)});
        if (!u.Value.empty()) text = Concat({text, kBreak, "値: ", u.Value});
        const std::string warnings = MapWarningLines(u.Naming, m.Device, 0);
        return warnings.empty() ? text : Concat({text, kBreak, warnings});
    }
    if (m.Kind == ExclusiveKind::XgParameter && !m.Slots.any()) {
        return Concat({"XG パラメーター・チェンジ", kBreak, MapNamingText(kYamahaId, m.Device, kXgModel, m.Body())});
    }
    if (const char* kind = XgRequestKind(m)) return XgRequestLine(m, kind);
    return {};
}

std::string MakerPrefix(const ReadMessage& m) {
    const std::size_t size = m.Bytes[1] == 0 ? 3 : 1;
    if (m.Kept < 1 + size) return {};
    const char* name = MakerName(std::span<const std::uint8_t>(m.Bytes.data() + 1, size));
    return name ? Concat({name, "、"}) : std::string();
}

}  // namespace korvane
