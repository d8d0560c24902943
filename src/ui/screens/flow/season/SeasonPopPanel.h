#pragma once

#include <string_view>

#include "foundation/core/CrashLogManager.h"
#include "ui/screens/ChainPanel.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"

namespace Pellagon {

// A pop-up of the season's rounds whose one button, tapped once per showing, closes it and moves
// the chain on.
template <class Record>
class SeasonPopPanel : public ChainPanel<Record> {
protected:
    void OnClickNext(std::string_view button) {
        if (!this->TakeTap())
            return;
        CrashLogManager::Instance().LogButtonTrig(this->ScreenId(), button);
        AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
        this->Leave();
    }
};

}  // namespace Pellagon
