#pragma once

#include <string_view>

// The gallery's fixed texts: file names, its report lines and the contact sheet.
namespace Pellagon::Gallery::GalleryTexts {

inline constexpr std::string_view Usage = "usage: pellagon_gallery [--out DIR] [--screen ID]\n";
inline constexpr std::string_view DefaultOut = "gallery";
inline constexpr std::string_view SampleStoreLink = "https://example.org/pellagon";
inline constexpr std::string_view UnexpectedArgument = "pellagon_gallery: unexpected argument '{}'\n";
inline constexpr std::string_view RoleName = "Gallery {} {}";
inline constexpr std::string_view DrafteeName = "Draftee {}";
inline constexpr std::string_view DraftedRoleName = "R. Gallery";  // the role on the board
inline constexpr std::string_view NoCareerData = "no club or country to make the gallery's careers with";
inline constexpr std::string_view PictureName = "{}-{}.png";
inline constexpr std::string_view IndexName = "index.html";
inline constexpr std::string_view UnknownScreen = "pellagon_gallery: no state of the screen {}\n";
inline constexpr std::string_view ScreenWithoutState = "{}: registered, but the gallery has no state of it";
inline constexpr std::string_view StateFailed = "{}: state {} failed: {}";
inline constexpr std::string_view ScreenNotOpen = "{}: state {} left the screen closed";
inline constexpr std::string_view PictureFailed = "{}: cannot write {}";
inline constexpr std::string_view MissingKey = "{}: state {}: the localisation table has no key {} ({})";
inline constexpr std::string_view LogLine = "{}: state {}: {}";
inline constexpr std::string_view FindingLine = "{}: state {}: {} {}: {}";
inline constexpr std::string_view ScreenLine = "{}: {} states, {} errors, {} warnings, {} clipped texts, {} small buttons, {} outside the safe area";
inline constexpr std::string_view Summary = "gallery: {} screens, {} states, {} findings; pictures in {}";

inline constexpr std::string_view IndexHead =
    "<!doctype html><html><head><meta charset=\"utf-8\"><title>Pellagon gallery</title><style>"
    "body{{font-family:sans-serif;background:#222;color:#eee}}figure{{display:inline-block;margin:8px;"
    "vertical-align:top}}img{{width:240px;border:1px solid #555}}li.bad{{color:#f88}}</style></head><body>"
    "<h1>Pellagon gallery</h1>\n";
inline constexpr std::string_view IndexScreen = "<h2 id=\"{0}\">{0}</h2>\n";
inline constexpr std::string_view IndexFigure =
    "<figure><a href=\"{0}\"><img src=\"{0}\" alt=\"{1}\"></a><figcaption>{1}</figcaption></figure>\n";
inline constexpr std::string_view IndexFinding = "<li class=\"bad\">{}</li>\n";
inline constexpr std::string_view IndexTail = "</body></html>\n";

// The mailbox's mails, as a game server might send them.
inline constexpr std::string_view MailTitle = "Welcome to the new season";
inline constexpr std::string_view MailContent =
    "The new season starts soon. Thank you for playing! Here is a small gift to help your training.";
inline constexpr std::string_view MailReward = "1:1:500|1:2:20|3:300001:3";

}  // namespace Pellagon::Gallery::GalleryTexts
