/*
 * Measures a message and decides whether it has to scroll. A narrow one is parked at x 0; one of
 * at least MESSAGE_MIN_WIDTH gets an endless tween, kept in messageTween so that the next call can
 * stop it.
 */
#include "ui/shell/anim/screens/MainUIAnim.h"

#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace Pellagon {

namespace {

int CharacterCount(const std::string& utf8) {
    // Counts the bytes that do not continue a UTF-8 character, those whose top two bits are not
    // 10: "né" has three bytes and counts as 2.
    return static_cast<int>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

void MainUIAnim::DeclareFields(Platform::FieldList& fields) { fields.Add("message", &MainUIAnim::message); }

void MainUIAnim::PlayGlobalMessageAnim() {
    if (message == nullptr)
        return;
    // The width read below must belong to the current text, so the layout is brought up to date
    // first.
    Platform::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(*message);
    // Done before the width check, so an old scroll cannot go on moving a message that now fits.
    if (messageTween.IsActive())
        messageTween.Kill();
    float width = message->Size().x;
    float y = message->AnchoredPosition().y;
    if (width < MESSAGE_MIN_WIDTH) {
        message->SetAnchoredPosition({0, y});
        return;
    }
    message->SetAnchoredPosition({MESSAGE_MIN_WIDTH, y});
    auto* label = message->Object().GetComponent<Platform::UI::Text>();
    int characters = label != nullptr ? CharacterCount(label->GetText()) : 0;
    // 0.4 s per character, but at least 5 s: 10 characters would give 4 and get 5, while 30 get
    // 12. Without a label the minimum applies.
    float seconds = std::max(5.0f, 0.4f * static_cast<float>(characters));
    // Runs from the start at 490 until the message has moved its whole width past 0: at 600 wide,
    // it covers 1090 units per round.
    messageTween = Platform::TweenShortcuts::AnchorPosX(*message, -width, seconds).SetEase(Platform::Ease::Linear).SetLoops(-1);
}

}  // namespace Pellagon
