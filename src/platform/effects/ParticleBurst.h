#pragma once

#include "platform/Color.h"
#include "platform/Vector2.h"
#include "platform/ui/Graphic.h"

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace Pellagon::Platform {

// A burst of coloured dots (confetti) thrown up from its rectangle's centre and falling back, on
// scaled frame time; y points up. Drawn as round dots `dotSize` wide, each in its colour under
// the graphic's colour; it takes no input.
class ParticleBurst : public UI::Graphic {
public:
    static void DeclareFields(FieldList& fields);

    ParticleBurst() { raycastTarget = false; }

    int count = 40;
    float lifetime = 1.5f;  // seconds
    float speed = 500;      // units a second at launch, at most
    float gravity = 900;    // units a second, each second
    float spread = 50;      // degrees either side of straight up
    float dotSize = 8;
    std::vector<Color> colors{{1, 0.3f, 0.3f, 1}, {1, 0.85f, 0.2f, 1}, {0.3f, 0.8f, 0.4f, 1}, {0.3f, 0.6f, 1, 1}};
    std::optional<std::uint32_t> seed;  // fixes the bursts; none: the engine's random source

    struct Dot {
        Vector2 position;
        Vector2 velocity;
        Color color;  // its alpha fades over the last third of its life
        float age = 0;
    };

    // Throws a burst; playing again adds another.
    void Play();
    void Stop() { dots_.clear(); }
    bool IsPlaying() const { return !dots_.empty(); }
    const std::vector<Dot>& Dots() const { return dots_; }

    void Update() override;
    void Draw(UI::DrawContext& context) override;

private:
    UI::TintedBitmap dot_;
    std::vector<Dot> dots_;
    std::vector<float> baseAlpha_;
    std::mt19937 random_;
};

}  // namespace Pellagon::Platform
