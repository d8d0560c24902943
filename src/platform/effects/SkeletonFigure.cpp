/*
 * Plays named animations as timed entries and draws a simple picture in place of a skeleton.
 * SetAnimation puts a new entry on the track, Update advances it by scaled time, and Raise calls
 * the entry's own action and then the figure's. Those actions may replace or clear the track, so
 * the code checks after each event whether the entry is still current. Draw reads only the pose
 * and caches its two bitmaps.
 */
#include "platform/effects/SkeletonFigure.h"

#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/effects/EffectTexts.h"
#include "platform/effects/FigureTemplates.h"
#include "platform/ui/Shapes.h"
#include "platform/ui/TextLayout.h"

#include <fmt/format.h>

#include <cmath>

namespace Pellagon::Platform {
namespace {

// Absorbs rounding in summed frame times, so a pass that ends a hair short of its length still
// counts as complete.
constexpr double kEpsilon = 1e-6;
// Shares of the rectangle's height: the label's strip at the bottom, and how far the figure bobs.
constexpr float kLabelShare = 0.2f;
constexpr float kBobShare = 0.05f;

// A head (a circle a third of the height) over a rounded body, in white.
UI::Bitmap FigurePicture(int width, int height) {
    // For 60 by 90 pixels the head is 30 across, and the body is 45 wide and 58 high below a gap
    // of 2.
    UI::Bitmap picture(std::max(1, width), std::max(1, height));
    int head = std::max(1, std::min(width, height / 3));
    UI::Bitmap circle = UI::Shapes::White("circle", head, head);
    picture.Paste(circle, (picture.Width() - head) / 2, 0);
    int bodyWidth = std::max(1, std::min(width, head * 3 / 2)), bodyHeight = std::max(1, picture.Height() - head - 2);
    UI::Bitmap body = UI::Shapes::White("rounded", bodyWidth, bodyHeight, float(bodyWidth) / 3);
    picture.Paste(body, (picture.Width() - bodyWidth) / 2, head + 2);
    return picture;
}

}  // namespace

void SkeletonFigure::DeclareFields(FieldList& fields) {
    Graphic::DeclareFields(fields);
    fields.Add("figure", &SkeletonFigure::figure);
}

// Without a figure name, a template given by the constructor or SetTemplate stays. The template is
// copied, so clearing the cache later does not affect this figure.
void SkeletonFigure::Awake() {
    if (!figure.empty())
        template_ = FigureTemplates::Get(figure);
}

void SkeletonFigure::Draw(UI::DrawContext& context) {
    UI::Rect local = Rect().LocalRect();
    if (local.Empty() || !InClip(context, local))
        return;
    Pose pose = CurrentPose();
    float labelHeight = local.height * kLabelShare, bob = local.height * kBobShare;
    // The cosine starts and ends each pass at rest, so loops join smoothly: phase 0 gives no lift,
    // 0.5 the full bob, 1 none again.
    float lift = pose.setupPose ? 0 : bob * float(0.5 - 0.5 * std::cos(2 * 3.14159265358979 * pose.phase));
    // The bob's height is taken off the picture, so it stays inside the rectangle at full lift: of
    // a height of 100, the label takes 20, the picture 75 and the bob 5.
    UI::Rect figureArea{local.x, local.y + labelHeight + lift, local.width, local.height - labelHeight - bob};
    UI::PixelRect size = DrawnSize(context, Rect().LocalToWorld(), figureArea);
    if (body_.Source().Width() != size.width || body_.Source().Height() != size.height)
        body_ = UI::TintedBitmap(FigurePicture(size.width, size.height));
    DrawBitmap(context, body_, figureArea, color);

    UI::Rect labelArea{local.x, local.y, local.width, labelHeight};
    int pixels = DrawnSize(context, Rect().LocalToWorld(), labelArea).height;
    // Text layout is redone only when the name or the strip's pixel height changes, not on each
    // frame.
    if (pose.animation != labelText_ || pixels != labelPixels_) {
        UI::TextSettings settings{pose.animation, false, std::max(1, pixels * 3 / 4)};
        settings.alignment = UI::TextAnchor::MiddleCenter;
        label_ = UI::TintedBitmap(UI::TextLayout::Render(settings).bitmap);
        labelText_ = pose.animation;
        labelPixels_ = pixels;
    }
    if (label_.Source().Empty() || pixels <= 0)
        return;
    // The label at its own pixel size, centred in its strip.
    float unitsPerPixel = labelHeight / float(pixels);
    float w = float(label_.Source().Width()) * unitsPerPixel, h = float(label_.Source().Height()) * unitsPerPixel;
    DrawBitmap(context, label_, {local.x + (local.width - w) / 2, local.y + (labelHeight - h) / 2, w, h}, color);
}

bool SkeletonFigure::TrackZero(int track) const {
    if (track == 0)
        return true;
    EngineLog::Error(fmt::format(fmt::runtime(EffectTexts::OnlyTrackZero), Object().Name(), track));
    return false;
}

std::shared_ptr<FigureTrack> SkeletonFigure::SetAnimation(int track, std::string_view animation, bool loop) {
    if (!TrackZero(track))
        return nullptr;
    const FigureAnimation* found = template_.Find(animation);
    if (found == nullptr) {
        EngineLog::Warning(
            fmt::format(fmt::runtime(EffectTexts::MissingAnimation), Object().Name(), template_.name, animation));
        // A length of 0 without looping makes the entry complete on its first advance, so code
        // waiting for onComplete is not left hanging.
        track_ = std::make_shared<FigureTrack>(std::string(animation), 0, false);
    } else {
        track_ = std::make_shared<FigureTrack>(found->name, found->length, loop);
    }
    setupPose_ = false;
    return track_;
}

std::shared_ptr<FigureTrack> SkeletonFigure::SetAnimation(int track, std::string_view animation) {
    const FigureAnimation* found = template_.Find(animation);
    // An unknown name passes false here; the other overload logs it.
    return SetAnimation(track, animation, found != nullptr && found->loop);
}

std::shared_ptr<FigureTrack> SkeletonFigure::Current(int track) const { return track == 0 ? track_ : nullptr; }

void SkeletonFigure::ClearTrack(int track) {
    if (TrackZero(track))
        track_.reset();
}

// Changes only what is drawn: an entry on the track still advances and raises its events. The next
// SetAnimation shows its animation again.
void SkeletonFigure::SetToSetupPose() { setupPose_ = true; }

SkeletonFigure::Pose SkeletonFigure::CurrentPose() const {
    if (!track_ || setupPose_)
        return {};
    return {track_->Animation(), track_->Phase(), false};
}

void SkeletonFigure::Start() {
    // An animation set before Start takes precedence over the template's own.
    if (!track_ && !template_.startingAnimation.empty())
        SetAnimation(0, template_.startingAnimation);
}

void SkeletonFigure::Update() {
    // The local copy keeps the entry alive while its actions run, even if one of them replaces or
    // clears the track.
    if (auto entry = track_)
        Advance(entry, Engine::Current().DeltaTime() * double(speed_));
}

bool SkeletonFigure::Raise(const std::shared_ptr<FigureTrack>& entry, bool start) {
    auto& own = start ? entry->onStart : entry->onComplete;
    if (own)
        own();
    // The figure's action runs even when the entry's own has just replaced the track; only the
    // return value reports the change.
    auto& shared = start ? onStart : onComplete;
    if (shared)
        shared(*entry);
    return track_ == entry;
}

void SkeletonFigure::Advance(const std::shared_ptr<FigureTrack>& entry, double seconds) {
    // The start is raised on the first advance, not in SetAnimation, so the caller has time to
    // hang actions on the returned entry.
    if (!entry->started_) {
        entry->started_ = true;
        if (!Raise(entry, true))
            return;
    }
    double before = entry->time_;
    entry->time_ += seconds;
    const double length = entry->length_;
    // A single play completes once. A loop of no length completes once per update. Other loops
    // count the pass ends crossed: with length 1, going from 0.9 to 2.1 gives 2.
    long passes = 0;
    if (!entry->loop_)
        passes = !entry->completed_ && entry->time_ >= length - kEpsilon ? 1 : 0;
    else if (length <= kEpsilon)
        passes = 1;
    else
        passes = std::lround(std::floor((entry->time_ + kEpsilon) / length) - std::floor((before + kEpsilon) / length));
    for (long i = 0; i < passes; ++i) {
        entry->completed_ = true;
        if (!Raise(entry, false))
            return;
    }
}

}  // namespace Pellagon::Platform
