#pragma once

#include "GalleryStage.h"
#include "career/popups/PopProperties.h"

namespace Pellagon::Gallery {

// The season-end summaries, the season MVP, the honours, the club target and the coach
// evaluation, shown over the logged-in role with records made from the configured clubs and players.
class SeasonEndGallery {
public:
    enum class MvpWinner { Role, Other, None };

    static void ShowPersonal(GalleryStage& s, PlayerDuty duty);
    static void ShowLeagueSummary(GalleryStage& s, ConfMatchEnum league);
    // The ballot of the role's league after that many seconds of its show.
    static void ShowMvp(GalleryStage& s, MvpWinner winner, double seconds);
    static void ShowHonorGet(GalleryStage& s);
    static void ShowHonorTab(GalleryStage& s, bool team);
    static void ShowClubTarget(GalleryStage& s, ClubTargetUITypeEnum type, bool met);
    static void ShowCoachEval(GalleryStage& s);
};

}  // namespace Pellagon::Gallery
