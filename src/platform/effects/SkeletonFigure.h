#pragma once

#include "platform/effects/FigureTemplate.h"
#include "platform/effects/FigureTrack.h"
#include "platform/ui/Graphic.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Pellagon::Platform {

// The stand-in of a 2D skeletal figure: named animations from its template play on track 0,
// looped or once, at the figure's speed on scaled frame time, with start and completion events.
// It has no skeleton: it is drawn in its rectangle as a figure (a head over a body, in its
// colour) that bobs with the animation's phase, over the animation's name; it takes no input.
class SkeletonFigure : public UI::Graphic {
public:
    static void DeclareFields(FieldList& fields);

    SkeletonFigure() { raycastTarget = false; }
    explicit SkeletonFigure(FigureTemplate figureTemplate) : SkeletonFigure() {
        template_ = std::move(figureTemplate);
    }

    // The template read at Awake when set (see FigureTemplates).
    std::string figure;

    const FigureTemplate& Template() const { return template_; }
    void SetTemplate(FigureTemplate figureTemplate) { template_ = std::move(figureTemplate); }

    // Replaces what plays on the track with the animation from its start. One the template lacks
    // is logged with the figure's name and completes on the next update, so callers go on.
    std::shared_ptr<FigureTrack> SetAnimation(int track, std::string_view animation, bool loop);
    // Looped as the template says.
    std::shared_ptr<FigureTrack> SetAnimation(int track, std::string_view animation);
    std::shared_ptr<FigureTrack> Current(int track = 0) const;
    void ClearTrack(int track);
    void SetToSetupPose();

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }

    // Raised for every animation, after the entry's own actions.
    std::function<void(const FigureTrack&)> onStart;
    std::function<void(const FigureTrack&)> onComplete;

    // What the renderer draws.
    struct Pose {
        std::string animation;  // empty in the setup pose
        double phase = 0;       // of the bob, 0 to 1
        bool setupPose = true;
    };
    Pose CurrentPose() const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void Draw(UI::DrawContext& context) override;

private:
    bool TrackZero(int track) const;
    // Advances the entry by figure seconds, raising its events until one replaces it.
    void Advance(const std::shared_ptr<FigureTrack>& entry, double seconds);
    // Raises a start or completion; false when an action replaced the entry.
    bool Raise(const std::shared_ptr<FigureTrack>& entry, bool start);

    // The figure's picture and its label, made again when their drawn size or text changes.
    UI::TintedBitmap body_;
    UI::TintedBitmap label_;
    std::string labelText_;
    int labelPixels_ = 0;
    FigureTemplate template_;
    std::shared_ptr<FigureTrack> track_;
    bool setupPose_ = true;
    float speed_ = 1;
};

}  // namespace Pellagon::Platform
