/*
 * Hands over a shared pointer to the guide set on this component, or logs the object's path when
 * there is none.
 */
#include "ui/shell/guide/RegGuideUI.h"

#include "career/GameLogic.h"
#include "foundation/core/BaseDebug.h"
#include "ui/shell/ShellTexts.h"

#include <fmt/format.h>

namespace Pellagon {

void RegGuideUI::DeclareFields(Platform::FieldList& fields) { fields.Add("guideBase", &RegGuideUI::guideBase); }

void RegGuideUI::Awake() {
    if (guideBase == nullptr) {
        BaseDebug::LogError(fmt::format(ShellTexts::RegGuideWithoutGuide, Object().Path()));
        return;
    }
    // shared_from_this gives a base pointer, so it is cast down first.
    GameLogic::GuideMgr().RegGuideUI(std::static_pointer_cast<GuideComponent>(guideBase->shared_from_this()));
}

}  // namespace Pellagon
