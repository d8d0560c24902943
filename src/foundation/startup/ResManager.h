#pragma once

#include "foundation/core/Singleton.h"
#include "foundation/startup/StartupTexts.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Pellagon {

// How the engine loads one kind of resource. Text (std::string) is here; the kinds the screens and
// audio need (sprites, clips) add their own specialisations beside their types.
template <class T>
struct ResourceLoader;

template <>
struct ResourceLoader<std::string> {
    static std::optional<std::string> Load(std::string_view path);
    // nullopt when there is no such folder.
    static std::optional<std::vector<std::string>> LoadAll(std::string_view folder);
};

// The engine's resource loading with warnings: a blank path or a missing resource is logged with
// its path and gives nothing.
class ResManager : public Singleton<ResManager> {
public:
    template <class T>
    std::optional<T> Load(std::string_view path) const {
        if (IsBlank(path)) {
            WarnBlankPath();
            return std::nullopt;
        }
        std::optional<T> resource = ResourceLoader<T>::Load(path);
        if (!resource)
            WarnMissing(path);
        return resource;
    }

    // Every resource of type T under the folder; an empty list (with a warning) when it holds none,
    // nullopt when the engine gives no list.
    template <class T>
    std::optional<std::vector<T>> LoadAll(std::string_view path) const {
        if (IsBlank(path)) {
            WarnBlankPath();
            return std::nullopt;
        }
        std::optional<std::vector<T>> resources = ResourceLoader<T>::LoadAll(path);
        if (!resources)
            WarnMissing(path);
        else if (resources->empty())
            WarnEmpty(path);
        return resources;
    }

private:
    friend class Singleton<ResManager>;
    ResManager() = default;

    static bool IsBlank(std::string_view path);
    static void WarnBlankPath();
    static void WarnMissing(std::string_view path);
    static void WarnEmpty(std::string_view path);
};

}  // namespace Pellagon
