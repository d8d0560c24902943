#pragma once

#include <optional>

#include "career/results/HomeRunVs.h"
#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "ui/shell/rows/AllStarUIScreen1VsPlayerItem.h"

namespace Pellagon {

// One derby pairing: player A on the left, player B on the right, and the VS mark between them.
class AllStarUIScreen1VsLineItem : public Platform::Component {
public:
    static constexpr float VsScale = 0.45f;

    Platform::GameObject* allStarUIScreen1VsLineItem = nullptr;
    AllStarUIScreen1VsPlayerItem* allStarUIScreen1VsPlayerItemLeft = nullptr;
    AllStarUIScreen1VsPlayerItem* allStarUIScreen1VsPlayerItemRight = nullptr;
    Platform::UI::Image* vsImage = nullptr;
    std::optional<HomeRunVs> Data;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(const HomeRunVs& pairing);
    void SetNoScore();
    Platform::Sequence ChangeToShowScore();

private:
    Platform::Sequence showSeq_;
};

}  // namespace Pellagon
