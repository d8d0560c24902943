/*
 * Draws one pitch-type row from its level. SetData first fills the parts shown at every level,
 * then splits on level 0: a locked row shows the lock and stops there, and an unlocked one goes on
 * to its progress, lights, rate band and button. Quality, progress and lights are all derived from
 * the same level.
 */
#include "ui/screens/career/equip/rows/PitchBallTechItem.h"

#include <algorithm>

#include "foundation/util/Utility.h"
#include "ui/screens/career/equip/EquipScreenTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/icons/IconUtil.h"

namespace Pellagon {

void PitchBallTechItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("opBtn", &PitchBallTechItem::opBtn)
        .Add("nameText", &PitchBallTechItem::nameText)
        .Add("descText", &PitchBallTechItem::descText)
        .Add("techIcon", &PitchBallTechItem::techIcon)
        .Add("qualityImage", &PitchBallTechItem::qualityImage)
        .Add("lockImage", &PitchBallTechItem::lockImage)
        .Add("progressPanel", &PitchBallTechItem::progressPanel)
        .Add("progressValueText", &PitchBallTechItem::progressValueText)
        .Add("progressLights", &PitchBallTechItem::progressLights)
        .Add("rateImage", &PitchBallTechItem::rateImage);
}

void PitchBallTechItem::SetData(int, const PitchBallTechItemData& data) {
    nameText->SetText(data.Name);
    descText->SetText(data.Desc);
    techIcon->SetSprite(IconUtil::GetPitchBallIcon(data.Code).name);
    // Each ten levels raise the quality by one, and the clamp holds it within 1 to 4: level 27
    // gives 27 / 10 + 1 = 3, while level 40 would give 5 and stays at 4.
    const int quality = std::clamp(data.Level / LevelsPerQuality + 1, 1, MaxQuality);
    qualityImage->SetSprite(IconUtil::GetQualityBg(quality).name);
    const bool locked = data.Level == 0;
    lockImage->SetActive(locked);
    opBtn->Object().SetActive(!locked);
    progressPanel->SetActive(!locked);
    if (locked)
        return;
    progressValueText->SetText(Utility::SafeFormat(EquipScreenTexts::TechProgressFormat,
                                                   static_cast<float>(data.Level % LevelsPerQuality * 10)));
    // Lights reached in total less those of the finished tens: level 27 gives 13 - 2 * 5 = 3 lit,
    // and level 30 gives 15 - 15 = 0.
    const int lit = data.Level / LevelsPerLight - (data.Level / LevelsPerQuality) * (LevelsPerQuality / LevelsPerLight);
    for (std::size_t i = 0; i < progressLights.size(); ++i)
        progressLights[i]->SetActive(static_cast<int>(i) < lit);
    rateImage->SetSprite(IconUtil::GetPitchBallRate(data.Level).name);
    // SetData can run again on the same row, so old handlers go first; otherwise each refill would
    // add one more click sound.
    opBtn->onClick.Clear();
    opBtn->onClick.Add([] { AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1); });
}

}  // namespace Pellagon
