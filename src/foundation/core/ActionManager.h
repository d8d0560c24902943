#pragma once

#include "foundation/core/RoundGate.h"
#include "foundation/core/ScreenRect.h"
#include "platform/Engine.h"
#include "platform/Event.h"

#include <type_traits>

namespace Pellagon {

struct ConfCountry;
struct ConfRoles;
enum class ConfClubPlayerBonusEnum : int;
enum class PlayerDuty : int;

// An event of the hub. Its listeners are screens, so it reaches them on the main thread only:
// raised on another thread (the round's worker, a callback's thread), it is posted there through
// the round's gate.
template <class... Args>
class ActionEvent : public Event<Args...> {
public:
    void Raise(Args... args) const {
        if (Platform::Engine::HasCurrent() && !Platform::Engine::Current().IsMainThread()) {
            RoundGate::Post([this, args...] { Event<Args...>::Raise(args...); });
            return;
        }
        Event<Args...>::Raise(args...);
    }
};

// The event hub: the game logic tells the screens what changed, and screens and list rows tell
// each other of a choice. Screens subscribe in AddListeners and unsubscribe in RemoveListeners.
// Events reach their listeners on the main thread; code on the round's worker thread uses Post.
struct ActionManager {
    struct Update {
        static inline ActionEvent<> OnUpdate;
        static inline ActionEvent<> OnSecondUpdate;
    };
    struct Common {
        static inline ActionEvent<bool> ApplicationPause;
        static inline ActionEvent<bool> ApplicationFocus;
        static inline ActionEvent<> ApplicationQuit;
        static inline ActionEvent<> OnChangeDate;
        static inline ActionEvent<> OnChangeDiamond;
        static inline ActionEvent<> OnChangeMoney;
        static inline ActionEvent<> OnChangeGoods;
        static inline ActionEvent<> OnChangeEnergy;
        static inline ActionEvent<> OnChangeStatus;
        static inline ActionEvent<> OnChangeFatigue;
        static inline ActionEvent<> RefreshRedDot;
        static inline ActionEvent<bool> RefreshEmail;  // true while unread mail is held
    };
    struct Main {
        static inline ActionEvent<> RefreshMainUI;
        static inline ActionEvent<> RefreshMainMessage;
        static inline ActionEvent<> PlayNewClubAnim;
        static inline ActionEvent<> PlayNewLeagueAnim;
        static inline ActionEvent<> OnAchvUpdate;
    };
    struct Train {
        static inline ActionEvent<ConfClubPlayerBonusEnum> AddTrainPoint;
        static inline ActionEvent<> LearnSpecialTrain;
        static inline ActionEvent<> LearnPersonalTrain;
    };
    struct I18n {
        static inline ActionEvent<> OnLoadLanguageI18nFile;
    };
    struct CreateUI {
        static inline ActionEvent<const ConfRoles&> selectRole;  // the start-role template
        static inline ActionEvent<const ConfCountry&> selectCountry;
        static inline ActionEvent<PlayerDuty> selectPlayerDuty;
    };
    struct SelectRoleUI {
        static inline ActionEvent<int> OnSelectRole;  // the role id
        static inline ActionEvent<> OnCreateSlot;
    };
    struct Role {
        static inline ActionEvent<> AfterDeleteRecord;
    };
    struct Equip {
        static inline ActionEvent<> OnEquipLevelChange;
    };
    struct AllotExpUI {
        static inline ActionEvent<> OnAddExp;
    };
    struct ContractUI {
        static inline ActionEvent<> OnContractChange;
    };
    struct AchvUI {
        static inline ActionEvent<ScreenRect> PlayAchvMadelFlyAnim;  // where the medal flies from
    };
    struct RewardVideoAd {
        static inline ActionEvent<> OnReady;
        static inline ActionEvent<> OnOpen;
        static inline ActionEvent<> OnClose;
        static inline ActionEvent<int> OnShowError;  // 1 showing failed, 2 retries used up, 3 not initialised
    };
    struct Guide {
        static inline ActionEvent<bool> NeedDarkNav;
    };
    struct PersonalUI {
        static inline ActionEvent<> AfterGetGoal;
    };
    struct Day7UI {
        static inline ActionEvent<> AfterGet;
    };

    // Raises the event on the main thread: posted to the dispatch queue, so a change made on the
    // worker thread reaches the screens during the next frame, or after the hand-off while a round
    // runs. With no engine running (tools and tests without a frame loop) there are no screens to
    // protect and the event is raised at once.
    template <class... Args>
    static void Post(const Event<Args...>& event, std::type_identity_t<Args>... args) {
        RoundGate::Post([&event, args...] { event.Raise(args...); });
    }
};

}  // namespace Pellagon
