#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/config/enums/Position.h"
#include "state/StateTexts.h"

namespace Pellagon::Platform::UI {
struct Sprite;
}

namespace Pellagon::DTOs {

// One row of the All-Star roster screen, made by the screen for each player id.
struct AllStartPlayerUIItemDto {
    Sim::Position Position = Sim::Position::None;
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

// The All-Star roster screen: the year and the player ids of the two teams.
class AllStartPlayerUIDto {
public:
    std::string Year{StateTexts::DtoDefaultYear};

    const std::vector<int>& ALStarList() const { return _alStarList; }
    const std::vector<int>& NLStarList() const { return _nlStarList; }

    // A list given as none is kept empty.
    void SetData(std::string year, std::optional<std::vector<int>> alList, std::optional<std::vector<int>> nlList) {
        Year = std::move(year);
        _alStarList = std::move(alList).value_or(std::vector<int>{});
        _nlStarList = std::move(nlList).value_or(std::vector<int>{});
    }

private:
    std::vector<int> _alStarList;
    std::vector<int> _nlStarList;
};

}  // namespace Pellagon::DTOs
