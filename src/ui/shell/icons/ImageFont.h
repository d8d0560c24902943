#pragma once

#include "platform/Color.h"
#include "platform/FieldList.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <string>
#include <vector>

namespace Pellagon {

// A short text (usually a number) drawn as a row of glyph sprites from an atlas of a decorative
// font. Glyph objects are kept and reused: a shorter text only deactivates the surplus.
class ImageFont : public Platform::Component {
public:
    static void DeclareFields(Platform::FieldList& fields);

    std::string savedString;
    std::string spriteAtlasName;  // below the fixed glyph atlas folder
    std::string perfix;           // glyph-name prefix
    float spaceWidth = 10;        // width of a blank or a missing glyph
    float charDistanceX = 2;
    bool raycastTarget = false;
    // Kept for templates; the toolkit clips every graphic under a mask.
    bool maskable = true;
    Platform::Color color = Platform::Color::White();

    const std::string& text() const { return savedString; }
    void SetText(std::string value);
    void RefreshStringImage(bool ignoreSame = true);
    Platform::UI::RectTransform& NowRectTrans();

    void OnEnable() override { RefreshStringImage(true); }

    const std::vector<Platform::UI::Image*>& CharImages() const { return charImageList; }

private:
    Platform::UI::Image& GlyphAt(std::size_t index);
    // The glyph's width after it takes its sprite, or a blank.
    void Draw(Platform::UI::Image& glyph, char character, const std::string& atlas);

    Platform::UI::RectTransform* _NowRectTrans = nullptr;
    std::string oldStr;
    std::vector<Platform::UI::Image*> charImageList;
    std::vector<Platform::UI::RectTransform*> charRectTransList;
};

}  // namespace Pellagon
