#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/config/enums/ConfCountryEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/core/Port.h"
#include "foundation/core/ScreenRect.h"
#include "platform/Color.h"

namespace Pellagon::Platform::UI {
struct Sprite;
}

// The doors of the foundation to the layers above it. The executable's wiring fills every port at
// start-up; tests fill them with the doubles of tests/fakes.
namespace Pellagon {

// The online services the start-up starts. None is waited for: each returns at once.
class IOnlineServices {
public:
    virtual ~IOnlineServices() = default;
    virtual void StartSendLog() = 0;        // the event-log sender (and its IP-country lookup)
    virtual void InitAnalytics() = 0;       // analytics and crash SDK
    virtual void InitSocialSdk() = 0;
    virtual void InitAd() = 0;              // ads SDK adapter
    virtual void StartLogOnlineTime() = 0;  // the online-time report
};

// The account's game logic, as the start-up asks it for the device's user id.
class IUserId {
public:
    virtual ~IUserId() = default;
    // Made on first use.
    virtual std::string GetUuid() = 0;
};

// The shell's background music and tips, which the rewarded-video hooks reach.
class IShell {
public:
    virtual ~IShell() = default;
    virtual void StopBgm() = 0;
    virtual void StartBgm() = 0;
    virtual void ShowTip(const std::string& text) = 0;
};

// What the configuration queries read of the loaded save. Either thread may read it.
class ILoadedRole {
public:
    virtual ~ILoadedRole() = default;
    // The club id of the loaded role's summary; nullopt while no role is loaded.
    virtual std::optional<int> ClubId() const = 0;
    // The hexagon values of that role's summary in the map's order; nullopt for a role the
    // account does not list.
    virtual std::optional<std::vector<float>> Hexagons(int roleId) const = 0;
};

// The crash report's snapshot of the device and the current role.
class IUserInfo {
public:
    virtual ~IUserInfo() = default;
    // Throws while no role or account is loaded.
    virtual std::string UserInfo() const = 0;
};

// The hub screen's club emblem, where the promotion and draft screens fly a new club's icon.
class IMainClubRect {
public:
    virtual ~IMainClubRect() = default;
    // nullopt while no hub screen answers.
    virtual std::optional<ScreenRect> GetMainClubRectTransform() const = 0;
};

// The shell's sprites and colours of game data, which the configuration and item helpers give the
// screens. Every sprite is the placeholder, never nothing, when the art lacks one.
class IIcons {
public:
    virtual ~IIcons() = default;
    virtual const Platform::UI::Sprite& TeamLogo(ConfTeamEnum team) = 0;
    virtual const Platform::UI::Sprite& CountryIcon(ConfCountryEnum country) = 0;
    virtual const Platform::UI::Sprite& HonorIcon(const std::string& iconName) = 0;
    virtual const Platform::UI::Sprite& GoodsIcon(int itemId) = 0;
    virtual const Platform::UI::Sprite& ResourceIcon(int resourceId) = 0;
    virtual const Platform::UI::Sprite& QualityBg(int quality) = 0;
    virtual Platform::Color QualityColor(int quality) = 0;
};

namespace FoundationPorts {

inline constexpr std::string_view Layer = "foundation";

inline Port<IOnlineServices> OnlineServices{Layer, "OnlineServices"};
inline Port<IUserId> UserId{Layer, "UserId"};
inline Port<IShell> Shell{Layer, "Shell"};
inline Port<ILoadedRole> LoadedRole{Layer, "LoadedRole"};
inline Port<IUserInfo> UserInfo{Layer, "UserInfo"};
inline Port<IMainClubRect> MainClubRect{Layer, "MainClubRect"};
inline Port<IIcons> Icons{Layer, "Icons"};

}  // namespace FoundationPorts
}  // namespace Pellagon
