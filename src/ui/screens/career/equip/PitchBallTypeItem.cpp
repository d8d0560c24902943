/*
 * Reads colour lists from templates and paints a pitch-type chip. SetData stores the type and
 * repaints; while the chip is enabled, an equipment level change repaints it too. The colour
 * follows the level of BALL, not the pitch type, so chips with equal colour lists match.
 */
#include "ui/screens/career/equip/PitchBallTypeItem.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include "foundation/config/extensions/ConfPitchBallEnumExtensions.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "ui/screens/career/equip/EquipScreenRules.h"
#include "ui/screens/career/equip/EquipScreenTexts.h"

namespace Pellagon::Platform {

std::string FieldCodec<std::vector<Color>>::Read(const nlohmann::json& json, std::vector<Color>& value,
                                                 std::vector<PendingReference>&, const std::string&) {
    if (!json.is_array())
        return "expects a list of colours";
    // The old list goes first, and a bad entry stops the read, so value then holds just the
    // colours before it.
    value.clear();
    for (const auto& entry : json) {
        Color color;
        if (!entry.is_string() || !Color::Parse(entry.get<std::string>(), color))
            return "expects colours \"#rrggbb\" or \"#rrggbbaa\"";
        value.push_back(color);
    }
    return {};
}

}  // namespace Pellagon::Platform

namespace Pellagon {

void PitchBallTypeItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("bgImage", &PitchBallTypeItem::bgImage)
        .Add("nameText", &PitchBallTypeItem::nameText)
        .Add("colorList", &PitchBallTypeItem::colorList)
        .Add("confPitchBallEnum", &PitchBallTypeItem::confPitchBallEnum);
}

void PitchBallTypeItem::SetData(ConfPitchBallEnum type) {
    confPitchBallEnum = EnumValue(type);
    RefreshInfo();
}

void PitchBallTypeItem::RefreshInfo() {
    ConfRow<ConfPitchBall> row = ConfPitchBallEnumExtensions::Config(PitchType());
    nameText->SetText(row ? row->Code : std::string());
    // Tested before the colour list, so a role that does not pitch needs no colours and logs no
    // error.
    if (!EquipScreenRules::IsPitcher()) {
        bgImage->color = Platform::Color::White();
        return;
    }
    if (colorList.empty()) {
        BaseDebug::LogError(fmt::format(EquipScreenTexts::ChipWithoutColours, Object().Name()));
        return;
    }
    const int level = EquipScreenRules::Level(ConfArmorEnum::BALL);
    // Level 12 gives 12 / 5 = 2, the third colour; with four colours, level 40 gives 8, held at 3.
    // The empty list has to be ruled out above, since the upper bound would be -1.
    const int index = std::clamp(level / LevelsPerColour, 0, static_cast<int>(colorList.size()) - 1);
    bgImage->color = colorList[static_cast<std::size_t>(index)];
}

void PitchBallTypeItem::OnEnable() {
    if (!listening_) {
        listening_ = true;
        levelChange_ = ActionManager::Equip::OnEquipLevelChange.Add([this] { RefreshInfo(); });
    }
}

void PitchBallTypeItem::OnDisable() {
    if (!listening_)
        return;
    listening_ = false;
    ActionManager::Equip::OnEquipLevelChange.Remove(levelChange_);
}

}  // namespace Pellagon
