#pragma once

namespace Pellagon::Platform {

// A 3D value of the scene: local positions and scales of transforms.
struct Vector3 {
    float x = 0, y = 0, z = 0;

    static constexpr Vector3 One() { return {1, 1, 1}; }

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
    bool operator==(const Vector3&) const = default;
};

}  // namespace Pellagon::Platform
