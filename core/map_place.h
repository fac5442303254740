// Where an address of a map's family lies, for the naming: the row whose
// bytes hold it and where it applies, by each family's layout (GS blocks,
// port B and drum maps; XG parts and drum setups; the MT-32 parts).
#pragma once

#include "core/gs_map.h"
#include "core/gs_name.h"

namespace korvane {

struct Spot {
    const GsParam* Row = nullptr;
    const GsParam* Block = nullptr;  // the GS port-B block row
    GsPlace Place;
    int Offset = 0;  // bytes into Row
};

// The parameter at one linear address (GsLinear) of a maker's model and
// where it applies; Row is nullptr where no row holds it.
Spot Resolve(int maker, int model, int linear);

}  // namespace korvane
