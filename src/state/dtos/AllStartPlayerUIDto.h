#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/config/enums/Position.h"
#include "state/StateTexts.h"

namespace Pellagon::Platform::UI {
struct Sprite;
}

namespace Pellagon::DTOs {

// One row of the All-Star roster screen.
struct AllStartPlayerUIItemDto {
    Sim::Position Position{};
    int Age = 0;
    std::string PlayerName;
    const Platform::UI::Sprite* TeamIconSprite = nullptr;  // the club's logo
    std::string TeamName;
    bool IsMe = false;

    void SetData(Sim::Position position, int age, std::string playerName, const Platform::UI::Sprite* teamIconSprite,
                 std::string teamName, bool isMe) {
        Position = position;
        Age = age;
        PlayerName = std::move(playerName);
        TeamIconSprite = teamIconSprite;
        TeamName = std::move(teamName);
        IsMe = isMe;
    }
};

// The All-Star roster screen: the player ids of the two teams.
class AllStartPlayerUIDto {
public:
    std::string Year{StateTexts::DtoDefaultYear};

    const std::vector<int>& ALStarList() const { return alStarList_; }
    const std::vector<int>& NLStarList() const { return nlStarList_; }

    void SetData(std::string year, std::vector<int> alItemDtoList, std::vector<int> pitcherItemDtoList) {
        Year = std::move(year);
        alStarList_ = std::move(alItemDtoList);
        nlStarList_ = std::move(pitcherItemDtoList);
    }

private:
    std::vector<int> alStarList_;
    std::vector<int> nlStarList_;
};

}  // namespace Pellagon::DTOs
