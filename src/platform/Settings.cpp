/*
 * Keeps one process-wide table of named integers, floats and texts in memory, backed by a JSON
 * file in the data directory. The first access reads that file through a strict parser; getters
 * and setters then touch memory alone, and changes reach the disk only when Save is called. One
 * mutex guards the table, and the public calls that use the table take it themselves. A file that
 * is too large or does not parse is set aside and logged, and the table starts empty.
 */
#include "platform/Settings.h"

#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"
#include "platform/EngineLog.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <mutex>
#include <optional>

namespace Pellagon::Platform {
namespace {

constexpr const char* kFileName = "settings.json";
// The store holds a few keys; a file beyond this is not one the game wrote.
constexpr std::size_t kMaxFileBytes = 1 << 20;

using Json = nlohmann::json;

// Reads a flat object of integers, floats and texts, which is all the store is made of. Any other
// value, a nested one included, stops the parse at once, so nothing of a hostile file's shape is
// ever built or written back.
class FlatObjectReader : public nlohmann::json_sax<Json> {
public:
    Json values = Json::object();
    std::string problem;

    bool null() override { return Refuse("a null"); }
    bool boolean(bool) override { return Refuse("a truth value"); }
    bool number_integer(number_integer_t value) override { return Integer(value); }
    // The parser reports integers without a minus sign here and negative ones to number_integer,
    // so this needs only an upper check: 2147483647 is kept, 2147483648 refused.
    bool number_unsigned(number_unsigned_t value) override {
        return value > static_cast<number_unsigned_t>(std::numeric_limits<int>::max())
                   ? Refuse("an integer outside the range of int")
                   : Keep(static_cast<int>(value));
    }
    bool number_float(number_float_t value, const string_t&) override {
        // GetFloat narrows the stored double to float, so a value such as 1e39, fine as a double,
        // is refused here.
        if (!std::isfinite(value) || std::fabs(value) > std::numeric_limits<float>::max())
            return Refuse("a number outside the range of float");
        return Keep(value);
    }
    bool string(string_t& value) override { return Keep(std::move(value)); }
    bool binary(binary_t&) override { return Refuse("binary data"); }
    // The first object opens the table; a second start can only be a nested one, since the parser
    // itself rejects text after the top-level value.
    bool start_object(std::size_t) override { return opened_ ? Refuse("a nested object") : (opened_ = true); }
    bool key(string_t& name) override {
        key_ = std::move(name);
        return true;
    }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return Refuse(opened_ ? "an array value" : "an array, not an object"); }
    bool end_array() override { return true; }  // never reached: every array is refused
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        return Refuse(error.what());
    }

private:
    // Returning false makes sax_parse stop and return false; the reason is copied, so it outlives
    // the parser's exception text.
    bool Refuse(std::string_view what) {
        problem = what;
        return false;
    }
    bool Integer(number_integer_t value) {
        if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
            return Refuse("an integer outside the range of int");
        return Keep(static_cast<int>(value));
    }
    bool Keep(Json value) {
        // A bare top-level value such as 5 arrives with no start_object before it.
        if (!opened_)
            return Refuse("a single value, not an object");
        // With a duplicate key the later value wins: {"a":1,"a":2} leaves 2.
        values[key_] = std::move(value);
        return true;
    }

    bool opened_ = false;
    std::string key_;
};

// Sets a damaged file aside beside the store and logs both names.
void SetAsideDamaged(std::string_view problem) {
    std::filesystem::path file = Settings::File();
    std::error_code error;
    std::filesystem::path aside = AtomicFile::SetAside(file, error);
    std::string kept = error ? "could not be set aside (" + error.message() + ")" : "was kept as " + aside.string();
    EngineLog::Error("settings: " + file.string() + " is damaged (" + std::string(problem) + ") and " + kept +
                     "; starting with empty settings");
}

// Values() does not lock, so callers must hold the mutex. It is not recursive: nothing ReadFile
// calls may come back to a Settings call that locks.
struct Store {
    std::mutex mutex;
    std::optional<Json> values;  // loaded on first use

    Json& Values() {
        if (!values)
            values = ReadFile();
        return *values;
    }

    static Json ReadFile() {
        auto text = AtomicFile::Read(Settings::File());
        // No text means an empty table, with nothing logged or set aside.
        if (!text)
            return Json::object();
        if (text->size() > kMaxFileBytes) {
            SetAsideDamaged("larger than " + std::to_string(kMaxFileBytes) + " bytes");
            return Json::object();
        }
        FlatObjectReader reader;
        // One bad entry discards the whole table, including keys already read before it.
        if (Json::sax_parse(*text, &reader))
            return std::move(reader.values);
        SetAsideDamaged(reader.problem);
        return Json::object();
    }
};

Store& Shared() {
    static Store store;
    return store;
}

// The pointer leads into the table, so the getters copy the value out before their lock ends.
const Json* Find(Json& values, std::string_view key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &*it;
}

}  // namespace

int Settings::GetInt(std::string_view key, int fallback) {
    Store& s = Shared();
    std::lock_guard lock(s.mutex);
    const auto* value = Find(s.Values(), key);
    // Types are not converted: a key stored with SetInt gives GetFloat its fallback, although
    // HasKey is true for it.
    return value && value->is_number_integer() ? value->get<int>() : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) {
    Store& s = Shared();
    std::lock_guard lock(s.mutex);
    const auto* value = Find(s.Values(), key);
    return value && value->is_number_float() ? value->get<float>() : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    Store& s = Shared();
    std::lock_guard lock(s.mutex);
    const auto* value = Find(s.Values(), key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

void Settings::SetInt(std::string_view key, int value) {
    Store& s = Shared();
    std::lock_guard lock(s.mutex);
    s.Values()[std::string(key)] = value;
}

void Settings::SetFloat(std::string_view key, float value) {
    Store& s = Shared();
    std::lock_guard lock(s.mutex);
    // Stored as a floating-point number, 1.0f is written as 1.0 and not 1, so it is still a float
    // when read back.
    s.Values()[std::string(key)] = static_cast<double>(value);
}

void Settings::SetString(std::string_view key, std::string_view value) {
    Store& s = Shared();
    std::lock_guard lock(s.mutex);
    s.Values()[std::string(key)] = std::string(value);
}

bool Settings::HasKey(std::string_view key) {
    Store& s = Shared();
    std::lock_guard lock(s.mutex);
    return Find(s.Values(), key) != nullptr;
}

void Settings::DeleteKey(std::string_view key) {
    Store& s = Shared();
    std::lock_guard lock(s.mutex);
    s.Values().erase(std::string(key));
}

void Settings::DeleteAll() {
    Store& s = Shared();
    std::lock_guard lock(s.mutex);
    // An empty object, not an empty optional, which would make the next access read the old file
    // again.
    s.values = Json::object();
}

void Settings::Save() {
    Store& s = Shared();
    std::string text;
    {
        std::lock_guard lock(s.mutex);
        // Invalid UTF-8 in a text is replaced; the default handler would throw, and this call is
        // outside the try below. The lock covers only this step, so other threads need not wait
        // for the disk.
        text = s.Values().dump(2, ' ', false, Json::error_handler_t::replace);
    }
    try {
        AtomicFile::Write(File(), text);
    } catch (const std::exception& e) {
        // The caller is not told of a failed write; the table keeps its values, so a later Save
        // can try again.
        EngineLog::Error(std::string("settings: ") + e.what());
    }
}

void Settings::Reload() {
    Store& s = Shared();
    std::lock_guard lock(s.mutex);
    // Changes not yet saved are lost.
    s.values = Store::ReadFile();
}

std::filesystem::path Settings::File() { return AppPaths::DataDir() / kFileName; }

}  // namespace Pellagon::Platform
