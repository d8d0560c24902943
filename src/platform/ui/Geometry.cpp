/*
 * Finds the box around a mapped rectangle and reads vectors and colours from JSON for the field
 * lists. Each Read returns an empty string on success, otherwise a short text naming the form it
 * expects.
 */
#include "platform/ui/Geometry.h"

#include <nlohmann/json.hpp>

namespace Pellagon::Platform::UI {

// Under a rotation any corner can become the outermost, so all four are mapped. A 2 by 1 rectangle
// at the origin, turned 90 degrees, gives x -1, y 0, width 1, height 2.
Rect Affine2::Bounds(const Rect& r) const {
    Vec2 corners[4] = {Apply(r.Min()), Apply({r.XMax(), r.y}), Apply({r.x, r.YMax()}), Apply({r.XMax(), r.YMax()})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Vec2& c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace Pellagon::Platform::UI

namespace Pellagon::Platform {

std::string FieldCodec<UI::Vec2>::Read(const nlohmann::json& json, UI::Vec2& value, std::vector<PendingReference>&,
                                       const std::string&) {
    // Checked before anything is written, so a bad array leaves value as it was.
    if (!json.is_array() || json.size() != 2 || !json[0].is_number() || !json[1].is_number())
        return "expects [x, y]";
    value = {json[0].get<float>(), json[1].get<float>()};
    return {};
}

std::string FieldCodec<UI::Vec3>::Read(const nlohmann::json& json, UI::Vec3& value, std::vector<PendingReference>&,
                                       const std::string&) {
    if (!json.is_array() || json.size() != 3 || !json[0].is_number() || !json[1].is_number() ||
        !json[2].is_number())
        return "expects [x, y, z]";
    value = {json[0].get<float>(), json[1].get<float>(), json[2].get<float>()};
    return {};
}

std::string FieldCodec<UI::Color>::Read(const nlohmann::json& json, UI::Color& value, std::vector<PendingReference>&,
                                        const std::string&) {
    // The type test comes first because get<std::string> throws on other JSON types.
    if (!json.is_string() || !UI::Color::Parse(json.get<std::string>(), value))
        return "expects a colour \"#rrggbb\" or \"#rrggbbaa\"";
    return {};
}

}  // namespace Pellagon::Platform
