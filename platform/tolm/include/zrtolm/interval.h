#pragma once
// A parameter interval; the empty interval is (1.0, -1.0).

struct ZrgInterval {
    double start = 1.0;
    double end = -1.0;

    ZrgInterval() = default;
    ZrgInterval(double s, double e) : start(s), end(e) {}
    bool IsEmpty() const { return !(end >= start); }
    double Length() const { return end - start; }
};
