#pragma once
// ZrStripe: a kernel stripe (coordinate offsets, then (u, v) float pairs, two more arrays, a byte 3
// and an int -1), with StripePoint, one of its points read out; ZrArrayOfStripes: counted stripes,
// shared by copies; ZrRgbColor: red, green, blue on the scale 0 to 1.
#include <cstdint>
#include <cstring>

#include "zrkernel/export.h"
#include "zrkernel/matrix.h"
#include "zrkernel/memory_manageable_object.h"
#include "zrkernel/point_pool.h"
#include "zrtolm/arrays.h"
#include "zrtolm/bounding_box.h"

// One point of a stripe: its (u, v) and its coordinates.
struct StripePoint {
    float u, v;
    float x, y, z;
};

class ZRKERNEL_API ZrStripe : public ZrMemoryManageableObject {
public:
    ZrTArray<int> offsets;
    ZrTArray<float> uvs;
    ZrTArray<int> third;
    ZrTArray<int> fourth;
    std::uint8_t byte = 3;
    int value = -1;

    // The box of the stripe's points in pool (under matrix when given) into box. 0; -1 (box
    // holding the valid points) without pool, for an offset that addresses no point of pool, or
    // a coordinate that is not finite.
    int ComputeBoundingBox(ZrgBoundingBox& box, const ZrPoolOfPoints* pool, const ZrMatrix* matrix) const;

    // Point i: its parameter pair (copied bitwise) and its coordinates in pool at its coordinate
    // offset; true. A point index outside the stripe, a null pool or an offset that addresses no
    // point of pool throws ZrStrongAssertFailed.
    bool GetPointAt(int i, StripePoint& out, const ZrPoolOfPoints* pool) const
    {
        const int offset = offsets[i];
        ZrCheckIndex(2 * static_cast<long long>(i) + 1, uvs.GetSize());
        if (!pool) ThrowStrongAssertFailed();
        const unsigned coordinates = pool->GetCoordinateCount();
        ZrCheckIndex(offset, coordinates >= 2 ? coordinates - 2 : 0);
        std::memcpy(&out.u, uvs.GetData() + 2 * i, 2 * sizeof(float));
        const float* p = pool->GetCoordinates() + offset;
        out.x = p[0], out.y = p[1], out.z = p[2];
        return true;
    }
};

class ZRKERNEL_API ZrArrayOfStripes : public ZrMemoryManageableObject {
public:
    ZrArrayOfStripes() = default;
    ZrArrayOfStripes(const ZrArrayOfStripes& other) : ZrMemoryManageableObject(), stripes(other.stripes) {}
    // The stripe array only (one reference more on each stripe); the base part is not assigned.
    ZrArrayOfStripes& operator=(const ZrArrayOfStripes& other)
    {
        if (&other != this) stripes = other.stripes;
        return *this;
    }
    ZrSArray<ZrPtr<ZrStripe>> stripes;
};

class ZRKERNEL_API ZrRgbColor : public ZrMemoryManageableObject {
public:
    ZrRgbColor() = default;
    ZrRgbColor(float r, float g, float b) : red(r), green(g), blue(b) {}
    ZrRgbColor(const ZrRgbColor& other) : ZrMemoryManageableObject(other), red(other.red), green(other.green), blue(other.blue) {}
    ZrRgbColor& operator=(const ZrRgbColor& other)
    {
        ZrMemoryManageableObject::operator=(other);
        red = other.red, green = other.green, blue = other.blue;
        return *this;
    }
    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;
};
