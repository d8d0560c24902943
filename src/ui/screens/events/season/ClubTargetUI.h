#pragma once

#include <vector>

#include "career/popups/PopProperties.h"
#include "foundation/config/ConfRow.h"
#include "foundation/config/records/ConfClubTarget.h"
#include "platform/Event.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "state/ItemData.h"
#include "ui/screens/ChainPanel.h"
#include "ui/screens/career/widgets/RewardPanel.h"

namespace Pellagon {

// The club's season target: announced with its reward at the league's start, judged at its end.
// Only the success button of a met target grants the reward, once per showing.
class ClubTargetUI : public ChainPanel<ClubTargetUIProperties> {
public:
    Platform::UI::Text* titleText = nullptr;
    Platform::UI::Text* targetText = nullptr;
    RewardPanel* rewardPanel = nullptr;
    Platform::UI::Button* startButton = nullptr;
    Platform::UI::Button* successButton = nullptr;
    Platform::UI::Button* failButton = nullptr;
    Platform::UI::Image* successMarkImage = nullptr;
    Platform::UI::Image* failMarkImage = nullptr;
    ConfRow<ConfClubTarget> confClubTarget;
    Platform::Sequence markSeq;

    static void DeclareFields(Platform::FieldList& fields);

    // The text with every token replaced by the value.
    static std::string ReplaceToken(std::string text, std::string_view token, std::string_view value);

protected:
    void OnRecord(const ClubTargetUIProperties& shown) override;
    void AddListeners() override;
    void RemoveListeners() override;
    void WhileHiding() override { markSeq.Kill(); }

private:
    // The role's club's current target row, logged when there is none.
    ConfRow<ConfClubTarget> CurrentTarget(bool& completed) const;
    // The target's reward items; nullopt (logged) when its text does not parse.
    std::optional<std::vector<ItemData>> ReadRewards() const;
    void ShowWithoutTarget(ClubTargetUITypeEnum type);
    void ShowStamp(Platform::UI::Image& shown, Platform::UI::Image& hidden);
    void PlayMarkAnim(Platform::UI::Image& stamp);
    void OnClickClose(std::string_view button);
    void OnClickSuccessButton();

    std::vector<ItemData> rewards_;
    Event<>::Handle startClick_{}, successClick_{}, failClick_{};
};

}  // namespace Pellagon
