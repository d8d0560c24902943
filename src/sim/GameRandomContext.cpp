/*
 * Keeps a per-thread pointer to the running game's generators, which a Scope sets and its
 * destructor puts back.
 */
#include "sim/GameRandomContext.h"

namespace Pellagon::Sim {
namespace {

thread_local GameRandomContext* t_context = nullptr;

}  // namespace

GameRandomContext* GameRandomContext::Current() { return t_context; }

GameRandomContext::Scope::Scope(GameRandomContext* context) : previous_(t_context), active_(context != nullptr) {
    // With a null context rules_ stays empty and an enclosing Scope remains in force.
    if (!active_)
        return;
    t_context = context;
    rules_.emplace(context->rules);
}

GameRandomContext::Scope::~Scope() {
    if (active_)
        t_context = previous_;
}

}  // namespace Pellagon::Sim
