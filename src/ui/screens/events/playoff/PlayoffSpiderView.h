#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "state/dtos/PlayoffSpiderCell.h"
#include "ui/screens/events/playoff/rows/MiPBPlayoffSpiderUIPlayerItem.h"

namespace Pellagon {

// What the lower leagues' brackets share on screen: filling the slot rows, where a showing opens
// the bracket, and the phases that animate what changed since the last game day.
class PlayoffSpiderView {
public:
    using Rows = std::vector<MiPBPlayoffSpiderUIPlayerItem*>;
    // The cells of one round, as far as opening the bracket reads them.
    using Column = std::vector<const DTOs::PlayoffSpiderSide*>;
    struct Slot {
        std::size_t round = 0;  // from 0
        std::size_t index = 0;
        bool operator==(const Slot&) const = default;
    };

    // The screen flags of one showing, and whether the final's score changes (its own sound);
    // the widgets that pulse before the scores do.
    struct Phases {
        bool score = false;
        bool darken = false;
        bool teamShow = false;
        bool finalScore = false;
        std::vector<Platform::UI::RectTransform*> finalPulse;
    };

    static constexpr float MidX = 360;  // the bracket opens on this point across its content

    template <class Cell>
    static Column ColumnOf(const std::vector<Cell>& cells) {
        Column column;
        for (const Cell& cell : cells)
            column.push_back(&cell);
        return column;
    }

    // Row i shows cell i; a row past the list's end shows the empty look, with a warning that
    // names the screen, the list and its length.
    template <class Cell>
    static void Fill(const Rows& rows, const std::vector<Cell>& cells, std::string_view screen, std::string_view list) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            rows[i]->SetData(i < cells.size() ? &cells[i] : &Empty());
        if (cells.size() < rows.size())
            WarnShort(screen, list, cells.size(), rows.size());
    }

    // A tween for each row that takes part: the first starts after the steps before, the others
    // with it.
    template <class Row, class Takes, class Make>
    static void AppendTogether(Platform::Sequence& seq, const std::vector<Row*>& rows, Takes takes, Make make) {
        bool first = true;
        for (Row* row : rows) {
            if (!takes(*row))
                continue;
            if (first)
                seq.Append(make(*row));
            else
                seq.Join(make(*row));
            first = false;
        }
    }

    // The other slot of the pair.
    static std::size_t SwapAdjacent(std::size_t index) { return index % 2 == 1 ? index - 1 : index + 1; }
    // The first slot of the latest round with a club (of round 1 when none has one).
    static Slot MidLineTarget(const std::vector<Column>& rounds);
    // The two slots to centre on the role's club: its pair in the latest round with clubs, or,
    // once out, the pair its own pair fed there (at most five rounds on); a round from wholeFrom
    // on is taken whole, its first and last slots. Nothing when the club has no slot.
    static std::optional<std::pair<Slot, Slot>> MineTargets(const std::vector<Column>& rounds, std::size_t wholeFrom);

    // The normalised scroll position that puts the content's point (x, y) in the viewport's
    // middle, kept within half a viewport of the content's ends; y is measured down from the top.
    static Platform::UI::Vec2 NormalizedFor(Platform::UI::Vec2 viewport, Platform::UI::Vec2 content, float x, float y);
    static void ScrollToPos(Platform::UI::ScrollRect& view, float x, float y);
    // The row's vertical position in the scroll content's own space.
    static float ContentY(const Platform::UI::RectTransform& row, const Platform::UI::ScrollRect& view);

    // The club's short name; a club without a row shows the fallback name, with an error naming it.
    static void SetClubName(Platform::UI::Text& label, ConfTeamEnum club);

    // The next button's breadcrumb and click, before the screen hides and the chain goes on.
    static void NextPressed(std::string_view screen);

    // Every row at the start of a showing: nothing pulsed, the darkening covers clear and the
    // clubs that come in shown as undecided.
    static void SetAnimInit(const Rows& rows);
    // The score, darkening and club-show phases of the rows, each only when its flag is set,
    // each after the one before.
    static void AppendPhases(Platform::Sequence& seq, const Rows& rows, const Phases& phases);

    // The warning for a list shorter than its rows: the screen, the list and its length.
    static void WarnShort(std::string_view screen, std::string_view list, std::size_t cells, std::size_t rows);

private:
    static const DTOs::PlayoffSpiderCell& Empty();
};

}  // namespace Pellagon
