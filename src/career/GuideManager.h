#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "career/GameLogic.h"
#include "foundation/core/Singleton.h"
#include "career/IGuideManager.h"

namespace Pellagon {

// The tutorial guide: which starter step is due, the running one, and the progress kept in the
// account record, so that a finished starter guide never returns for a later role. Components are
// held weakly: one destroyed with its screen counts as not registered. Lives until exit; main
// thread only.
class GameLogic::GuideManager : public IGuideManager, public Singleton<GameLogic::GuideManager> {
public:
    static constexpr int MaxStarterGuideStep = 9999;

    // Refused (false, nothing changes) for None, while a guide runs, once the starter guide or
    // this step is finished, without the step's registered component, or when it is not due.
    bool CheckTrigStarterGuide(GuideType guideType) override;
    // The account record is saved every time, also when the step was finished already.
    void FinishStarterGuide(GuideType guideType) override;
    void RegGuideUI(std::shared_ptr<UIGuideBase> guideUI) override;
    // Runs the step afresh from no progress; the progress is not saved until the step finishes.
    void ForceTrigGuide(GuideType guideType) override;
    bool IsTrigGuideFinished(GuideType guideType) override;
    // Finishing twice logs an error and changes nothing.
    void FinishTrigGuide(GuideType guideType) override;

    bool IsGuideRunning() const { return running_ != GuideType::None; }
    // None when no starter step is left.
    GuideType NeedTrigStarterGuideType() const;
    bool IsStarterGuideFinished() const;
    bool IsGuideFinished(GuideType guideType) const;
    bool IsGuideUIReged(GuideType guideType) const;

private:
    friend class Singleton<GameLogic::GuideManager>;
    GuideManager() = default;

    bool InSequence(GuideType guideType) const;
    // Plays the step's component, or logs that it has none.
    void Play(GuideType guideType);
    std::shared_ptr<UIGuideBase> Registered(GuideType guideType) const;

    const std::vector<GuideType> starterSequence_{GuideType::GuideNextButton};
    const std::set<GuideType> needUI_{GuideType::GuideNextButton};
    std::map<GuideType, std::weak_ptr<UIGuideBase>> guideUIs_;
    GuideType running_ = GuideType::None;
};

}  // namespace Pellagon
