#include "platform/ActionScope.h"

#include <exception>
#include <utility>

namespace Pellagon::Platform {
namespace {

struct OpenScope {
    int depth = 0;
    std::vector<std::function<void()>> deferred;
};

thread_local OpenScope t_scope;

}  // namespace

ActionScope::ActionScope() : outer_(t_scope.depth == 0) { ++t_scope.depth; }

ActionScope::~ActionScope() {
    if (outer_) {
        try {
            End();
        } catch (...) {
            // Reported by the deferred work itself.
        }
    }
    --t_scope.depth;
}

void ActionScope::End() {
    if (!outer_)
        return;
    std::exception_ptr first;
    // Deferred work may defer more (a commit that marks again): run until none is left.
    while (!t_scope.deferred.empty()) {
        for (auto& atEnd : std::exchange(t_scope.deferred, {})) {
            try {
                atEnd();
            } catch (...) {
                if (!first)
                    first = std::current_exception();
            }
        }
    }
    if (first)
        std::rethrow_exception(first);
}

bool ActionScope::IsOpen() { return t_scope.depth > 0; }

bool ActionScope::Defer(std::function<void()> atEnd) {
    if (t_scope.depth == 0)
        return false;
    t_scope.deferred.push_back(std::move(atEnd));
    return true;
}

}  // namespace Pellagon::Platform
