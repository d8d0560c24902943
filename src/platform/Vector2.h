#pragma once

namespace Pellagon::Platform {

// A 2D value of the UI: anchored positions, sizes, normalised scroll positions.
struct Vector2 {
    float x = 0, y = 0;

    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
    bool operator==(const Vector2&) const = default;
};

}  // namespace Pellagon::Platform
