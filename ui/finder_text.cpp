#include "ui/finder_text.h"

#include <algorithm>

#include "core/checksum.h"
#include "core/hex_byte.h"
#include "core/gs_name.h"
#include "ui/gs_text.h"

namespace korvane {
namespace {

constexpr int kDevice = 0x10;
constexpr int kModel = 0x42;

std::string HexBytes(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    for (const std::uint8_t b : bytes) text += (text.empty() ? "" : " ") + FormatHexByte(b);
    return text;
}

std::string ScopeText(const GsParam& row, const GsFindQuery& query) {
    if (GsIsPartRow(row)) return query.Part ? "パート " + std::to_string(query.Part) : "パート";
    if (GsIsDrumRow(row)) return row.Scope == GsScope::DrumMap2 ? "ドラム・マップ 2" : "ドラム・マップ 1";
    return "システム";
}

// The value's text as F1 gives it, for the message of these bytes.
std::string ValueText(int address, const std::vector<std::uint8_t>& bytes) {
    std::vector<std::uint8_t> body = {static_cast<std::uint8_t>(address >> 16),
                                      static_cast<std::uint8_t>(address >> 8 & 0x7F),
                                      static_cast<std::uint8_t>(address & 0x7F)};
    body.insert(body.end(), bytes.begin(), bytes.end());
    return GsValueText(NameGsMessage(kDevice, kModel, body), body);
}

// The parameter whose first byte is at the fields' address, or nullptr.
const GsParam* ParamAt(const std::array<std::string, 7>& fields, int& address) {
    std::vector<std::uint8_t> body;
    for (int i = 0; i < 3; ++i) {
        const ByteField b = ReadByteField(fields[static_cast<std::size_t>(i)], true);
        if (b.Fault != ByteFault::None) return nullptr;
        body.push_back(static_cast<std::uint8_t>(b.Value));
    }
    address = body[0] << 16 | body[1] << 8 | body[2];
    body.push_back(0);
    const GsNaming n = NameGsMessage(kDevice, kModel, body);
    return n.Param && n.Offset == 0 && n.Param->Model == kModel ? n.Param : nullptr;
}

std::vector<std::uint8_t> DataBytes(const std::array<std::string, 7>& fields) {
    std::vector<std::uint8_t> data;
    for (std::size_t i = 3; i < fields.size(); ++i) {
        const ByteField b = ReadByteField(fields[i], true);
        if (b.Fault != ByteFault::None) break;
        data.push_back(static_cast<std::uint8_t>(b.Value));
    }
    return data;
}

}  // namespace

std::string FinderAddressText(const GsFound& found, const GsFindQuery& query) {
    const GsParam& row = *found.Param;
    const int a = found.Address;
    std::string high = FormatHexByte(a >> 16);
    std::string middle = FormatHexByte(a >> 8 & 0x7F);
    std::string low = FormatHexByte(a & 0x7F);
    if (GsIsPartRow(row) && query.Part == 0) middle[1] = 'x';
    if (GsIsDrumRow(row) && query.Note < 0) low = "rr";
    return high + " " + middle + " " + low;
}

std::string FinderRowText(const GsFound& found, const GsFindQuery& query) {
    const GsParam& row = *found.Param;
    return std::string(row.NameJa) + "  " + row.NameEn + "  " + FinderAddressText(found, query) + "  " +
           ScopeText(row, query);
}

std::array<std::string, 7> FinderFields(const GsFound& found) {
    std::array<std::string, 7> fields;
    const int a = found.Address;
    fields[0] = FormatHexByte(a >> 16);
    fields[1] = FormatHexByte(a >> 8 & 0x7F);
    fields[2] = FormatHexByte(a & 0x7F);
    const std::vector<std::uint8_t> data = GsValueBytes(*found.Param, found.Param->Default);
    for (std::size_t i = 0; i < data.size() && i < 4; ++i) fields[3 + i] = FormatHexByte(data[i]);
    return fields;
}

std::vector<ValueItem> ValueItems(const std::array<std::string, 7>& fields) {
    int address = 0;
    const GsParam* row = ParamAt(fields, address);
    if (!row) return {{"このアドレスのパラメーターはマップにありません", {}, false, false}};
    const std::vector<int> values = GsValueChoices(*row);
    if (values.empty()) return {{std::string(row->NameJa) + " の値は選べません", {}, false, false}};
    const bool named = (row->Kind == GsKind::Enum || row->Kind == GsKind::PairEnum) && row->EntryCount > 0;
    const std::vector<std::uint8_t> current = DataBytes(fields);
    std::vector<ValueItem> items;
    for (const int v : values) {
        ValueItem item;
        item.Bytes = GsValueBytes(*row, v);
        const std::string bytes = HexBytes(item.Bytes);
        const std::string meaning = ValueText(address, item.Bytes);
        item.Caption = named ? bytes + " " + meaning : bytes + " = " + meaning;
        if (!named && v == row->Default) item.Caption += " (default)";
        item.Checked = current.size() >= item.Bytes.size() &&
                       std::equal(item.Bytes.begin(), item.Bytes.end(), current.begin());
        items.push_back(std::move(item));
    }
    return items;
}

}  // namespace korvane
