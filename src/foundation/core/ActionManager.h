#pragma once

#include "platform/Event.h"
#include "foundation/core/ScreenRect.h"
#include "platform/Engine.h"

#include <type_traits>

namespace Pellagon {

struct ConfCountry;
struct ConfRoles;
enum class ConfClubPlayerBonusEnum : int;
enum class PlayerDuty : int;

// The event hub: the game logic tells the screens what changed, and screens and list rows tell
// each other of a choice. Screens subscribe in AddListeners and unsubscribe in RemoveListeners.
// Events are raised on the main thread; code on the round's worker thread uses Post.
struct ActionManager {
    struct Update {
        static inline Event<> OnUpdate;
        static inline Event<> OnSecondUpdate;
    };
    struct Common {
        static inline Event<bool> ApplicationPause;
        static inline Event<bool> ApplicationFocus;
        static inline Event<> ApplicationQuit;
        static inline Event<> OnChangeDate;
        static inline Event<> OnChangeDiamond;
        static inline Event<> OnChangeMoney;
        static inline Event<> OnChangeGoods;
        static inline Event<> RefreshRedDot;
        static inline Event<bool> RefreshEmail;  // true while unread mail is held
    };
    struct Main {
        static inline Event<> RefreshMainUI;
        static inline Event<> RefreshMainMessage;
        static inline Event<> PlayNewClubAnim;
        static inline Event<> PlayNewLeagueAnim;
        static inline Event<> OnAchvUpdate;
    };
    struct Train {
        static inline Event<ConfClubPlayerBonusEnum> AddTrainPoint;
        static inline Event<> LearnSpecialTrain;
        static inline Event<> LearnPersonalTrain;
    };
    struct I18n {
        static inline Event<> OnLoadLanguageI18nFile;
    };
    struct CreateUI {
        static inline Event<const ConfRoles&> selectRole;  // the start-role template
        static inline Event<const ConfCountry&> selectCountry;
        static inline Event<PlayerDuty> selectPlayerDuty;
    };
    struct SelectRoleUI {
        static inline Event<int> OnSelectRole;  // the role id
        static inline Event<> OnCreateSlot;
    };
    struct Role {
        static inline Event<> AfterDeleteRecord;
    };
    struct Equip {
        static inline Event<> OnEquipLevelChange;
    };
    struct AllotExpUI {
        static inline Event<> OnAddExp;
    };
    struct ContractUI {
        static inline Event<> OnContractChange;
    };
    struct AchvUI {
        static inline Event<ScreenRect> PlayAchvMadelFlyAnim;  // where the medal flies from
    };
    struct RewardVideoAd {
        static inline Event<> OnReady;
        static inline Event<> OnOpen;
        static inline Event<> OnClose;
        static inline Event<int> OnShowError;  // 1 showing failed, 2 retries used up, 3 not initialised
    };
    struct Guide {
        static inline Event<bool> NeedDarkNav;
    };
    struct PersonalUI {
        static inline Event<> AfterGetGoal;
    };
    struct Day7UI {
        static inline Event<> AfterGet;
    };

    // Raises the event on the main thread: posted to the dispatch queue, so a change made on the
    // worker thread reaches the screens during the next frame. With no engine running (tools and
    // tests without a frame loop) there are no screens to protect and the event is raised at once.
    template <class... Args>
    static void Post(const Event<Args...>& event, std::type_identity_t<Args>... args) {
        if (!Platform::Engine::HasCurrent()) {
            event.Raise(args...);
            return;
        }
        Platform::Engine::Current().Dispatcher().Post([&event, args...] { event.Raise(args...); });
    }
};

}  // namespace Pellagon
