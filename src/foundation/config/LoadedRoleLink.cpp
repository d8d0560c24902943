/*
 * Keeps one installed source behind a mutex and forwards the queries to it. The lock covers only
 * the copying of the shared pointer, so the source's queries run unlocked, and a source replaced
 * meanwhile lives until the running call ends.
 */
#include "foundation/config/LoadedRoleLink.h"

#include <mutex>
#include <utility>

namespace Pellagon {
namespace {

std::mutex& SourceLock() {
    static std::mutex lock;
    return lock;
}

// Touch this only while holding SourceLock.
std::shared_ptr<const LoadedRoleLink::Source>& InstalledSource() {
    static std::shared_ptr<const LoadedRoleLink::Source> source;
    return source;
}

std::shared_ptr<const LoadedRoleLink::Source> CurrentSource() {
    std::lock_guard lock(SourceLock());
    return InstalledSource();
}

}  // namespace

void LoadedRoleLink::Install(std::shared_ptr<const Source> source) {
    std::lock_guard lock(SourceLock());
    InstalledSource() = std::move(source);
}

std::optional<int> LoadedRoleLink::ClubId() {
    auto source = CurrentSource();
    return source ? source->ClubId() : std::nullopt;
}

std::optional<std::vector<float>> LoadedRoleLink::Hexagons(int roleId) {
    auto source = CurrentSource();
    return source ? source->Hexagons(roleId) : std::nullopt;
}

}  // namespace Pellagon
