/*
 * Keeps the breadcrumb trail and hands it to the platform's crash reporter as custom keys, next to
 * the command details, the device text and the role text. The breadcrumb calls meet in
 * AddToLogList, which under mutex_ puts the entry in front, drops the oldest one past the limit
 * and rewrites the keys. The other values go straight to AddSceneData, which takes no lock.
 * Failures are reported with BaseDebug::LogWarning, which comes back into AddCrashLog; that path
 * must not add a breadcrumb, since the same thread may hold mutex_, which is not recursive.
 */
#include "foundation/core/CrashLogManager.h"

#include "foundation/FoundationPorts.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CoreTexts.h"
#include "foundation/core/ExceptionText.h"
#include "platform/CrashReporter.h"
#include "platform/Device.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace Pellagon {
namespace {

// The first `limit` characters of a UTF-8 text, never splitting a character.
std::string_view FirstCharacters(std::string_view text, std::size_t limit) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character, so the others are counted. With limit
        // 2, "aéb" counts a at byte 0 and é at byte 1, skips byte 2, and finds the count full at
        // byte 3, so the first 3 bytes are returned.
        bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (startsCharacter && characters++ == limit)
            return text.substr(0, i);
    }
    return text;
}

std::string Joined(std::string_view first, std::string_view mark, std::string_view second = {}) {
    std::string text;
    text.reserve(first.size() + mark.size() + second.size());
    text.append(first).append(mark).append(second);
    return text;
}

// Label and value pairs, then one closing separator. A new field needs its two placeholders as
// well, since fmt silently ignores surplus arguments.
std::string DeviceDescription() {
    using namespace CoreTexts;
    auto hardware = Platform::Device::Hardware();
    // The device's name and unique id stay out: crash reports are not to identify the player.
    return fmt::format("{}{}{}{}{}{}{}{}{}{}{}{}{}{}{}{}{}", DeviceModelLabel,
                       Platform::Device::Model(), GraphicsNameLabel, hardware.graphicsDeviceName,
                       GraphicsVendorLabel, hardware.graphicsDeviceVendor, ProcessorLabel,
                       hardware.processorType, OperatingSystemLabel, Platform::Device::OSName(),
                       SystemMemoryLabel, hardware.systemMemoryMB, GraphicsMemoryLabel,
                       hardware.graphicsMemoryMB, GraphicsApiLabel, hardware.graphicsApi, splitStr);
}

}  // namespace

void CrashLogManager::LogSendCommond(std::string_view commandName) {
    AddToLogList(Joined(commandName, CoreTexts::UpSign));
}

void CrashLogManager::LogSendCommondDetail(std::string_view commandName, std::string_view content) {
    AddSceneData(CoreTexts::sendCommondDetailName, Joined(commandName, CoreTexts::keyValueSplitStr, content));
}

void CrashLogManager::LogCommondBack(std::string_view commandName) {
    AddToLogList(Joined(commandName, CoreTexts::DownSign));
}

void CrashLogManager::LogCommondBackDetail(std::string_view commandName, std::string_view response) {
    AddSceneData(CoreTexts::commondBackDetailName, Joined(commandName, CoreTexts::keyValueSplitStr, response));
}

void CrashLogManager::LogWindowOpen(std::string_view windowId) {
    if (!windowId.empty())
        AddToLogList(Joined(windowId, CoreTexts::OpenWindowSign));
}

void CrashLogManager::LogWindowClose(std::string_view windowId) {
    if (!windowId.empty())
        AddToLogList(Joined(windowId, CoreTexts::closeWindowSign));
}

void CrashLogManager::LogButtonTrig(std::string_view windowName, std::string_view buttonName) {
    AddToLogList(Joined(windowName, CoreTexts::trigButtonSign, buttonName));
}

void CrashLogManager::LogTip() { AddToLogList(CoreTexts::messageShortName); }

void CrashLogManager::LogOther(std::string_view msg) {
    if (!msg.empty())
        AddToLogList(Joined(msg, CoreTexts::OtherSign));
}

void CrashLogManager::LogAfterCrashSdkInitSuccess() {
    try {
        AddSceneData(CoreTexts::deviceInfoName, DeviceDescription());
    } catch (const std::exception& e) {
        BaseDebug::LogWarning(Joined(CoreTexts::CrashSdkFailedText, e.what()));
    }
}

void CrashLogManager::LogUserInfo() {
    try {
        // Get throws std::logic_error while the port is empty, and the snapshot is built before
        // AddSceneData is entered, so either failure leaves the key untouched.
        AddSceneData(CoreTexts::userInfoName, FoundationPorts::UserInfo.Get()->UserInfo());
    } catch (const std::exception& e) {
        BaseDebug::LogWarning(Joined(CoreTexts::UserInfoFailedText, e.what()));
    }
}

void CrashLogManager::AddCrashLog(std::string_view message) {
    // A failing SDK log is dropped silently: a warning here would loop back into this call.
    try {
        Platform::CrashReporter::Log(FirstCharacters(message, crashLogCharLimit));
    } catch (...) {
    }
}

void CrashLogManager::AddCrashException(const std::exception& exception) {
    try {
        // Goes first, so the text is in the logs even if recording fails. It must stay a warning:
        // LogError would call this method again without end.
        BaseDebug::LogWarning(Joined(CoreTexts::CrashExceptionText, ExceptionText(exception)));
        Platform::CrashReporter::RecordException(ExceptionTypeName(exception), exception.what());
    } catch (const std::exception& e) {
        BaseDebug::LogWarning(Joined(CoreTexts::CrashSdkFailedText, e.what()));
    }
}

void CrashLogManager::AddToLogList(std::string_view entry) {
    try {
        std::lock_guard lock(mutex_);
        PushCrumb(entry);
        // At the 201st breadcrumb the oldest, which ends the trail, is cut off with its separator,
        // and 200 stay.
        if (crumbSizes_.size() > upLogLimit) {
            trail_.resize(trail_.size() - crumbSizes_.back() - CoreTexts::listSplitStr.size());
            crumbSizes_.pop_back();
        }
        WriteLogKeys();
    } catch (const std::exception& e) {
        // The lock was released on leaving the try block, so this warning is logged without it.
        BaseDebug::LogWarning(Joined(CoreTexts::BreadcrumbFailedText, e.what()));
    }
}

// All or nothing, so that the trail and the sizes always agree.
void CrashLogManager::PushCrumb(std::string_view entry) {
    const std::string_view split = CoreTexts::listSplitStr;
    // The size goes in first because it is easy to take back: if the trail cannot grow, insert
    // leaves it as it was and the size is popped again.
    crumbSizes_.push_front(entry.size());
    try {
        trail_.insert(0, entry.size() + split.size(), '\0');
    } catch (...) {
        crumbSizes_.pop_front();
        throw;
    }
    // Fills the gap just made with the entry and then the separator; nothing here allocates, so it
    // cannot fail halfway.
    std::copy(split.begin(), split.end(), std::copy(entry.begin(), entry.end(), trail_.begin()));
}

// Packs the breadcrumbs, newest first, into keys 1 to upLineCountLimit of about upLineWordLimit
// bytes each. An entry that does not fit closes the current key, even an empty one. Runs on every
// breadcrumb, so the key names are made once.
void CrashLogManager::WriteLogKeys() {
    // The caller holds mutex_, since the slices below view trail_ and are valid only until it
    // changes.
    static const std::array<std::string, upLineCountLimit> keyNames = [] {
        std::array<std::string, upLineCountLimit> names;
        for (int i = 0; i < upLineCountLimit; ++i)
            names[std::size_t(i)] = fmt::format("{}{}", CoreTexts::logListName, i + 1);
        return names;
    }();
    const std::string_view trail = trail_;
    std::size_t key = 0;
    std::size_t keyStart = 0;
    std::size_t keyLength = 0;
    for (std::size_t crumb : crumbSizes_) {
        // The separator is not counted here, so a value can reach 1001 bytes: after a 600-byte
        // entry keyLength is 601, and a 399-byte one still fits (601 + 399 = 1000). A first entry
        // of 1200 bytes closes key 1 empty and goes whole into key 2.
        if (keyLength + crumb > upLineWordLimit) {
            AddSceneData(keyNames[key], trail.substr(keyStart, keyLength));
            // keyLength includes the separators, so the next slice starts exactly at an entry.
            keyStart += keyLength;
            keyLength = 0;
            // With the last key written, the older breadcrumbs stay in the trail but reach no key.
            if (++key == keyNames.size())
                return;
        }
        keyLength += crumb + CoreTexts::listSplitStr.size();
    }
    if (keyLength > 0)
        AddSceneData(keyNames[key], trail.substr(keyStart, keyLength));
}

void CrashLogManager::AddSceneData(std::string_view key, std::string_view value) {
    try {
        Platform::CrashReporter::SetCustomKey(key, value);
    } catch (const std::exception& e) {
        BaseDebug::LogWarning(Joined(CoreTexts::CrashSdkFailedText, e.what()));
    }
}

std::list<std::string> CrashLogManager::LogList() const {
    std::lock_guard lock(mutex_);
    std::list<std::string> crumbs;
    // Walks the trail by the stored sizes, not by searching for separators, so an entry that
    // itself contains a line break comes back whole. With sizes 4 and 6 the entries start at 0 and
    // 5.
    std::size_t at = 0;
    for (std::size_t crumb : crumbSizes_) {
        crumbs.emplace_back(trail_, at, crumb);
        at += crumb + CoreTexts::listSplitStr.size();
    }
    return crumbs;
}

}  // namespace Pellagon
