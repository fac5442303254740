#include "core/gs_write_check.h"

#include "core/data_set.h"
#include "core/gs_map.h"
#include "core/gs_name.h"

namespace korvane {
namespace {

constexpr std::size_t kAddressBytes = 3;

// Every fault of the naming but the device's: any of them and the map
// does not take the write as it stands.
constexpr unsigned kRefused =
    static_cast<unsigned>(GsWarning::Model) | static_cast<unsigned>(GsWarning::NoAddress) |
    static_cast<unsigned>(GsWarning::NoData) | static_cast<unsigned>(GsWarning::Unknown) |
    static_cast<unsigned>(GsWarning::Inside) | static_cast<unsigned>(GsWarning::Short) |
    static_cast<unsigned>(GsWarning::Range) | static_cast<unsigned>(GsWarning::Undefined) |
    static_cast<unsigned>(GsWarning::RunUnknown) | static_cast<unsigned>(GsWarning::Stray);

}  // namespace

bool AcceptsWrite(int model, std::span<const std::uint8_t> body) {
    if (body.size() <= kAddressBytes) return false;
    const int first = GsLinear(body[0] << 16 | body[1] << 8 | body[2]);
    const int last = GsWritten(first + static_cast<int>(body.size() - kAddressBytes) - 1);
    if ((last >> 8) != (body[0] << 8 | body[1])) return false;
    return (NameGsMessage(kGsDevice, model, body).Warnings & kRefused) == 0;
}

}  // namespace korvane
