/*
 * Writes a bracket slot's texts, switching score and seed objects on whenever they receive a
 * value.
 */
#include "devtools/rows/DevPlayoffTeamItem.h"

#include "devtools/DevToolsTexts.h"

namespace Pellagon {

void DevPlayoffTeamItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("teamNameText", &DevPlayoffTeamItem::teamNameText)
        .Add("scoreText", &DevPlayoffTeamItem::scoreText)
        .Add("seedRankText", &DevPlayoffTeamItem::seedRankText);
}

void DevPlayoffTeamItem::SetTeam(const std::string& name) { teamNameText->SetText(name); }

// A score of 2 shows "2", while nullopt shows the default score text; SetScore also undoes an
// earlier HideScore.
void DevPlayoffTeamItem::SetScore(std::optional<int> score) {
    scoreText->Object().SetActive(true);
    scoreText->SetText(score ? std::to_string(*score) : std::string(DevToolsTexts::DefaultScore));
}

void DevPlayoffTeamItem::HideScore() { scoreText->Object().SetActive(false); }

// The label stays visible afterwards, as no method here hides it.
void DevPlayoffTeamItem::SetSeedRank(int seed) {
    seedRankText->Object().SetActive(true);
    seedRankText->SetText(std::to_string(seed));
}

}  // namespace Pellagon
