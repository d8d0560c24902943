/*
 * Simulates and draws short-lived dots. Play seeds the generator and appends dots with a random
 * direction, speed and colour; Update moves, fades and removes them; Draw paints the rest from one
 * shared white circle. Positions are offsets from the rectangle's centre, so the dots follow the
 * rectangle when it moves.
 */
#include "platform/effects/ParticleBurst.h"

#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/ui/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Pellagon::Platform {

void ParticleBurst::DeclareFields(FieldList& fields) {
    Graphic::DeclareFields(fields);
    fields.Add("count", &ParticleBurst::count)
        .Add("lifetime", &ParticleBurst::lifetime)
        .Add("speed", &ParticleBurst::speed)
        .Add("gravity", &ParticleBurst::gravity)
        .Add("spread", &ParticleBurst::spread)
        .Add("dotSize", &ParticleBurst::dotSize);
}

void ParticleBurst::Play() {
    // A seed drawn at each play, not when the burst is made: a screen is made once per process,
    // so a draw then would shift every later seed of a second career in the process.
    random_.seed(seed ? *seed : Random::NewSeed());
    std::uniform_real_distribution<float> angle(-spread, spread);
    std::uniform_real_distribution<float> force(0.5f, 1.0f);
    // Each dot draws angle, force and then colour from the generator; changing that order changes
    // the burst a fixed seed gives.
    for (int i = 0; i < count; ++i) {
        // 90 degrees is straight up, so a spread of 50 launches between 40 and 140 degrees.
        float radians = (90 + angle(random_)) * std::numbers::pi_v<float> / 180;
        float launch = speed * force(random_);
        Color color = colors.empty() ? Color::White() : colors[random_() % colors.size()];
        dots_.push_back({{}, {std::cos(radians) * launch, std::sin(radians) * launch}, color, 0});
        baseAlpha_.push_back(color.a);
    }
}

void ParticleBurst::Update() {
    if (dots_.empty())
        return;
    float dt = Engine::Current().DeltaTime();
    for (std::size_t i = 0; i < dots_.size(); ++i) {
        Dot& dot = dots_[i];
        dot.age += dt;
        dot.velocity.y -= gravity * dt;
        dot.position = dot.position + dot.velocity * dt;
        // With a lifetime of 1.5, full alpha lasts until age 1.0; at 1.2 the share left is 0.2 and
        // the factor 0.6.
        float left = lifetime > 0 ? (lifetime - dot.age) / lifetime : 0;
        dot.color.a = baseAlpha_[i] * std::clamp(left * 3, 0.0f, 1.0f);
    }
    // Goes from the back, so an erase does not shift the indices still to be visited.
    for (std::size_t i = dots_.size(); i-- > 0;)
        if (dots_[i].age >= lifetime) {
            dots_.erase(dots_.begin() + static_cast<std::ptrdiff_t>(i));
            baseAlpha_.erase(baseAlpha_.begin() + static_cast<std::ptrdiff_t>(i));
        }
}

void ParticleBurst::Draw(UI::DrawContext& context) {
    if (dots_.empty())
        return;
    Vector2 centre = Rect().LocalRect().Center();
    UI::Rect first{centre.x - dotSize / 2, centre.y - dotSize / 2, dotSize, dotSize};
    UI::PixelRect size = DrawnSize(context, Rect().LocalToWorld(), first);
    // The circle is rendered again only when its size in pixels changes.
    if (dot_.Source().Width() != size.width || dot_.Source().Height() != size.height)
        dot_ = UI::TintedBitmap(UI::Shapes::White("circle", size.width, size.height));
    for (const Dot& dot : dots_) {
        UI::Rect at{first.x + dot.position.x, first.y + dot.position.y, dotSize, dotSize};
        if (InClip(context, at))
            DrawBitmap(context, dot_, at, dot.color * color);
    }
}

}  // namespace Pellagon::Platform
