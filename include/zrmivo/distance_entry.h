#pragma once
// sDISTANCE: one candidate or result distance between two faces.
#include <cfloat>
#include <cstdint>

struct sDISTANCE {
    // Flag bits.
    static constexpr std::uint8_t kKept = 0x01;
    static constexpr std::uint8_t kToCompute = 0x02;
    static constexpr std::uint8_t kExact = 0x04;

    double lowerBound = DBL_MAX;
    double distance = DBL_MAX;  // the largest double while not computed
    int face1 = -1;
    int face2 = -1;
    std::uint8_t flags = 0;
    int triangle1 = -1;  // -1 when none
    int triangle2 = -1;
    double point1[3] = {0.0, 0.0, 0.0};
    double point2[3] = {0.0, 0.0, 0.0};
};
