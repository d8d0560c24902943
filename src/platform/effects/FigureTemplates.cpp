/*
 * Reads the templates of skeletal figures from JSON resources and keeps them by name in one cache
 * shared by the process. Get looks there first and calls Read for a new name. Read logs what it
 * cannot use and still returns a template, so callers need no error path.
 */
#include "platform/effects/FigureTemplates.h"

#include "platform/EngineLog.h"
#include "platform/Resources.h"
#include "platform/effects/EffectTexts.h"

#include <nlohmann/json.hpp>

#include <fmt/format.h>

namespace Pellagon::Platform {

std::map<std::string, FigureTemplate, std::less<>>& FigureTemplates::Cache() {
    static std::map<std::string, FigureTemplate, std::less<>> cache;
    return cache;
}

const FigureTemplate& FigureTemplates::Get(std::string_view name) {
    auto& cache = Cache();
    if (auto found = cache.find(name); found != cache.end())
        return found->second;
    // A failed read is cached too, so it is not tried again before Clear. Map nodes stay put, so
    // references given out earlier outlast this insertion, but not Clear.
    return cache.emplace(std::string(name), Read(std::string(name))).first->second;
}

void FigureTemplates::Clear() { Cache().clear(); }

FigureTemplate FigureTemplates::Read(const std::string& name) {
    FigureTemplate figure{name, {}, {}};
    std::string file = fmt::format(fmt::runtime(EffectTexts::FigureFile), name);
    auto bad = [&](std::string_view problem) {
        EngineLog::Error(fmt::format(fmt::runtime(EffectTexts::BadFigureFile), file, problem));
        return figure;
    };
    auto text = Resources::LoadText(fmt::format(fmt::runtime(EffectTexts::FigureResource), name));
    if (!text)
        return bad(EffectTexts::NoFigureFile);
    // Bad JSON gives a discarded value, not an exception; is_object then turns it away before
    // value(), which throws on a non-object.
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object() || !json.value("animations", nlohmann::json()).is_array())
        return bad(EffectTexts::FigureFileShape);
    const auto& animations = json["animations"];
    for (std::size_t i = 0; i < animations.size(); ++i) {
        const auto& entry = animations[i];
        auto field = [&](const char* key) {
            return entry.is_object() ? entry.value(key, nlohmann::json()) : nlohmann::json();
        };
        auto animation = field("name"), length = field("length"), loop = field("loop");
        // An absent field arrives as null, which rejects the entry for a name or length but counts
        // as false for loop.
        if (!animation.is_string() || !length.is_number() || length.get<double>() < 0 ||
            !(loop.is_null() || loop.is_boolean())) {
            EngineLog::Error(fmt::format(fmt::runtime(EffectTexts::BadAnimation), file, i));
            continue;
        }
        figure.animations.push_back(
            {animation.get<std::string>(), length.get<float>(), loop.is_boolean() && loop.get<bool>()});
    }
    auto starting = json.value("startingAnimation", nlohmann::json(""));
    figure.startingAnimation = starting.is_string() ? starting.get<std::string>() : "";
    return figure;
}

}  // namespace Pellagon::Platform
