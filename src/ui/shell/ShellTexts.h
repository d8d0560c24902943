/*
 * Holds the fixed strings of the UI shell as compile-time views over literals: diagnostics,
 * resource paths and names, settings and localisation keys, and short display formats. A string
 * with braces is a format string whose arguments go in by position, as when AudioManager passes
 * one to fmt::format. Strings without braces are used as they are or joined to another piece. The
 * views own nothing and stay valid for the whole run, since the literals do.
 */
#pragma once

#include <string_view>

// Fixed texts of the UI shell.
namespace Pellagon::ShellTexts {

inline constexpr std::string_view LogTip = "tip: {}";

// Screens and the frame.
inline constexpr std::string_view ScreenTemplateFolder = "ui/screens/";
// A path without an extension; the folder above ends in a slash instead, so that a name can follow
// it directly.
inline constexpr std::string_view UISettingsFile = "ui/UISettings";
inline constexpr std::string_view DefaultFrameTemplate = "UIFrame";
inline constexpr std::string_view StartScreenId = "LoadingUI";
// Three places in fixed order: the screen, the type of record given, the type it takes. Swapped
// text arguments would still format, and mislead.
inline constexpr std::string_view WrongPropertiesType = "screen {}: shown with a {} record, but it takes {}; not shown";
inline constexpr std::string_view NoClipAnimation = "screen transition: {} has no clip animation to play";
inline constexpr std::string_view DuplicateScreenId = "screen frame: the id {} is registered already";
inline constexpr std::string_view UnknownScreenId = "screen frame: no screen is registered as {}";
inline constexpr std::string_view NoPanelLayer = "screen frame {}: no panel layer below it";
inline constexpr std::string_view NoWindowLayer = "screen frame {}: no window layer below it";
inline constexpr std::string_view NoScreenController = "screen template {}: no screen controller on its root";
inline constexpr std::string_view NoScreenTemplate = "screen frame: no screen {} is registered and no template of that name exists";
inline constexpr std::string_view NotAWindow = "window layer: {} is not a window; put under the layer as it is";
inline constexpr std::string_view WindowAlreadyCurrent = "window layer: {} is the current window already; shown afresh";
inline constexpr std::string_view WindowNotCurrent = "window layer: asked to close {}, but the current window is {}";
// Put in the second place of WindowNotCurrent, it makes the line end in "but the current window is
// (none)" instead of in a blank.
inline constexpr std::string_view NoCurrentWindow = "(none)";
inline constexpr std::string_view NoFrameComponent = "frame template {}: no UIFrame on its root";
inline constexpr std::string_view UISettingsMissing = "UI settings {}: no such file; the frame registers no screen";
// Takes the file and then the reason, where UISettingsMissing above takes the file alone.
inline constexpr std::string_view UISettingsDamaged = "UI settings {}: {}; the frame registers no screen";

// The controller.
inline constexpr std::string_view LogShowPanel = "UIController: show {}";
inline constexpr std::string_view PopStepTakenTwice =
    "pop-up chain: a screen asked for the next pop-up twice in one showing; the second is ignored";
inline constexpr std::string_view LogOpenWindow = "UIController: open {}";
inline constexpr std::string_view LogCloseWindow = "UIController: close {}";
inline constexpr std::string_view LogCloseAll = "UIController: close all";
inline constexpr std::string_view HidePanelWithoutId = "UIController: HidePanel without a screen id";
inline constexpr std::string_view NoFrame = "UIController: no screen frame to show {}";

// Layout helpers.
inline constexpr std::string_view BlankComponentPath = "GetComponentAtPath: no path given";
// Goes before a path and NoChildAtPathAfter behind it: the path a/b gives "GetComponentAtPath: no
// child at 'a/b'". The quotes make a stray space at either end visible.
inline constexpr std::string_view NoChildAtPathBefore = "GetComponentAtPath: no child at '";
inline constexpr std::string_view NoChildAtPathAfter = "'";

// Audio: the settings keys (1 on, -1 off) and the clips the screens play.
inline constexpr std::string_view MusicSettingKey = "audio.music";
// AudioManager reads this key in Awake and writes it in SetSoundSet; under a new spelling a stored
// choice would no longer be found.
inline constexpr std::string_view SoundSettingKey = "audio.sound";
// Must equal the name of a clip loaded from Sounds/, since PlayEffect looks it up by that name and
// logs an error when there is none.
inline constexpr std::string_view ClickSound = "click";
inline constexpr std::string_view NoticeSound = "notice";
// A path piece, not a key of the effect table: PlayBgm puts Musics/ before it and loads
// Musics/main.
inline constexpr std::string_view DefaultBgm = "main";
inline constexpr std::string_view LogEffectPool = "audio: {} effect channels";
// Ends in a space and has no braces, because PlayEffect joins the name on behind it.
inline constexpr std::string_view UnknownEffect = "audio: no sound effect named ";
// Pool size first, then the effect: 10 and click give "audio: all 10 effect channels play; click
// dropped".
inline constexpr std::string_view EffectPoolFull = "audio: all {} effect channels play; {} dropped";
inline constexpr std::string_view LogPlayEffect = "audio: effect {}";
inline constexpr std::string_view LogStopEffect = "audio: effect {} stopped";
inline constexpr std::string_view LogPlayBgm = "audio: music {}";

// Scrolling lists: the child of a row that the reveal animation flips.
inline constexpr std::string_view RowViewsChild = "Views";

// Tab toggles.
inline constexpr std::string_view LanguageNameMissing = "SelectLangItem: language {} has no display name; its code is shown";
inline constexpr std::string_view ToggleMissingChild = "tab toggle {}: no child {}; its look is left as it is";
inline constexpr std::string_view ToggleMissingCaption = "tab toggle {}: no caption label at {}; not captioned";

// Component pools.
inline constexpr std::string_view PoolInitedTwice = "component pool {}: set up already; the first setup is kept";
inline constexpr std::string_view PoolNoTemplate = "component pool: no template object given";
// Pool name first, then the count: Row and -2 give "component pool Row: a count of -2 copies is
// below zero".
inline constexpr std::string_view PoolNegativeCount = "component pool {}: a count of {} copies is below zero";
inline constexpr std::string_view PoolNoParent = "component pool {}: no parent for the copies";
inline constexpr std::string_view PoolCopyDestroyed = "component pool {}: a free copy has been destroyed";
inline constexpr std::string_view PoolCopyWithoutComponent = "component pool: the copy {} lacks the pooled component";
inline constexpr std::string_view PoolNoName = "(no template)";
// The shared dialogs: the ids of the windows opened by id, breadcrumb names, fallbacks and keys.
inline constexpr std::string_view TipsUIId = "TipsUI";
inline constexpr std::string_view SecondaryConfirmUIId = "SecondaryConfirmUI";
inline constexpr std::string_view ObtainItemsUIId = "ObtainItemsUI";
inline constexpr std::string_view ConfirmUIName = "ConfirmUI";
inline constexpr std::string_view ForbidAccountUIName = "ForbidAccountUI";
inline constexpr std::string_view ConfirmButtonName = "confirmBtn";
inline constexpr std::string_view CloseButtonName = "closeBtn";
inline constexpr std::string_view GoodsTipWithoutItem = "goods tip: no item given; nothing shown";
inline constexpr std::string_view HelpTipBlankTitle = "help tip: blank title; the fallback title is shown";
inline constexpr std::string_view HelpTipBlankContent = "help tip: blank text; the fallback text is shown";
// Display text in itself, unlike KeyConfirmTitle and the button keys below, which go through
// UIUtil::Local first.
inline constexpr std::string_view HelpTipFallbackTitle = "Tips";
inline constexpr std::string_view HelpTipFallbackContent = "...";
inline constexpr std::string_view OwnedCountFormat = "{}";
inline constexpr std::string_view StoreLinkRefused = "update notice: the store link '{}' is not a secure web address; not opened";
// SecondaryConfirmUIProperties passes this and the two button keys to UIUtil::Local while a record
// is built; they are keys for that lookup, not wording to edit.
inline constexpr std::string_view KeyConfirmTitle = "common_confirm_title";
inline constexpr std::string_view KeyConfirmButton = "common_btn_confirm";
inline constexpr std::string_view KeyCancelButton = "common_btn_cancel";
inline constexpr std::string_view KeyRegionNotice = "forbid_account_tip";
inline constexpr std::string_view KeyRegionNoticeArgument = "forbid_account_region";
// Icons: warnings and the fixed parts of sprite names.
inline constexpr std::string_view IconMissingAtlas = "IconUtil: no atlas {} for the sprite {}; the placeholder stands in";
inline constexpr std::string_view IconMissingSprite = "IconUtil: atlas {} has no sprite {}; the placeholder stands in";
// Sprite first, then where it was sought; the two messages above take the atlas first, so their
// argument order cannot be copied here.
inline constexpr std::string_view IconMissingFile = "IconUtil: no sprite {} in {}; the placeholder stands in";
// The bounds are part of the text: clamping to 1..4 turns 0 into 1 and 5 into 4.
inline constexpr std::string_view IconQualityOutOfRange = "IconUtil: quality frame {} is outside 1..4; clamped";
inline constexpr std::string_view IconLeagueNextPrefix = "next_";
inline constexpr std::string_view IconNextOutOfPlayoffs = "next_out_of_playoffs";
inline constexpr std::string_view IconNextPlayoffElimination = "next_playoff_elimination";
inline constexpr std::string_view IconNextPlayoffs = "next_playoffs";
// Starts with IconLeagueNextPrefix too, so a test for next_ also matches these button names.
inline constexpr std::string_view IconMainNextBtnPrefix = "next_btn_";
inline constexpr std::string_view IconMainNextBtnDefault = "next_btn_default";
inline constexpr std::string_view IconLeagueSuffix = "_league";
// Pads to at least three digits and wants an integer: 7 gives 007, 42 gives 042, 1234 stays 1234.
inline constexpr std::string_view IconCountryNumberFormat = "{:03d}";
inline constexpr std::string_view IconEquipSeparator = "_";
inline constexpr std::string_view IconQualityBgPrefix = "quality_";
inline constexpr std::string_view IconPitchBallPrefix = "pitch_";
// Four entries, so an index must lie in 0 to 3; plain array access does not check it.
inline constexpr std::string_view IconPitchBallRates[4] = {"rate_low", "rate_mid", "rate_high", "rate_top"};
inline constexpr std::string_view IconTrainPersonalBgPrefix = "personal_bg_";
// Names with personal_bg_ begin with this as well, so a prefix test has to try the longer one
// first.
inline constexpr std::string_view IconTrainPersonalPrefix = "personal_";
inline constexpr std::string_view IconTrainSpecialPrefix = "special_";
inline constexpr std::string_view IconShopDiamondPrefix = "diamond_";

// Quality colours, index = quality.
inline constexpr std::string_view QualityColors[7] = {"#FFFFFF", "#5FD35F", "#4FA3F7", "#B36BF2",
                                                      "#F5A623", "#F25454", "#FFD94A"};

// Image fonts.
inline constexpr std::string_view ImageFontAtlasFolder = "SpriteAtlas/ImageFont/";
inline constexpr std::string_view ImageFontGlyphPrefix = "char_";
inline constexpr std::string_view ImageFontDefaultText = "0";
inline constexpr std::string_view ImageFontReplaced = ",";
// With each comma replaced by this, 1,234 becomes 1.234.
inline constexpr std::string_view ImageFontReplacement = ".";
// A glyph sprite of this name stands for a blank in the font's art.
inline constexpr std::string_view ImageFontEmptyGlyph = "empty";
inline constexpr std::string_view ImageFontMissingGlyph = "image font: atlas {} has no glyph {}; a blank stands in";

// Number roll-ups: the decimal display of the float roll-ups.
inline constexpr std::string_view DecimalDisplayFormat = "{:.2f}";
// The national-team invitation: its text key and the text it is typed over.
inline constexpr std::string_view KeyTeamInvite = "team_invite_desc";
inline constexpr std::string_view TeamInviteInitialText = "";
// Rewarded-video buttons.
inline constexpr std::string_view VideoWithoutAds = "video button {}: no ad manager to show the video; nothing happens";
// The radar grid.
inline constexpr std::string_view RadarNothingDrawn = "RegularPolygonDraw: radius {}, {} sides and {} rings draw no grid";
inline constexpr std::string_view RadarWithoutLines =
    "RegularPolygonDraw on {}: the line template or the line container is not set; nothing drawn";

// The tutorial guide's components.
inline constexpr std::string_view RegGuideWithoutGuide = "RegGuideUI on {}: guideBase is not set; no guide registered";
// First the object, then whatever is not set, as one piece of text.
inline constexpr std::string_view GuideFieldsMissing = "MainUIGuide on {}: {} not set; the step is not shown";
inline constexpr std::string_view MainUIName = "MainUI";

// The shared list rows.
inline constexpr std::string_view HomeRunTotalFormat = "{} HR";
inline constexpr std::string_view HomeRunCountPlaceholder = "?";
// The plus is literal text, not derived from the value: 5 gives +5 and 0 gives +0.
inline constexpr std::string_view ClutchScoreFormat = "+{}";
inline constexpr std::string_view KeyClutchOffense = "clutch_offense";
// The first argument stands left of the dash: 10 and 4 give 10-4.
inline constexpr std::string_view WinLoseFormat = "{}-{}";
// The role selection.
inline constexpr std::string_view RoleSlotsCount = "SelectRoleListView: {} role places";

}  // namespace Pellagon::ShellTexts
