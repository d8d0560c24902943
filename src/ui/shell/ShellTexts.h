#pragma once

#include <string_view>

// Fixed texts of the UI shell.
namespace Pellagon::ShellTexts {

inline constexpr std::string_view LogTip = "tip: {}";

// Screens and the frame.
inline constexpr std::string_view ScreenTemplateFolder = "ui/screens/";
inline constexpr std::string_view UISettingsFile = "ui/UISettings";
inline constexpr std::string_view DefaultFrameTemplate = "UIFrame";
inline constexpr std::string_view StartScreenId = "LoadingUI";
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
inline constexpr std::string_view NoCurrentWindow = "(none)";
inline constexpr std::string_view NoFrameComponent = "frame template {}: no UIFrame on its root";
inline constexpr std::string_view UISettingsMissing = "UI settings {}: no such file; the frame registers no screen";
inline constexpr std::string_view UISettingsDamaged = "UI settings {}: {}; the frame registers no screen";

// The controller.
inline constexpr std::string_view LogShowPanel = "UIController: show {}";
inline constexpr std::string_view LogOpenWindow = "UIController: open {}";
inline constexpr std::string_view LogCloseWindow = "UIController: close {}";
inline constexpr std::string_view LogCloseAll = "UIController: close all";
inline constexpr std::string_view HidePanelWithoutId = "UIController: HidePanel without a screen id";
inline constexpr std::string_view NoFrame = "UIController: no screen frame to show {}";

// Layout helpers.
inline constexpr std::string_view BlankComponentPath = "GetComponentAtPath: no path given";
inline constexpr std::string_view NoChildAtPathBefore = "GetComponentAtPath: no child at '";
inline constexpr std::string_view NoChildAtPathAfter = "'";

// Audio: the settings keys (1 on, -1 off) and the clips the screens play.
inline constexpr std::string_view MusicSettingKey = "audio.music";
inline constexpr std::string_view SoundSettingKey = "audio.sound";
inline constexpr std::string_view ClickSound = "click";
inline constexpr std::string_view NoticeSound = "notice";
inline constexpr std::string_view DefaultBgm = "main";
inline constexpr std::string_view LogEffectPool = "audio: {} effect channels";
inline constexpr std::string_view UnknownEffect = "audio: no sound effect named ";
inline constexpr std::string_view EffectPoolFull = "audio: all {} effect channels play; {} dropped";
inline constexpr std::string_view LogPlayEffect = "audio: effect {}";
inline constexpr std::string_view LogStopEffect = "audio: effect {} stopped";
inline constexpr std::string_view LogPlayBgm = "audio: music {}";

}  // namespace Pellagon::ShellTexts
