/*
 * Shares ownership of one game's data, so that the game day and the log stay alive for as long as
 * the panel keeps these properties.
 */
#pragma once

#include <memory>

#include "competitions/BattleData.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "sim/PlayByPlayLogger.h"
#include "ui/shell/frame/ScreenProperties.h"

namespace Pellagon {

// The game the play-by-play viewer shows: its game day, both clubs and its log.
class DevMatchCommentaryUIProperties : public UIFramework::PanelProperties {
public:
    std::shared_ptr<Data::BattleData> battleData;
    ConfTeamEnum awayTeam = ConfTeamEnum::NONE;
    ConfTeamEnum homeTeam = ConfTeamEnum::NONE;
    std::shared_ptr<const Sim::PlayByPlayLogger> logger;

    // Leaves both pointers null and both clubs NONE, which the viewer shows as an empty line score
    // and log.
    DevMatchCommentaryUIProperties() = default;
    DevMatchCommentaryUIProperties(std::shared_ptr<Data::BattleData> battleData, ConfTeamEnum awayTeam,
                                   ConfTeamEnum homeTeam, std::shared_ptr<const Sim::PlayByPlayLogger> logger)
        : battleData(std::move(battleData)), awayTeam(awayTeam), homeTeam(homeTeam), logger(std::move(logger)) {}
};

}  // namespace Pellagon
