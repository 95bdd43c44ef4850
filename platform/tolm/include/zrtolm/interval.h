#pragma once
// A parameter interval; the empty interval is (1.0, -1.0).

struct ZrgInterval {
    double start = 1.0;
    double end = -1.0;

    ZrgInterval() = default;
    ZrgInterval(double s, double e) : start(s), end(e) {}
    bool IsEmpty() const { return !(end >= start); }
    double Length() const { return end - start; }

    // Replaces this interval by the hull of it and other (the gap between disjoint intervals is filled);
    // two empty intervals give (1.0, -1.0). Returns 0 when the result is not empty, else -1.
    int Unite(const ZrgInterval& other)
    {
        if (!IsEmpty()) {
            if (!other.IsEmpty()) {
                if (other.start < start) start = other.start;
                if (other.end > end) end = other.end;
            }
        } else if (!other.IsEmpty()) {
            if (&other != this) *this = other;
        } else {
            start = 1.0;
            end = -1.0;
        }
        return IsEmpty() ? -1 : 0;
    }
};
