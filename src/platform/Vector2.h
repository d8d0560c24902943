#pragma once

namespace Pellagon::Platform {

// A 2D value of the UI: anchored positions, sizes, normalised scroll positions.
struct Vector2 {
    float x = 0, y = 0;

    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
    // Component by component.
    friend Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    bool operator==(const Vector2&) const = default;
    // Axis 0 is x, 1 is y.
    float operator[](int axis) const { return axis == 0 ? x : y; }
    float& operator[](int axis) { return axis == 0 ? x : y; }
};

}  // namespace Pellagon::Platform
