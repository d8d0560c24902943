/*
 * Declares the two-page roster panel: the bound widgets, the row data of both sides and the state
 * of the page turn. OnRecord fills the four row lists, SetItems puts one side's pair on the shared
 * widgets, and PlayerEnterAnim then brings them in.
 */
#pragma once

#include <vector>

#include "career/popups/PopProperties.h"
#include "foundation/config/enums/ConfDivisionEnum.h"
#include "platform/Event.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "state/dtos/AllStartPlayerUIDto.h"
#include "ui/screens/ChainPanel.h"
#include "ui/screens/events/allstar/rows/AllStartPlayerUIItem.h"

namespace Pellagon {

// The two All-Star rosters, AL's page then NL's, each hitters above pitchers, the role's row set
// apart. Its next button turns to NL's page, then moves the chain on and stops the music.
class AllStarPlayerUI : public ChainPanel<AllStarPlayerUIProperties> {
public:
    using Row = DTOs::AllStartPlayerUIItemDto;

    Platform::UI::Text* yearText = nullptr;
    Platform::UI::Text* divisionText = nullptr;
    // Both pages use the same widgets, so their number limits how many rows a page can show.
    std::vector<AllStartPlayerUIItem*> hitterItemList;
    std::vector<AllStartPlayerUIItem*> pitcherItemList;
    Platform::UI::Button* fullScreenNextBtn = nullptr;
    Platform::UI::RectTransform* logoPanel = nullptr;
    Platform::UI::RectTransform* hittersTitlePanel = nullptr;
    Platform::UI::RectTransform* pitchersTitlePanel = nullptr;
    // Built for both sides in OnRecord, so the page turn needs no lookup.
    std::vector<Row> alHitterItemDtoList;
    std::vector<Row> nlHitterItemDtoList;
    std::vector<Row> alPitcherItemDtoList;
    std::vector<Row> nlPitcherItemDtoList;
    // SetItems calls since the last record; 1 means the first page is up.
    int playShowCount = 0;
    Platform::Sequence seq;

    static void DeclareFields(Platform::FieldList& fields);

    // Raises playShowCount, so an extra call would make the next press leave early.
    void SetItems(ConfDivisionEnum div, const std::vector<Row>& hitterItemDtoList,
                  const std::vector<Row>& pitcherItemDtoList);
    // Call after SetItems, as it skips rows that are switched off.
    void PlayerEnterAnim();

protected:
    void OnRecord(const AllStarPlayerUIProperties& shown) override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    static void FillRows(const std::vector<AllStartPlayerUIItem*>& widgets, const std::vector<Row>& rows,
                         ConfDivisionEnum div, std::string_view kind);
    void OnClickFullScreenNextBtn();

    Event<>::Handle nextClick_{};
};

}  // namespace Pellagon
