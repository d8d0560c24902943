#pragma once

#include "foundation/core/Singleton.h"

#include <cstddef>
#include <deque>
#include <exception>
#include <list>
#include <mutex>
#include <string>
#include <string_view>

namespace Pellagon {

// The trail a crash report carries: a rolling list of breadcrumbs (screens, buttons, server
// commands, tips, service events) packed into a few custom keys, the last command details, the
// device description and a snapshot of the role. Safe from any thread; no operation throws.
class CrashLogManager : public Singleton<CrashLogManager> {
public:
    static constexpr int upLineCountLimit = 5;       // breadcrumb keys
    static constexpr std::size_t upLineWordLimit = 1000;  // bytes per key
    static constexpr std::size_t upLogLimit = 200;   // breadcrumbs kept
    static constexpr std::size_t crashLogCharLimit = 400;  // characters of a crash log line

    // Commands are named by their command id's name (for example "MailList").
    void LogSendCommond(std::string_view commandName);
    void LogSendCommondDetail(std::string_view commandName, std::string_view content);
    void LogCommondBack(std::string_view commandName);
    void LogCommondBackDetail(std::string_view commandName, std::string_view response);

    void LogWindowOpen(std::string_view windowId);
    void LogWindowClose(std::string_view windowId);
    void LogButtonTrig(std::string_view windowName, std::string_view buttonName);
    void LogTip();
    void LogOther(std::string_view msg);

    // Writes the device description once the crash SDK is ready.
    void LogAfterCrashSdkInitSuccess();

    // Writes the role snapshot of the UserInfo port; while the port is empty, or when it throws, the
    // key keeps its previous value and a warning is logged.
    void LogUserInfo();

    void AddCrashLog(std::string_view message);
    void AddCrashException(const std::exception& exception);

    void AddToLogList(std::string_view entry);
    void AddSceneData(std::string_view key, std::string_view value);

    // The breadcrumbs, newest first.
    std::list<std::string> LogList() const;

private:
    friend class Singleton<CrashLogManager>;
    CrashLogManager() = default;

    void PushCrumb(std::string_view entry);
    void WriteLogKeys();

    mutable std::mutex mutex_;
    // The breadcrumbs, newest first, each followed by the list separator, in one text: each key's
    // value is a slice of it, so a breadcrumb copies no other one.
    std::string trail_;
    std::deque<std::size_t> crumbSizes_;  // newest first, without the separator
};

}  // namespace Pellagon
