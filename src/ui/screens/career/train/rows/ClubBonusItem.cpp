/*
 * Draws one bonus as a line of pips with add and subtract buttons, and sends a press to the
 * training manager as a step of one point. SetData does all the drawing and also wires the
 * buttons, so the row needs another SetData call to show the result of a press.
 */
#include "ui/screens/career/train/rows/ClubBonusItem.h"

#include "career/GameLogic.h"
#include "career/ITrainManager.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"

namespace Pellagon {

void ClubBonusPointItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("emptyPoint", &ClubBonusPointItem::emptyPoint)
        .Add("fixedPoint", &ClubBonusPointItem::fixedPoint)
        .Add("addPoint", &ClubBonusPointItem::addPoint);
}

// Comparing each node with the chosen one leaves a single look active, whatever the pip showed
// before.
void ClubBonusPointItem::Light(Platform::GameObject* shown) {
    for (Platform::GameObject* point : {emptyPoint, fixedPoint, addPoint})
        point->SetActive(point == shown);
}

void ClubBonusItem::DeclareFields(Platform::FieldList& fields) {
    fields.Bind("bonusNameText", &ClubBonusItem::bonusNameText)
        .Bind("addBtn", &ClubBonusItem::addBtn)
        .Bind("addGrayBtn", &ClubBonusItem::addGrayBtn)
        .Bind("subBtn", &ClubBonusItem::subBtn)
        .Bind("subGrayBtn", &ClubBonusItem::subGrayBtn)
        .Add("pointItems", &ClubBonusItem::pointItems);
}

void ClubBonusItem::SetData(ConfRow<ConfClubPlayerBonus> row) {
    auto role = FastLink::RoleData();
    if (!row || !role)
        return;
    cfg = std::move(row);
    const Data::TrainData& training = role->TrainData;
    bonusNameText->SetText(cfg->Name());
    const int fixed = training.GetClubPoint(cfg->Id);
    // A running upper bound, not a separate count. With 2 club points and 3 player points, pips 0
    // and 1 are fixed, 2 to 4 are player points and the rest are empty.
    const int added = fixed + training.GetUserAddPoint(cfg->Id);
    for (std::size_t i = 0; i < pointItems.size(); ++i) {
        const int pip = static_cast<int>(i);
        if (pip < fixed)
            pointItems[i]->LightFixedPoint();
        else if (pip < added)
            pointItems[i]->LightUserAddPoint();
        else
            pointItems[i]->LightEmpty();
    }
    addBtn->Object().SetActive(training.BonusFreePoint > 0);
    addGrayBtn->Object().SetActive(training.BonusFreePoint <= 0);
    subBtn->Object().SetActive(!training.IsFreePointMax());
    subGrayBtn->Object().SetActive(training.IsFreePointMax());
    const auto bonus = static_cast<ConfClubPlayerBonusEnum>(cfg->Id);
    auto move = [bonus](int step) {
        AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
        GameLogic::TrainMgr().AllotClubBonus(bonus, step);
    };
    // SetData can run many times on one row. Without clearing, a second call would leave two
    // listeners and one press would move two points.
    addBtn->onClick.Clear();
    subBtn->onClick.Clear();
    addBtn->onClick.Add([move] { move(+1); });
    subBtn->onClick.Add([move] { move(-1); });
}

}  // namespace Pellagon
