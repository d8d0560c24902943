/*
 * Draws a radar polygon and its corner markers, at once or growing over half a second. DrawPolygon
 * and PlayAni both pass their values through Fitted, which closes the ring and scales it if asked;
 * Redraw then uses one array for polygon and markers, so they stay together. A running tween
 * redraws at each step, so a caller whose DrawPolygon values must stay calls ClearAni first.
 */
#include "ui/screens/career/widgets/PropertyGraph.h"

#include "foundation/core/BaseDebug.h"
#include "platform/tween/TweenEngine.h"
#include "ui/screens/career/CareerScreenTexts.h"

#include <algorithm>
#include <fmt/format.h>

namespace Pellagon {
namespace {

constexpr float GraphAngle = 270;  // axis 0 straight up
constexpr float MoveSeconds = 0.5f;

}  // namespace

void PropertyGraph::DeclareFields(Platform::FieldList& fields) {
    fields.Add("polygon", &PropertyGraph::polygon)
        .Add("PropertyNameTexts", &PropertyGraph::PropertyNameTexts)
        .Add("dots", &PropertyGraph::dots)
        .Add("sideCount", &PropertyGraph::sideCount)
        .Add("propertyMin", &PropertyGraph::propertyMin);
}

void PropertyGraph::SetPropertyNames(const std::vector<std::string>& names) {
    for (std::size_t i = 0; i < names.size() && i < PropertyNameTexts.size(); ++i)
        PropertyNameTexts[i]->SetText(names[i]);
}

std::vector<float> PropertyGraph::CheckPropertyCount(const std::vector<float>& values) const {
    const auto sides = static_cast<std::size_t>(std::max(sideCount, 0));
    // With 5 sides, 6 values are taken as already closed, without comparing the last with the
    // first; 5 get the first appended, and 4 give six zeros.
    if (values.size() == sides + 1)
        return values;
    if (values.size() == sides && sides > 0) {
        std::vector<float> closed = values;
        closed.push_back(values.front());
        return closed;
    }
    BaseDebug::LogWarning(fmt::format(CareerScreenTexts::GraphValueCount, values.size(), sideCount));
    return std::vector<float>(sides + 1, 0.0f);
}

std::vector<float> PropertyGraph::ScaleSropertys(std::vector<float> values) const {
    // Maps 0..1 onto propertyMin..1, so that a zero still keeps its corner off the centre: with a
    // minimum of 0.05, 0 gives 0.05, 0.5 gives 0.525, and 2 is clamped and gives 1.
    for (float& v : values)
        v = propertyMin + (1 - propertyMin) * std::clamp(v, 0.0f, 1.0f);
    return values;
}

std::vector<float> PropertyGraph::Fitted(const std::vector<float>& values, bool useScale) const {
    std::vector<float> fitted = CheckPropertyCount(values);
    return useScale ? ScaleSropertys(std::move(fitted)) : fitted;
}

void PropertyGraph::SetDotPos(const std::vector<float>& values, int sides, float radius, float angle) {
    // The shorter array ends the loop, so with five markers the closing sixth value places none.
    for (std::size_t i = 0; i < values.size() && i < dots.size(); ++i)
        dots[i]->SetAnchoredPosition(Platform::UI::UIPolygon::CornerDirection(int(i), sides, angle) * (values[i] * radius));
}

void PropertyGraph::Redraw(const std::vector<float>& values) {
    polygon->DrawPolygon(sideCount, values, GraphAngle);
    // The radius is read at each redraw, so the markers follow a polygon whose width has changed.
    SetDotPos(values, sideCount, polygon->Rect().LocalRect().width / 2, GraphAngle);
}

void PropertyGraph::DrawPolygon(const std::vector<float>& values, bool useScale) { Redraw(Fitted(values, useScale)); }

void PropertyGraph::PlayAni(const std::vector<float>& values, bool useScale) {
    std::vector<float> target = Fitted(values, useScale);
    // The old tween must end before the new one starts, or both would redraw the graph in turn.
    ClearAni();
    moveTween = DOMove(std::move(target), MoveSeconds);
}

void PropertyGraph::ClearAni() {
    if (moveTween.IsActive())
        moveTween.Kill();
}

Platform::Tweener PropertyGraph::DOMove(std::vector<float> values, float duration) {
    // Start and progress are shared because the tween's callbacks still need them after this
    // method has returned.
    auto start = std::make_shared<std::vector<float>>(values.size(), 0.0f);
    auto progress = std::make_shared<float>(0.0f);
    Redraw(*start);
    return Platform::TweenEngine::Current()
        .To<float>([progress] { return *progress; },
                   [this, progress, start, target = std::move(values)](float t) {
                       *progress = t;
                       std::vector<float> now(target.size());
                       // Each corner moves linearly from its start: from 0 to a target of 0.8, t =
                       // 0.5 gives 0.4.
                       for (std::size_t i = 0; i < target.size(); ++i)
                           now[i] = (*start)[i] + std::clamp(t, 0.0f, 1.0f) * (target[i] - (*start)[i]);
                       Redraw(now);
                   },
                   1.0f, duration)
        .SetTarget(*this);
}

// A tween stopped here is not resumed on enabling; the graph keeps its partly grown shape until
// the next draw.
void PropertyGraph::OnDisable() { ClearAni(); }

}  // namespace Pellagon
