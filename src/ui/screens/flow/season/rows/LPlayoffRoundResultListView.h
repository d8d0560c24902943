/*
 * Joins the playoff row widget to its data type; the list behaviour comes from SeasonListView.
 */
#pragma once

#include "ui/screens/flow/season/rows/LPlayoffRoundResultItem.h"
#include "ui/screens/flow/season/rows/SeasonListView.h"

namespace Pellagon {

class LPlayoffRoundResultListView : public SeasonListView<LPlayoffRoundResultItem, LPlayoffRoundResultItemData> {};

}  // namespace Pellagon
