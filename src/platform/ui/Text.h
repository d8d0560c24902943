#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/TextLayout.h"

namespace Pellagon::Platform::UI {

// A label: its text set in the UI's fonts at a size in units, aligned in the node's rectangle,
// wrapped at its width, optionally outlined and with rich tags. Its preferred size is the size it
// is drawn at. A template's "key" makes the label show a localised text (see UITemplates).
class Text : public Graphic, public ILayoutElement {
public:
    static void DeclareFields(FieldList& fields);

    int fontSize = 28;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;
    bool richText = true;
    float lineSpacing = 1;
    Color outlineColor{0, 0, 0, 1};
    float outlineWidth = 0;
    std::string key;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text);
    // The text as drawn, without rich tags.
    std::string PlainText() const { return richText ? TextLayout::StripTags(text_) : text_; }
    float PreferredWidth() const;
    float PreferredHeight() const;
    // How far the text as set runs past its rectangle, in units (0 on an axis where it fits): a
    // wrapping text can still run past the bottom, or past the side with a word wider than it.
    Vec2 Overflow() const;

    void Draw(DrawContext& context) override;
    void AddVisualState(FrameSignature& signature) const override;
    LayoutSizes LayoutSizesFor(int axis) const override;

private:
    TextSettings Settings(float pixelsPerUnit, float widthInUnits) const;
    static float PixelsPerUnit();

    std::string text_;
    // The text as last set, in target pixels.
    TextSettings drawnSettings_;
    Vec2 drawnSize_;
    TintedBitmap drawn_;
};

}  // namespace Pellagon::Platform::UI
