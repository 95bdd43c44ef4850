#pragma once
// ZrEvalOptions: the option record of face-map construction and physical properties.
#include <cstdint>

struct ZrEvalOptions {
    std::uint8_t field1 = 0;
    std::uint8_t field2 = 0;
    std::uint8_t field3 = 0;
    int field4 = 3;
    int field5 = 16;
    double field6 = 0.0;
    std::uint8_t field7[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    double field8 = 1.0;
    double field9 = 0.0;
    std::uint8_t field10 = 0;
    std::uint8_t field11 = 0;
    int field12 = 0;
    int field13 = 0;
    int field14 = 0;
    std::uint8_t field15 = 0;
    std::uint8_t field16 = 0;
    std::uint8_t field17 = 0;

    bool operator==(const ZrEvalOptions&) const = default;
};
