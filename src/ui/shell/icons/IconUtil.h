/*
 * Declares one static getter per kind of picture over two general look-ups, together with the
 * folders they read. Callers pass game values or bare names, and the getters add the folder,
 * prefix or suffix. Loaded atlases sit in one static map shared by all callers, with no lock
 * around it. Reset empties that map, after which the next request for a packed sprite loads its
 * atlas again.
 */
#pragma once

#include "foundation/config/enums/ConfArmorEnum.h"
#include "foundation/config/enums/ConfCountryEnum.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "platform/TextKeyed.h"
#include "platform/ui/SpriteLibrary.h"
#include "sim/KeyStepType.h"
#include "ui/shell/icons/SpriteAtlas.h"

#include <string>
#include <string_view>

namespace Pellagon {

// The sprite of every kind of game data, by a naming rule per kind. A missing atlas or sprite is
// warned about and gives the placeholder, never nothing. Main thread only.
class IconUtil {
public:
    using Sprite = Platform::UI::Sprite;

    // Atlas folders are written without a trailing slash, because SpriteAtlas puts one between
    // folder and sprite name: TEAM and "x" become "SpriteAtlas/Team/x".
    struct SpriteAtlasPath {
        static constexpr std::string_view TEAM = "SpriteAtlas/Team";
        static constexpr std::string_view PLAYER_POS = "SpriteAtlas/Position";
        static constexpr std::string_view PLAYER_NUMBER = "SpriteAtlas/PlayerNumber";
        static constexpr std::string_view STATUS = "SpriteAtlas/Status";
        static constexpr std::string_view MAIN = "SpriteAtlas/MainUI";
        static constexpr std::string_view ROLE_ICON = "SpriteAtlas/RoleIcon";
        static constexpr std::string_view COUNTRY_ICON = "SpriteAtlas/country";
        static constexpr std::string_view START_BANNER = "SpriteAtlas/StartBanner";
        static constexpr std::string_view GOODS_ICON = "SpriteAtlas/GoodsIcon";
        static constexpr std::string_view ACHV = "SpriteAtlas/Achv";
        static constexpr std::string_view PITCH_BALL_ICON = "SpriteAtlas/PitchBall";
        static constexpr std::string_view L_REGULAR_END_UI = "SpriteAtlas/LRegularEndUI";
        static constexpr std::string_view HONOR = "SpriteAtlas/Honor";
        static constexpr std::string_view MVP_UI = "SpriteAtlas/MvpUI";
        static constexpr std::string_view HOF_UI = "SpriteAtlas/HOFUI";
        static constexpr std::string_view TRAIN_UI = "SpriteAtlas/TrainUI";
        static constexpr std::string_view SHOP_UI = "SpriteAtlas/ShopUI";
        static constexpr std::string_view PLAY_STEP = "SpriteAtlas/PlayStep";
    };
    // The two folders here end in a slash because GetIcon joins folder and name as they are.
    // DEFAULT_ICON is a whole sprite name and is looked up without a folder.
    struct DirectSpritePath {
        static constexpr std::string_view DEFAULT_ICON = "Icons/default";
        static constexpr std::string_view LEAGUE = "Icons/League/";
        static constexpr std::string_view RANDOM_EVT = "Icons/RandomEvent/";
    };

    // Goes straight to the sprite library and leaves the atlas map alone. The warning names folder
    // and icon separately.
    static const Sprite& GetIcon(std::string_view spritePath, std::string_view iconName);
    // The iconName is relative to the atlas. Both a missing atlas and a missing sprite are handled
    // here, so the getters built on it add no checks for them.
    static const Sprite& GetPackedIcon(std::string_view atlasPath, std::string_view iconName);
    static bool IsPlaceholder(const Sprite& sprite);

    static const Sprite& GetTeamLogo(ConfTeamEnum teamCode);
    static const Sprite& GetPlayerPos(std::string_view posName);
    static const Sprite& GetStatus(int state);
    static const Sprite& GetLeagueNextLogo(int matchId);
    // The match id has no effect here, nor do the arguments of GetNextPlayoffElimination and
    // GetNextLogoPlayoffs: each of the three gives one fixed sprite.
    static const Sprite& GetNextLogoOutOfPlayoffs(int matchId);
    static const Sprite& GetNextPlayoffElimination(int matchId, int eliminatedRound);
    static const Sprite& GetNextLogoPlayoffs(int matchId);
    static const Sprite& GetMainNextBtn(ConfMatchEnum matchId);
    static const Sprite& GetMainMsgIcon(std::string_view iconName);
    static const Sprite& GetMainLeagueIcon(std::string_view iconName);
    static const Sprite& GetMainArmorIcon(ConfArmorEnum armorId);
    // The league suffix is added inside, here and in GetMVPLeagueIcon, so iconName comes without
    // it.
    static const Sprite& GetLRegularEndLeagueIcon(std::string_view iconName);
    static const Sprite& GetMVPLeagueIcon(std::string_view iconName);
    static const Sprite& GetRoleIcon(std::string_view roleName);
    // A country without a flag gives the flag of 840.
    static const Sprite& GetCountryIcon(ConfCountryEnum countryCode);
    static const Sprite& GetStartBannerIcon(std::string_view iconName);
    static const Sprite& GetAchvIcon(std::string_view iconName);
    // Quality is not checked against a range as in GetQualityBg; a value without a sprite gives
    // the placeholder.
    static const Sprite& GetEquipIcon(ConfArmorEnum armorId, int quality = 1);
    static const Sprite& GetGoodsIcon(int itemId);
    static const Sprite& GetResourceIcon(int resourceId);
    // A quality outside 1..4 is an error and is clamped.
    static const Sprite& GetQualityBg(int quality = 1);
    static const Sprite& GetPitchBallIcon(std::string_view code);
    // Takes any level and maps it to one of four sprites.
    static const Sprite& GetPitchBallRate(int level);
    static const Sprite& GetHonorIcon(std::string_view iconName);
    static const Sprite& GetHofIcon(std::string_view iconName);
    static const Sprite& GetRandomEvtIcon(std::string_view iconName);
    static const Sprite& GetTrainPersonalBg(int tier);
    // The prefix is added inside, as in the special-training and shop-diamond getters, so passing
    // a prefixed name would double it.
    static const Sprite& GetTrainPersonalIcon(std::string_view iconName);
    static const Sprite& GetTrainSpecialIcon(std::string_view iconName);
    static const Sprite& GetShopDiamondIcon(std::string_view iconName);
    static const Sprite& GetPlayStepIcon(Sim::KeyStepType stepType);

    // Forgets the loaded atlases (the resources folder changed).
    static void Reset() { spriteAtlasDic.clear(); }

private:
    static const Sprite& Placeholder();
    // Plain digits without padding, so sprite names must not carry leading zeros: 7 gives "7", not
    // "07".
    static std::string Decimal(int value) { return std::to_string(value); }

    // Atlases stay loaded for the life of the app; a missing one is not remembered.
    static inline Platform::TextMap<SpriteAtlas> spriteAtlasDic;
};

}  // namespace Pellagon
