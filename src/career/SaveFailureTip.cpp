/*
 * Adds one handler to the save-failure event, however often Listen is called. The handler shows a
 * tip unless the round gate is closed or there are no screens to show it on.
 */
#include "career/SaveFailureTip.h"

#include <mutex>

#include "career/CareerPorts.h"
#include "career/CareerTexts.h"
#include "foundation/core/RoundGate.h"
#include "foundation/i18n/i18nManager.h"
#include "state/RecordUtil.h"

namespace Pellagon {

void SaveFailureTip::Listen() {
    static std::once_flag once;
    std::call_once(once, [] {
        RecordUtil::OnSaveFailed.Add([](const std::string&) {
            std::shared_ptr<ICareerScreens> screens = CareerPorts::Screens.TryGet();
            if (RoundGate::IsClosed() || !screens)
                return;
            screens->ShowTip(i18nManager::Instance().i18n(CareerTexts::SaveFailedTipKey));
        });
    });
}

}  // namespace Pellagon
