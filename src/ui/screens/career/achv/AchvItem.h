#pragma once

#include "platform/Event.h"
#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "ui/screens/career/achv/AchvItemData.h"

#include <memory>
#include <string>

namespace Pellagon {

// One row of the achievement list: a group's header with its counts, arrow and red dot, or one
// achievement with its progress, stars and claim button.
class AchvItem : public Platform::Component {
public:
    Platform::UI::RectTransform* rootRT = nullptr;
    Platform::UI::Button* titleItem = nullptr;
    Platform::UI::Text* title = nullptr;
    Platform::UI::RectTransform* arrow = nullptr;
    Platform::GameObject* contentItem = nullptr;
    Platform::UI::Image* icon = nullptr;
    Platform::UI::Text* achvName = nullptr;
    Platform::UI::Text* achvdesc = nullptr;
    Platform::UI::Button* receiveBtn = nullptr;
    Platform::UI::Text* starNum = nullptr;
    Platform::GameObject* starNodeDefault = nullptr;
    Platform::GameObject* starNodeClaimed = nullptr;
    std::shared_ptr<AchvItemData> data;
    Platform::GameObject* redDot = nullptr;

    static constexpr float ArrowSeconds = 0.2f;

    static void DeclareFields(Platform::FieldList& fields);
    // The group header's text: its name (or the fallback), finished and total counts.
    static std::string GroupTitle(int groupId, int finished, int total);

    void SetData(std::shared_ptr<AchvItemData> node);
    void DoArrowAnim();
    void RefreshRedDot();
    void OnReceiveBtnClick();

    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowGroup(const AchvItemData& node);
    void ShowEntry(const ConfAchv& achv);

    Event<>::Handle receive_{};
    Event<>::Handle redDot_{};
};

}  // namespace Pellagon
