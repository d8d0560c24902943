#pragma once

#include "ui/UIPorts.h"

#include <string>
#include <string_view>

namespace Pellagon {

// Stands in for the online services behind the screens until they are built: each call is written
// to the log; no update is offered, no region is refused, there is no developer
// permission and the store shows no review prompt.
class RecordedScreenServices final : public IScreenServices {
public:
    void LogShowEnterButton() override;
    void LogLogin() override;
    void LogCreateRole() override;
    void CheckGameUpdate(std::function<void(int, std::string, std::string)> onUpdate) override;
    void CheckChineseIp(std::function<void()> onRegion) override;
    bool HasDeveloperPermission() override;
    void RequestReview() override;
    void TrigShopReview() override;

private:
    static void Record(std::string_view call);
};

}  // namespace Pellagon
