#include "foundation/startup/UpdateManager.h"

#include "foundation/core/ActionManager.h"
#include "foundation/core/RoundGate.h"
#include "platform/Engine.h"

namespace Pellagon {

// The time past the full second is dropped, so the per-second event drifts later over time. Its
// listeners read the career, so while a round runs it waits, once, for the hand-off.
void UpdateManager::Update() {
    ActionManager::Update::OnUpdate.Raise();
    ticks += Platform::Engine::Current().DeltaTime();
    if (ticks < 1.0f)
        return;
    ticks = 0;
    RoundGate::RunOrHoldOnce(&ActionManager::Update::OnSecondUpdate,
                             [] { ActionManager::Update::OnSecondUpdate.Raise(); });
}

}  // namespace Pellagon
