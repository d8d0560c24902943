/*
 * Collects what a crash report would carry in one mutex-guarded state shared by the whole process.
 * Setters change the memory copy and, for ids, keys, log lines and exceptions, also append a
 * tab-separated line to the file if one is open. Getters return copies made under the lock, so
 * callers can use them while other threads go on recording.
 */
#include "platform/CrashReporter.h"

#include <fstream>
#include <mutex>

namespace Pellagon::Platform {
namespace {

// Bounds the memory a long session can take; the file keeps everything.
constexpr std::size_t kMaxLines = 2000;
constexpr std::size_t kMaxExceptions = 500;

struct State {
    std::mutex mutex;
    std::string userId;
    bool uncaughtFatal = false;
    std::map<std::string, std::string> keys;
    std::vector<std::string> lines;
    std::vector<CrashReporter::HandledException> exceptions;
    std::ofstream file;

    // The caller must hold the mutex, which keeps lines from interleaving. Each line is flushed at
    // once, so it has left the stream's buffer if the process dies right after.
    void Append(std::string_view kind, std::string_view text) {
        if (file.is_open())
            file << kind << '\t' << text << '\n' << std::flush;
    }
};

State& Shared() {
    static State state;
    return state;
}

// Drops the oldest entry once the cap is reached: with 2000 lines held, the next one erases the
// first and the size stays 2000.
template <typename T>
void PushBounded(std::vector<T>& list, T value, std::size_t cap) {
    if (list.size() >= cap)
        list.erase(list.begin());
    list.push_back(std::move(value));
}

}  // namespace

void CrashReporter::SetUserId(std::string_view id) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    s.userId = id;
    s.Append("user", id);
}

void CrashReporter::SetReportUncaughtAsFatal(bool fatal) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    s.uncaughtFatal = fatal;
}

bool CrashReporter::ReportsUncaughtAsFatal() {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    return s.uncaughtFatal;
}

void CrashReporter::SetCustomKey(std::string_view key, std::string_view value) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    // A repeated key overwrites its value here, while the file gains a line each time: level=3 and
    // then level=4 leaves one entry in memory and two lines on disk.
    s.keys[std::string(key)] = value;
    if (s.file.is_open())  // the line is built only when a file takes it
        s.Append("key", std::string(key) + "=" + std::string(value));
}

void CrashReporter::Log(std::string_view line) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    PushBounded(s.lines, std::string(line), kMaxLines);
    s.Append("log", line);
}

void CrashReporter::RecordException(std::string_view type, std::string_view message) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    PushBounded(s.exceptions, HandledException{std::string(type), std::string(message)}, kMaxExceptions);
    s.Append("exception", std::string(type) + ": " + std::string(message));
}

void CrashReporter::OpenFile(const std::filesystem::path& file) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    // Opening a stream that is already open fails, so the old file is closed first. Append mode
    // keeps what earlier sessions wrote. If the open fails, recording goes on in memory only.
    s.file.close();
    s.file.open(file, std::ios::app);
}

std::string CrashReporter::UserId() {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    return s.userId;
}

std::map<std::string, std::string> CrashReporter::CustomKeys() {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    return s.keys;
}

std::vector<std::string> CrashReporter::LogLines() {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    return s.lines;
}

std::vector<CrashReporter::HandledException> CrashReporter::Exceptions() {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    return s.exceptions;
}

// An open file stays open and keeps its contents, so later records are still appended to it.
void CrashReporter::Reset() {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    s.userId.clear();
    s.uncaughtFatal = false;
    s.keys.clear();
    s.lines.clear();
    s.exceptions.clear();
}

}  // namespace Pellagon::Platform
