#pragma once

#include <memory>

#include "foundation/config/NamedEnum.h"

namespace Pellagon {

// The tutorial steps; a higher value is a later step.
PELLAGON_NAMED_ENUM(GuideType, (None, 0), (GuideNextButton, 2002))

// A screen component that shows one guide step.
class UIGuideBase {
public:
    virtual ~UIGuideBase() = default;
    virtual GuideType guideType() const = 0;
    virtual void PlayGuideStep() = 0;
};

// The tutorial guide of the career logic: the starter steps and the one-off guides.
class IGuideManager {
public:
    virtual ~IGuideManager() = default;

    virtual bool CheckTrigStarterGuide(GuideType guideType) = 0;
    virtual void FinishStarterGuide(GuideType guideType) = 0;
    // Replaces an earlier component of the same step.
    virtual void RegGuideUI(std::shared_ptr<UIGuideBase> guideUI) = 0;
    virtual void ForceTrigGuide(GuideType guideType) = 0;
    virtual bool IsTrigGuideFinished(GuideType guideType) = 0;
    virtual void FinishTrigGuide(GuideType guideType) = 0;
};

}  // namespace Pellagon
