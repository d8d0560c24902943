#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/FoundationPorts.h"
#include "platform/ui/SpriteLibrary.h"

// Doubles of the foundation's ports.
namespace Pellagon::Testing {

// Notes each service the start-up calls, by name, in the order called.
class FakeOnlineServices : public IOnlineServices {
public:
    explicit FakeOnlineServices(std::vector<std::string>& calls) : calls_(calls) {}

    std::function<void()> onStartSendLog;  // runs when the first service starts

    void StartSendLog() override {
        calls_.push_back("StartSendLog");
        if (onStartSendLog)
            onStartSendLog();
    }
    void InitAnalytics() override { calls_.push_back("InitAnalytics"); }
    void InitSocialSdk() override { calls_.push_back("InitSocialSdk"); }
    void InitAd() override { calls_.push_back("InitAd"); }
    void StartLogOnlineTime() override { calls_.push_back("StartLogOnlineTime"); }

private:
    std::vector<std::string>& calls_;
};

class FakeUserId : public IUserId {
public:
    explicit FakeUserId(std::vector<std::string>& calls) : calls_(calls) {}

    std::string GetUuid() override {
        calls_.push_back("GetUuid");
        return "user";
    }

private:
    std::vector<std::string>& calls_;
};

// Notes the music calls with the others and keeps the tips shown.
class FakeShell : public IShell {
public:
    explicit FakeShell(std::vector<std::string>& calls) : calls_(calls) {}

    std::vector<std::string> tips;

    void StopBgm() override { calls_.push_back("StopBgm"); }
    void StartBgm() override { calls_.push_back("StartBgm"); }
    void ShowTip(const std::string& text) override { tips.push_back(text); }

private:
    std::vector<std::string>& calls_;
};

// A role summary as the save would answer: the loaded role's club (none: no role is loaded) and
// the hexagons of the roles the account lists.
class FakeLoadedRole : public ILoadedRole {
public:
    std::optional<int> clubId;
    std::map<int, std::vector<float>> hexagons;

    std::optional<int> ClubId() const override { return clubId; }
    std::optional<std::vector<float>> Hexagons(int roleId) const override {
        auto found = hexagons.find(roleId);
        return found == hexagons.end() ? std::nullopt : std::optional(found->second);
    }
};

// The snapshot its text function gives (it may throw).
class FakeUserInfo : public IUserInfo {
public:
    std::function<std::string()> text;

    std::string UserInfo() const override { return text(); }
};

// Sprites named for what was asked ("team 301", "quality 2"), and the colour of a quality as its
// tenth in red.
class FakeIcons : public IIcons {
public:
    using Sprite = Platform::UI::Sprite;
    const Sprite& TeamLogo(ConfTeamEnum team) override { return Named("team", static_cast<int>(team)); }
    const Sprite& CountryIcon(ConfCountryEnum country) override { return Named("country", static_cast<int>(country)); }
    const Sprite& HonorIcon(const std::string& iconName) override { return Named("honor " + iconName); }
    const Sprite& GoodsIcon(int itemId) override { return Named("goods", itemId); }
    const Sprite& ResourceIcon(int resourceId) override { return Named("resource", resourceId); }
    const Sprite& QualityBg(int quality) override { return Named("quality", quality); }
    Platform::Color QualityColor(int quality) override { return {quality / 10.0f, 0, 0, 1}; }

private:
    const Sprite& Named(const std::string& kind, int value) { return Named(kind + " " + std::to_string(value)); }
    const Sprite& Named(const std::string& name) {
        auto [it, added] = sprites_.try_emplace(name);
        it->second.name = name;
        return it->second;
    }
    std::map<std::string, Sprite> sprites_;
};

}  // namespace Pellagon::Testing
