#pragma once

namespace Pellagon {

// A range of whole numbers held by one configuration cell ("3|7"), both ends included. A range whose
// minimum exceeds its maximum contains nothing.
class RangeInt {
public:
    RangeInt(int min, int max) : _min(min), _max(max) {}

    int Min() const { return _min; }
    int Max() const { return _max; }
    bool IsInRange(int value) const { return _min <= value && value <= _max; }

    bool operator==(const RangeInt&) const = default;

private:
    int _min;
    int _max;
};

}  // namespace Pellagon
