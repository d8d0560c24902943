#pragma once

#include "platform/ui/Graphic.h"

namespace Pellagon::Platform {

// Runs an effect over the graphic of its object (a highlight, a shine sweep) through its passes
// on scaled frame time: stop, rewind to the start, play. Drawn after the graphic, at Progress(),
// by the effects that derive from it; the player alone draws nothing and takes no input.
class EffectPlayer : public UI::Graphic {
public:
    static void DeclareFields(FieldList& fields);

    EffectPlayer() { raycastTarget = false; }

    float duration = 1;    // seconds of one pass
    float interval = 0;    // rest between passes, at the end of the pass
    bool loop = true;

    void Play() { playing_ = true; }
    void Stop() { playing_ = false; }
    void Rewind() { time_ = 0; }
    bool IsPlaying() const { return playing_; }

    // Share of the pass, 0 to 1; 1 while resting.
    float Progress() const;

    void Update() override;
    void Draw(UI::DrawContext&) override {}

private:
    double time_ = 0;  // into the pass and its rest
    bool playing_ = false;
};

}  // namespace Pellagon::Platform
