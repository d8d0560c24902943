#pragma once

#include "platform/Scene.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIPolygon.h"

#include <string>
#include <vector>

namespace Pellagon {

// The radar of an ability profile: a filled polygon with one corner per axis and a marker on each
// corner. Value arrays hold one entry per axis and a last one equal to the first, closing the ring.
class PropertyGraph : public Platform::Component {
public:
    Platform::UI::UIPolygon* polygon = nullptr;
    std::vector<Platform::UI::Text*> PropertyNameTexts;
    std::vector<Platform::UI::RectTransform*> dots;
    int sideCount = 5;
    float propertyMin = 0.05f;
    Platform::Tweener moveTween;

    static void DeclareFields(Platform::FieldList& fields);

    void SetPropertyNames(const std::vector<std::string>& names);
    // Grows the polygon from the centre to the values in half a second.
    void PlayAni(const std::vector<float>& values, bool useScale);
    void DrawPolygon(const std::vector<float>& values, bool useScale);
    void ClearAni();

    // sideCount + 1 values: the values as they are, or with the first appended; any other count
    // warns and gives zeros.
    std::vector<float> CheckPropertyCount(const std::vector<float>& values) const;
    std::vector<float> ScaleSropertys(std::vector<float> values) const;
    void SetDotPos(const std::vector<float>& values, int sides, float radius, float angle);

    void OnDisable() override;

private:
    std::vector<float> Fitted(const std::vector<float>& values, bool useScale) const;
    void Redraw(const std::vector<float>& values);
    Platform::Tweener DOMove(std::vector<float> values, float duration);
};

}  // namespace Pellagon
