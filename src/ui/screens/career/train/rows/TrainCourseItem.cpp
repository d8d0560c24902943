/*
 * Fills one course row from the training manager's answers and acts on its clicks. SetData stores
 * the course in conf and picks the button, marker and text to show; the click handlers read
 * nothing but conf, so a click before any data can start nothing and show no tip.
 * LearnSpecialSkill asks the manager to start the course, then either shows the error as a tip or
 * closes the panel and tells the rest of the game. RequirementText supplies both the row's own
 * text and the tip of the gray buttons. Clicks are attached only between OnEnable and OnDisable.
 */
#include "ui/screens/career/train/rows/TrainCourseItem.h"

#include "career/GameLogic.h"
#include "career/ITrainManager.h"
#include "career/MessageFactory.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfAbility.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/util/Utility.h"
#include "ui/screens/career/train/TrainScreenTexts.h"
#include "ui/screens/career/train/TrainCourseUI.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/icons/IconUtil.h"

#include <fmt/format.h>

#include <charconv>

namespace Pellagon {
namespace {

namespace T = TrainScreenTexts;

// Success also falls to the default text, so call this only once the result is known to be an
// error.
std::string_view ErrorKey(SkillError error) {
    switch (error) {
        case SkillError::SkillDataNotExist: return T::KeySkillDataNotExist;
        case SkillError::TrainOnlyOnce: return T::KeyTrainOnlyOnce;
        case SkillError::TrainIsLearning: return T::KeyTrainIsLearning;
        case SkillError::SkillCfgNotExist: return T::KeySkillCfgNotExist;
        default: return T::KeyTrainRequireNotMeet;
    }
}

void Show(Platform::UI::Button& button, bool shown) { button.Object().SetActive(shown); }

}  // namespace

void TrainCourseItem::DeclareFields(Platform::FieldList& fields) {
    fields.Bind("Views/icon", &TrainCourseItem::icon)
        .Bind("Views/title", &TrainCourseItem::title)
        .Bind("Views/desc", &TrainCourseItem::desc)
        .Bind("Views/reqText", &TrainCourseItem::reqText)
        .Bind("Views/videoBtn", &TrainCourseItem::videoBtn)
        .Bind("Views/videoTrainGrayBtn", &TrainCourseItem::videoTrainGrayBtn)
        .Bind("Views/trainBtn", &TrainCourseItem::trainBtn)
        .Bind("Views/trainGrayBtn", &TrainCourseItem::trainGrayBtn)
        .Bind("Views/trained", &TrainCourseItem::trained)
        .Bind("Views/trainning", &TrainCourseItem::trainning);
}

// Reads an ability id, a separator and a level, and looks the id up in the ability config. Missing
// separator, unreadable id and unknown ability all leave the row empty and share one error path.
std::optional<std::string> TrainCourseItem::RequirementText(const ConfSkillTrain& course) {
    const std::string_view text = course.Requires;
    const std::size_t colon = text.find(T::RequirementSeparator);
    int abilityId = 0;
    ConfRow<ConfAbility> ability;
    if (colon != std::string_view::npos) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + colon, abilityId);
        // The number must fill everything before the separator: "12" passes, while "12x" stops
        // early and is refused, as is an empty id.
        if (error == std::errc() && end == text.data() + colon)
            ability = ConfigManger::Instance().GetConfAbilityById(abilityId);
    }
    if (!ability) {
        BaseDebug::LogError(fmt::format(T::RequirementUnreadable, course.Id, course.Requires));
        return std::nullopt;
    }
    std::string_view level = text.substr(colon + 1);
    // Cuts the level at the first list separator, so later requirements are not shown; without
    // one, the rest of the text is the level.
    level = level.substr(0, level.find(T::RequirementListSeparator));
    return Utility::SafeFormat(UIUtil::Local(T::KeyRequirement), ability->Name(), std::string(level));
}

// Rows are reused, so both texts are hidden first and each path sets the marks and buttons it
// decides on again. A startable or completed course ends with its description; one that is locked
// or running shows its requirement instead and returns early.
void TrainCourseItem::SetData(int, const TrainCourseItemData& data) {
    conf = data.Conf();
    if (!conf)
        return;
    // Rows are copies of one template: each is found by the course it shows.
    Object().SetName(fmt::format(T::CourseRowName, conf->Id));
    icon->SetSprite(IconUtil::GetTrainSpecialIcon(conf->Icon).name);
    title->SetText(conf->Name());
    desc->Object().SetActive(false);
    reqText->Object().SetActive(false);
    Show(*videoTrainGrayBtn, false);
    ITrainManager& training = GameLogic::TrainMgr();
    if (training.CheckSkillCanTrain(*conf)) {
        Show(*trainGrayBtn, false);
        trained->SetActive(false);
        trainning->SetActive(false);
        // With NeedAd at 1 the video button shows and the plain one hides; at 0 it is the other
        // way round.
        Show(*videoBtn, conf->NeedAd > 0);
        Show(*trainBtn, conf->NeedAd == 0);
    } else {
        Show(*videoBtn, false);
        Show(*trainBtn, false);
        const Data::SkillTrainSate state = training.GetSkillTrainSate(conf->Id);
        trained->SetActive(state == Data::SkillTrainSate::COMPLETE);
        trainning->SetActive(state == Data::SkillTrainSate::TRAINING);
        Show(*trainGrayBtn, state == Data::SkillTrainSate::Init);
        if (state != Data::SkillTrainSate::COMPLETE) {
            // An unreadable requirement leaves reqText hidden, as set above, rather than showing
            // the text of an earlier course.
            if (std::optional<std::string> requirement = RequirementText(*conf)) {
                reqText->SetText(*requirement);
                reqText->Object().SetActive(true);
            }
            return;
        }
    }
    desc->SetText(conf->Desc());
    desc->Object().SetActive(true);
}

// Runs for both the video button and the plain one. The manager has the last word here, so a state
// that changed since SetData drew the row ends in a tip, with the panel still open.
void TrainCourseItem::LearnSpecialSkill() {
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    if (!conf)
        return;
    const SkillError error = GameLogic::TrainMgr().LearnSkill(conf->Id);
    if (error != SkillError::Success) {
        UIUtil::ShowTip(UIUtil::Local(ErrorKey(error)));
        return;
    }
    // Keeps the row in a local, so that a change to conf while the panel closes or the listeners
    // run can't alter the message made last.
    const ConfRow<ConfSkillTrain> started = conf;
    UIController::Instance().HidePanel<TrainCourseUI>();
    ActionManager::Train::LearnSpecialTrain.Raise();
    ActionManager::Common::RefreshRedDot.Raise();
    MessageFactory::CreateSkillTrainStartMessage(*started, started->TrainTime);
}

void TrainCourseItem::OnClickGrayBtn() {
    CrashLogManager::Instance().LogButtonTrig(T::TrainCourseUIName, "trainGrayBtn");
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    if (!conf)
        return;
    if (std::optional<std::string> requirement = RequirementText(*conf))
        UIUtil::ShowTip(*requirement);
}

// Each handle kept here is what OnDisable needs to detach its handler; without that pairing, every
// new enabling would add another one and a single click would run it several times.
void TrainCourseItem::OnEnable() {
    videoBtn->InitCallback(VideoAdPlacement::TRAIN_SPECIAL, [this] { LearnSpecialSkill(); });
    videoGray_ = videoTrainGrayBtn->onClick.Add([this] { OnClickGrayBtn(); });
    gray_ = trainGrayBtn->onClick.Add([this] { OnClickGrayBtn(); });
    train_ = trainBtn->onClick.Add([this] { LearnSpecialSkill(); });
}

void TrainCourseItem::OnDisable() {
    videoBtn->RemoveListener();
    videoTrainGrayBtn->onClick.Remove(videoGray_);
    trainGrayBtn->onClick.Remove(gray_);
    trainBtn->onClick.Remove(train_);
}

}  // namespace Pellagon
