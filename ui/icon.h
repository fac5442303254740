// The program's icon: black lettering on a transparent ground, 32 x 32.
// '#' is a black pixel. The Windows .ico and the Linux PNG are made from
// these rows by tools/make-icons.py.
#pragma once

#include "gui/types.h"

inline constexpr const char* kKorvaneIconRows[gui::TIcon::Size] = {
    "                                ",
    "                                ",
    "                                ",
    "      ######        ########    ",
    "      ######        ########    ",
    "    ##      ##    ##            ",
    "    ##      ##    ##            ",
    "    ##            ##            ",
    "    ##            ##            ",
    "    ##  ######      ######      ",
    "    ##  ######      ######      ",
    "    ##      ##            ##    ",
    "    ##      ##            ##    ",
    "    ##      ##            ##    ",
    "    ##      ##            ##    ",
    "      ########    ########      ",
    "      ########    ########      ",
    "                                ",
    "                                ",
    "    ########################    ",
    "                                ",
    "       ####  #   #  #   #       ",
    "      #      #   #  ## ##       ",
    "      #      #   #  # # #       ",
    "       ###   #   #  # # #       ",
    "          #  #   #  #   #       ",
    "          #  #   #  #   #       ",
    "      ####    ###   #   #       ",
    "                                ",
    "                                ",
    "                                ",
    "                                ",
};

inline constexpr gui::TIcon kKorvaneIcon{kKorvaneIconRows};
