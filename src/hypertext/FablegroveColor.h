#pragma once
// The sibling product's seven note colours, each named by the keyword that gives a note its
// colour, in the order a note's keywords are tested.

#include "toolbox/framework/MacTypes.h"

#include <array>

struct FablegroveColor {
    const char* name;
    RGBColor rgb;
};

inline constexpr std::array<FablegroveColor, 7> kFablegroveColors{{
    {"red", {0xDD6B, 0x08C2, 0x06A2}},
    {"blue", {0x0000, 0x0000, 0xD400}},
    {"green", {0x0000, 0x8000, 0x11B0}},
    {"cyan", {0x0241, 0xAB54, 0xEAFF}},
    {"magenta", {0xF2D7, 0x0856, 0x84EC}},
    {"yellow", {0xFC00, 0xF37D, 0x052F}},
    {"black", {0, 0, 0}},
}};
