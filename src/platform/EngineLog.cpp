#include "platform/EngineLog.h"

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

// The newest lines, kept for tests; clearing it is safe while other threads log.
class RecentSink : public spdlog::sinks::base_sink<std::mutex> {
public:
    std::vector<std::string> Lines() {
        std::lock_guard lock(mutex_);
        return {lines_.begin(), lines_.end()};
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        lines_.emplace_back(msg.payload.data(), msg.payload.size());
        if (lines_.size() > kRecentLines)
            lines_.pop_front();
    }
    void flush_() override {}

private:
    std::deque<std::string> lines_;
};

struct Log {
    std::shared_ptr<RecentSink> recent = std::make_shared<RecentSink>();
    std::shared_ptr<spdlog::sinks::stderr_color_sink_mt> console =
        std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    std::shared_ptr<spdlog::logger> logger;
    std::mutex fileMutex;
    std::atomic<std::uint64_t> warnings{0};
    std::atomic<std::uint64_t> errors{0};

    Log() {
        console->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        logger = std::make_shared<spdlog::logger>("engine", spdlog::sinks_init_list{recent, console});
        logger->set_level(spdlog::level::trace);
        logger->flush_on(spdlog::level::warn);
    }
};

Log& Instance() {
    static Log log;
    return log;
}

void Write(spdlog::level::level_enum level, std::string_view prefix, std::string_view text) {
    Instance().logger->log(level, "{}: {}", prefix, text);
}

}  // namespace

void EngineLog::Info(std::string_view text) { Write(spdlog::level::info, "info", text); }
void EngineLog::Warning(std::string_view text) {
    ++Instance().warnings;
    Write(spdlog::level::warn, "warning", text);
}
void EngineLog::Error(std::string_view text) {
    ++Instance().errors;
    Write(spdlog::level::err, "error", text);
}
void EngineLog::Exception(std::string_view text) {
    ++Instance().errors;
    Write(spdlog::level::err, "exception", text);
}

void EngineLog::OpenFile(const std::filesystem::path& file) {
    Log& log = Instance();
    std::lock_guard lock(log.fileMutex);
    try {
        auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string());
        sink->set_pattern("[%Y-%m-%d %H:%M:%S.%e] [%l] %v");
        log.logger->sinks().push_back(std::move(sink));
    } catch (const std::exception& e) {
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
