/*
 * Gathers facts about the machine from environment variables, /proc, /sys and system calls, with a
 * plain fallback when a source gives nothing. Language and country share one locale lookup, and a
 * setting takes precedence for the country. The clipboard, the last opened address and the making
 * of the device id are guarded by one mutex, while the fixed network answer is a separate atomic.
 * Clipboard text and the opened address live in process memory, and an opened address is also
 * logged.
 */
#include "platform/Device.h"

#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"
#include "platform/EngineLog.h"
#include "platform/Random.h"
#include "platform/Settings.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdlib>
#include <fmt/format.h>
#include <mutex>
#include <random>

namespace Pellagon::Platform {
namespace {

// Built on first call, so it is ready even for code that runs during static initialisation. The
// two accessors below return bare references without locking: callers take this mutex first.
std::mutex& StateMutex() {
    static std::mutex mutex;
    return mutex;
}
std::string& ClipboardText() {
    static std::string text;
    return text;
}
std::string& OpenedUrl() {
    static std::string url;
    return url;
}

// "zh_CN.UTF-8" -> {"zh", "CN"}
std::pair<std::string, std::string> Locale() {
    // A value of C or POSIX moves on to the next variable. With LC_ALL=C.UTF-8 and
    // LANG=pt_BR.UTF-8, the first is cut to "C" and skipped, and the second gives {"pt", "BR"}.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value == nullptr || *value == '\0')
            continue;
        std::string locale(value);
        locale = locale.substr(0, locale.find_first_of(".@"));
        if (locale == "C" || locale == "POSIX")
            continue;
        auto sep = locale.find_first_of("_-");
        if (sep == std::string::npos)
            return {locale, ""};
        return {locale.substr(0, sep), locale.substr(sep + 1)};
    }
    return {"en", ""};
}

std::string Trimmed(std::string text) {
    // The cast matters: isspace is undefined for a negative char, which bytes above 127 can be.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    return text;
}

// The first "model name" line of /proc/cpuinfo, or "" when there is none.
std::string ProcessorType() {
    auto cpuinfo = AtomicFile::Read("/proc/cpuinfo");
    if (!cpuinfo)
        return "";
    // A missing "model name" gives npos, which min turns into the text's size; the search for ':'
    // then starts at the end, finds nothing, and the result is "".
    auto colon = cpuinfo->find(':', std::min(cpuinfo->find("model name"), cpuinfo->size()));
    if (colon == std::string::npos)
        return "";
    std::string name = cpuinfo->substr(colon + 1, cpuinfo->find('\n', colon) - colon - 1);
    // A name of spaces alone is erased whole, because min caps npos at its size.
    name.erase(0, std::min(name.find_first_not_of(' '), name.size()));
    return Trimmed(name);
}

}  // namespace

std::string Device::SystemLanguage() {
    auto [language, region] = Locale();
    return region.empty() ? language : language + "-" + region;
}

std::string Device::CountryCode() {
    // The setting "de" gives "DE" whatever the locale says; without it, pt_BR.UTF-8 gives "BR".
    std::string code = Settings::GetString(kDeviceCountryKey);
    if (code.empty())
        code = Locale().second;
    std::transform(code.begin(), code.end(), code.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return code;
}

std::string Device::Model() {
    if (auto name = AtomicFile::Read("/sys/devices/virtual/dmi/id/product_name")) {
        std::string model = Trimmed(*name);
        if (!model.empty())
            return model;
    }
    return "PC";
}

std::string Device::OSName() {
    utsname info{};
    if (uname(&info) != 0)
        return "Linux";
    return std::string(info.sysname) + " " + info.release;
}

std::string Device::AppVersion() { return PELLAGON_VERSION; }

std::string Device::PlatformName() { return "Linux"; }

// The lock spans both the read and the write, so two threads asking for the first time get the
// same id. A blank file counts as a missing one.
std::string Device::UniqueId() {
    std::lock_guard lock(StateMutex());
    auto file = AppPaths::DataDir() / "device-id";
    if (auto id = AtomicFile::Read(file)) {
        std::string trimmed = Trimmed(*id);
        if (!trimmed.empty())
            return trimmed;
    }
    std::mt19937 gen(Random::CryptoSeed());
    // Four 32-bit draws, each zero-padded to eight digits (42 becomes "0000002a"), so the id is
    // always 32 characters long.
    std::string id = fmt::format("{:08x}{:08x}{:08x}{:08x}", gen(), gen(), gen(), gen());
    try {
        AtomicFile::Write(file, id);
    } catch (const std::exception& e) {
        // The caller still gets an id, but as it was not stored, a later call may return a
        // different one.
        EngineLog::Warning(std::string("device id not kept: ") + e.what());
    }
    return id;
}

namespace {
std::atomic<int> fixedReachability{-1};  // -1: ask the device
}  // namespace

void Device::SetNetworkReachableForTest(std::optional<bool> reachable) {
    fixedReachability = reachable ? int(*reachable) : -1;
}

bool Device::IsNetworkReachable() {
    if (int fixed = fixedReachability; fixed >= 0)
        return fixed == 1;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    bool reachable = false;
    for (ifaddrs* it = list; it != nullptr; it = it->ifa_next) {
        bool up = (it->ifa_flags & IFF_UP) && (it->ifa_flags & IFF_RUNNING);
        // An interface without an address does not count. This looks at local interface state and
        // sends nothing over the network.
        if (up && !(it->ifa_flags & IFF_LOOPBACK) && it->ifa_addr != nullptr) {
            reachable = true;
            break;
        }
    }
    freeifaddrs(list);
    return reachable;
}

Device::HardwareFacts Device::Hardware() {
    HardwareFacts facts;
    utsname info{};
    if (uname(&info) == 0)
        facts.deviceName = info.nodename;
    facts.processorType = ProcessorType();
    long pages = sysconf(_SC_PHYS_PAGES);
    long pageSize = sysconf(_SC_PAGE_SIZE);
    // Widened before multiplying so that the byte count does not overflow a 32-bit long: 4194304
    // pages of 4096 bytes give 16384 MB. A failed sysconf returns -1 and leaves the field 0.
    if (pages > 0 && pageSize > 0)
        facts.systemMemoryMB = static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
    return facts;
}

std::string Device::Clipboard() {
    std::lock_guard lock(StateMutex());
    return ClipboardText();
}

void Device::SetClipboard(std::string_view text) {
    std::lock_guard lock(StateMutex());
    ClipboardText() = text;
}

void Device::OpenURL(std::string_view url) {
    {
        std::lock_guard lock(StateMutex());
        OpenedUrl() = url;
    }
    EngineLog::Info(fmt::format("open url: {}", url));
}

std::string Device::LastOpenedUrl() {
    std::lock_guard lock(StateMutex());
    return OpenedUrl();
}

}  // namespace Pellagon::Platform
