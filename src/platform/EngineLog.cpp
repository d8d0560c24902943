/*
 * Sends each line through one spdlog logger to a ring of recent lines, to stderr and to log files
 * once opened. The logger and its sinks live in a single Log object made on first use, and all the
 * public calls except OpenFile's error path go through it. Warnings and errors are counted apart
 * from the sinks, so the counts do not depend on what a sink shows or keeps.
 */
#include "platform/EngineLog.h"

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <atomic>
#include <deque>
#include <iostream>
#include <mutex>

namespace Pellagon::Platform {
namespace {

constexpr std::size_t kRecentLines = 512;

// Our names of the levels; an exception is logged at the critical level.
std::string_view LevelName(spdlog::level::level_enum level) {
    switch (level) {
    case spdlog::level::warn: return "warning";
    case spdlog::level::err: return "error";
    case spdlog::level::critical: return "exception";
    default: return "info";
    }
}

// The %* flag of the patterns: the level by our name, so that a line carries its level once.
class LevelFlag : public spdlog::custom_flag_formatter {
public:
    // The name goes in without a terminator, since the buffer tracks its own length.
    void format(const spdlog::details::log_msg& msg, const std::tm&, spdlog::memory_buf_t& dest) override {
        std::string_view name = LevelName(msg.level);
        dest.append(name.data(), name.data() + name.size());
    }
    // spdlog copies a pattern formatter together with its custom flags, so each flag must be able
    // to duplicate itself.
    std::unique_ptr<custom_flag_formatter> clone() const override { return std::make_unique<LevelFlag>(); }
};

std::unique_ptr<spdlog::formatter> Pattern(const std::string& pattern) {
    auto formatter = std::make_unique<spdlog::pattern_formatter>();
    // The flag must be added before the pattern is set: set_pattern compiles the text at once and
    // looks up '*' among the flags known by then.
    formatter->add_flag<LevelFlag>('*').set_pattern(pattern);
    return formatter;
}

// The newest lines, kept for tests; clearing it is safe while other threads log.
class RecentSink : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<std::string> Lines() {
        // This is the mutex of base_sink, which already holds it when it calls sink_it_. Locking
        // it again inside sink_it_ would deadlock.
        std::lock_guard lock(mutex_);
        return {lines_.begin(), lines_.end()};
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        std::string line(LevelName(msg.level));
        line += ": ";
        // The payload is a view that need not end in a null, hence the explicit size.
        line.append(msg.payload.data(), msg.payload.size());
        lines_.push_back(std::move(line));
        // One line comes in per call, so dropping one is enough: the 513th line pushes out the
        // first.
        if (lines_.size() > kRecentLines)
            lines_.pop_front();
    }
    void flush_() override {}

private:
    std::deque<std::string> lines_;
};

struct Log {
    std::shared_ptr<RecentSink> recent = std::make_shared<RecentSink>();
    // Kept by its own type beside the logger, so that SetStderrEnabled can change the level of
    // this sink alone.
    std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> console =
        std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    std::shared_ptr<spdlog::logger> logger;
    std::mutex fileMutex;
    std::atomic<std::uint64_t> warnings{0};
    std::atomic<std::uint64_t> errors{0};

    Log() {
        // The part between %^ and %$ is coloured, here the level name, as in "[12:30:05.250]
        // [warning] text".
        console->set_formatter(Pattern("[%H:%M:%S.%e] [%^%*%$] %v"));
        logger = std::make_shared<spdlog::logger>("engine", spdlog::sinks_init_list{recent, console});
        logger->set_level(spdlog::level::trace);
        // Warnings and worse are flushed at once, so they reach the file even if the process dies
        // soon after; info lines may wait in the buffer.
        logger->flush_on(spdlog::level::warn);
    }
};

Log& Instance() {
    static Log log;
    return log;
}

void Write(spdlog::level::level_enum level, std::string_view text) {
    // The text is passed as an argument and not as the format, so braces in it are printed as they
    // stand: "{x}" stays "{x}".
    Instance().logger->log(level, "{}", text);
}

}  // namespace

void EngineLog::Info(std::string_view text) { Write(spdlog::level::info, text); }
void EngineLog::Warning(std::string_view text) {
    ++Instance().warnings;
    Write(spdlog::level::warn, text);
}
void EngineLog::Error(std::string_view text) {
    ++Instance().errors;
    Write(spdlog::level::err, text);
}
void EngineLog::Exception(std::string_view text) {
    ++Instance().errors;
    Write(spdlog::level::critical, text);
}

void EngineLog::OpenFile(const std::filesystem::path& file) {
    Log& log = Instance();
    std::lock_guard lock(log.fileMutex);
    try {
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string());
        sink->set_formatter(Pattern("[%Y-%m-%d %H:%M:%S.%e] [%*] %v"));
        log.logger->sinks().push_back(std::move(sink));
    } catch (const std::exception& e) {
        // Goes straight to stderr and not through the logger, so it shows even when the console
        // sink is off. Logging carries on with the sinks already there.
        std::cerr << "engine log: cannot open " << file << ": " << e.what() << '\n';
    }
}

std::vector<std::string> EngineLog::RecentLines() { return Instance().recent->Lines(); }

void EngineLog::ClearRecent() { Instance().recent->Clear(); }

std::uint64_t EngineLog::WarningCount() { return Instance().warnings; }
std::uint64_t EngineLog::ErrorCount() { return Instance().errors; }

void EngineLog::SetStderrEnabled(bool enabled) {
    Instance().console->set_level(enabled ? spdlog::level::trace : spdlog::level::off);
}

}  // namespace Pellagon::Platform
