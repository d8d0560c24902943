/*
 * Turns game data into sprites: a getter builds a sprite name by its kind's rule and passes it to
 * one of two look-ups. GetPackedIcon finds the atlas in the shared spriteAtlasDic, loading it on
 * first use, then asks it for the sprite; GetIcon asks the sprite library for a joined path
 * directly. Both answer a failed look-up with a warning and Placeholder, so callers need no null
 * check. GetCountryIcon also tests its result with IsPlaceholder to decide on a second look-up.
 */
#include "ui/shell/icons/IconUtil.h"

#include "foundation/config/NamedEnum.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/util/Utility.h"
#include "ui/shell/ShellTexts.h"

#include <fmt/format.h>

#include <cctype>

namespace Pellagon {

using Platform::UI::Sprite;
using Platform::UI::SpriteLibrary;

// Prefers the default icon found by name and falls back on the library's own placeholder, so
// IsPlaceholder has to recognise both.
const Sprite& IconUtil::Placeholder() {
    const Sprite* drawn = SpriteLibrary::Instance().Find(DirectSpritePath::DEFAULT_ICON);
    return drawn != nullptr ? *drawn : SpriteLibrary::Instance().DefaultPlaceholder();
}

// One placeholder is known by name, the other by address. A successful look-up of the default icon
// itself therefore counts as a placeholder too.
bool IconUtil::IsPlaceholder(const Sprite& sprite) {
    return sprite.name == DirectSpritePath::DEFAULT_ICON || &sprite == &SpriteLibrary::Instance().DefaultPlaceholder();
}

const Sprite& IconUtil::GetIcon(std::string_view spritePath, std::string_view iconName) {
    // Joined with no separator, so the folder must bring its own slash: "Icons/League/" and "x"
    // give "Icons/League/x".
    std::string path = std::string(spritePath) + std::string(iconName);
    if (const Sprite* found = SpriteLibrary::Instance().Find(path))
        return *found;
    BaseDebug::LogWarning(fmt::format(ShellTexts::IconMissingFile, iconName, spritePath));
    return Placeholder();
}

// An empty iconName finds nothing in the atlas and ends in the missing-sprite warning.
const Sprite& IconUtil::GetPackedIcon(std::string_view atlasPath, std::string_view iconName) {
    auto it = spriteAtlasDic.find(atlasPath);
    if (it == spriteAtlasDic.end()) {
        std::optional<SpriteAtlas> loaded = SpriteAtlas::Load(atlasPath);
        // Leaves before the emplace, so a later call for this path tries the load again and warns
        // again if it still fails.
        if (!loaded) {
            BaseDebug::LogWarning(fmt::format(ShellTexts::IconMissingAtlas, atlasPath, iconName));
            return Placeholder();
        }
        // The map needs a key of its own, hence the string made from the view. Taking the iterator
        // from emplace lets the look-up below serve new and cached atlases alike.
        it = spriteAtlasDic.emplace(std::string(atlasPath), std::move(*loaded)).first;
    }
    if (const Sprite* found = it->second.GetSprite(iconName))
        return *found;
    BaseDebug::LogWarning(fmt::format(ShellTexts::IconMissingSprite, atlasPath, iconName));
    return Placeholder();
}

// The enum's text is the sprite's name, so a changed text needs the sprite renamed with it, or the
// placeholder shows. The armour and play-step getters depend on the text in the same way.
const Sprite& IconUtil::GetTeamLogo(ConfTeamEnum teamCode) {
    return GetPackedIcon(SpriteAtlasPath::TEAM, EnumToString(teamCode));
}

const Sprite& IconUtil::GetPlayerPos(std::string_view posName) { return GetPackedIcon(SpriteAtlasPath::PLAYER_POS, posName); }

const Sprite& IconUtil::GetStatus(int state) { return GetPackedIcon(SpriteAtlasPath::STATUS, Decimal(state)); }

// Match 12 asks the league folder for the prefix followed by 12.
const Sprite& IconUtil::GetLeagueNextLogo(int matchId) {
    return GetIcon(DirectSpritePath::LEAGUE, std::string(ShellTexts::IconLeagueNextPrefix) + Decimal(matchId));
}

const Sprite& IconUtil::GetNextLogoOutOfPlayoffs(int /*matchId*/) {
    return GetIcon(DirectSpritePath::LEAGUE, ShellTexts::IconNextOutOfPlayoffs);
}

const Sprite& IconUtil::GetNextPlayoffElimination(int /*matchId*/, int /*eliminatedRound*/) {
    return GetIcon(DirectSpritePath::LEAGUE, ShellTexts::IconNextPlayoffElimination);
}

const Sprite& IconUtil::GetNextLogoPlayoffs(int /*matchId*/) {
    return GetIcon(DirectSpritePath::LEAGUE, ShellTexts::IconNextPlayoffs);
}

const Sprite& IconUtil::GetMainNextBtn(ConfMatchEnum matchId) {
    // These two matches have a button sprite named after them; any other match shares the default
    // one.
    if (matchId == ConfMatchEnum::CBC || matchId == ConfMatchEnum::WBC)
        return GetIcon(DirectSpritePath::LEAGUE, std::string(ShellTexts::IconMainNextBtnPrefix) + EnumToString(matchId));
    return GetIcon(DirectSpritePath::LEAGUE, ShellTexts::IconMainNextBtnDefault);
}

const Sprite& IconUtil::GetMainMsgIcon(std::string_view iconName) { return GetPackedIcon(SpriteAtlasPath::MAIN, iconName); }

const Sprite& IconUtil::GetMainLeagueIcon(std::string_view iconName) {
    return GetPackedIcon(SpriteAtlasPath::MAIN, iconName);
}

const Sprite& IconUtil::GetMainArmorIcon(ConfArmorEnum armorId) {
    return GetPackedIcon(SpriteAtlasPath::MAIN, EnumToString(armorId));
}

const Sprite& IconUtil::GetLRegularEndLeagueIcon(std::string_view iconName) {
    return GetPackedIcon(SpriteAtlasPath::L_REGULAR_END_UI, std::string(iconName) + std::string(ShellTexts::IconLeagueSuffix));
}

const Sprite& IconUtil::GetMVPLeagueIcon(std::string_view iconName) {
    return GetPackedIcon(SpriteAtlasPath::MVP_UI, std::string(iconName) + std::string(ShellTexts::IconLeagueSuffix));
}

const Sprite& IconUtil::GetRoleIcon(std::string_view roleName) { return GetPackedIcon(SpriteAtlasPath::ROLE_ICON, roleName); }

const Sprite& IconUtil::GetCountryIcon(ConfCountryEnum countryCode) {
    auto flag = [](ConfCountryEnum country) -> const Sprite& {
        return GetPackedIcon(SpriteAtlasPath::COUNTRY_ICON,
                             fmt::format(fmt::runtime(ShellTexts::IconCountryNumberFormat), static_cast<int>(country)));
    };
    // When this flag is missing, GetPackedIcon has already logged it before the second look-up
    // starts. The test against US avoids repeating the very look-up that has just failed.
    const Sprite& found = flag(countryCode);
    // One fallback only: 840's own flag missing gives the placeholder.
    return IsPlaceholder(found) && countryCode != ConfCountryEnum::US ? flag(ConfCountryEnum::US) : found;
}

const Sprite& IconUtil::GetStartBannerIcon(std::string_view iconName) {
    return GetPackedIcon(SpriteAtlasPath::START_BANNER, iconName);
}

const Sprite& IconUtil::GetAchvIcon(std::string_view iconName) { return GetPackedIcon(SpriteAtlasPath::ACHV, iconName); }

// Quality 3 gives the armour's text, the separator and 3. The sprite lives in the same atlas as
// goods, resources and quality backgrounds, so the names of all four must stay distinct where the
// pictures differ.
const Sprite& IconUtil::GetEquipIcon(ConfArmorEnum armorId, int quality) {
    return GetPackedIcon(SpriteAtlasPath::GOODS_ICON,
                         EnumToString(armorId) + std::string(ShellTexts::IconEquipSeparator) + Decimal(quality));
}

const Sprite& IconUtil::GetGoodsIcon(int itemId) { return GetPackedIcon(SpriteAtlasPath::GOODS_ICON, Decimal(itemId)); }

// Follows the same rule in the same atlas as GetGoodsIcon: resource 7 and item 7 give one sprite.
const Sprite& IconUtil::GetResourceIcon(int resourceId) {
    return GetPackedIcon(SpriteAtlasPath::GOODS_ICON, Decimal(resourceId));
}

const Sprite& IconUtil::GetQualityBg(int quality) {
    if (quality < 1 || quality > 4) {
        // Logged before the clamp so that the message carries the value passed in: 7 is reported
        // as 7 and drawn as 4, while 0 is drawn as 1.
        BaseDebug::LogError(fmt::format(ShellTexts::IconQualityOutOfRange, quality));
        quality = Utility::KeepInRange(quality, 1, 4);
    }
    return GetPackedIcon(SpriteAtlasPath::GOODS_ICON, std::string(ShellTexts::IconQualityBgPrefix) + Decimal(quality));
}

// The code is lowered before the look-up, so "AB" and "ab" give the same sprite.
const Sprite& IconUtil::GetPitchBallIcon(std::string_view code) {
    std::string lower(code);
    // The cast to unsigned char matters because std::tolower is undefined for negative values
    // other than EOF.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return GetPackedIcon(SpriteAtlasPath::PITCH_BALL_ICON, std::string(ShellTexts::IconPitchBallPrefix) + lower);
}

const Sprite& IconUtil::GetPitchBallRate(int level) {
    // Each band starts at a multiple of ten: 9 gives 0, 10 gives 1, 29 gives 2, and 30 or more
    // gives 3. A negative level falls into band 0, so the index stays within 0..3.
    int band = level < 10 ? 0 : level < 20 ? 1 : level < 30 ? 2 : 3;
    return GetPackedIcon(SpriteAtlasPath::PITCH_BALL_ICON, ShellTexts::IconPitchBallRates[band]);
}

const Sprite& IconUtil::GetHonorIcon(std::string_view iconName) { return GetPackedIcon(SpriteAtlasPath::HONOR, iconName); }

const Sprite& IconUtil::GetHofIcon(std::string_view iconName) { return GetPackedIcon(SpriteAtlasPath::HOF_UI, iconName); }

const Sprite& IconUtil::GetRandomEvtIcon(std::string_view iconName) {
    return GetIcon(DirectSpritePath::RANDOM_EVT, iconName);
}

const Sprite& IconUtil::GetTrainPersonalBg(int tier) {
    return GetPackedIcon(SpriteAtlasPath::TRAIN_UI, std::string(ShellTexts::IconTrainPersonalBgPrefix) + Decimal(tier));
}

const Sprite& IconUtil::GetTrainPersonalIcon(std::string_view iconName) {
    return GetPackedIcon(SpriteAtlasPath::TRAIN_UI, std::string(ShellTexts::IconTrainPersonalPrefix) + std::string(iconName));
}

const Sprite& IconUtil::GetTrainSpecialIcon(std::string_view iconName) {
    return GetPackedIcon(SpriteAtlasPath::TRAIN_UI, std::string(ShellTexts::IconTrainSpecialPrefix) + std::string(iconName));
}

const Sprite& IconUtil::GetShopDiamondIcon(std::string_view iconName) {
    return GetPackedIcon(SpriteAtlasPath::SHOP_UI, std::string(ShellTexts::IconShopDiamondPrefix) + std::string(iconName));
}

const Sprite& IconUtil::GetPlayStepIcon(Sim::KeyStepType stepType) {
    return GetPackedIcon(SpriteAtlasPath::PLAY_STEP, EnumToString(stepType));
}

}  // namespace Pellagon
