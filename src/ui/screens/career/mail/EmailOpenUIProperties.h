#pragma once

#include "state/EmailData.h"
#include "state/ItemData.h"
#include "ui/shell/frame/ScreenProperties.h"

#include <string>
#include <vector>

namespace Pellagon {

// One reward of a mail with the mail's state when it was opened.
struct EmailRewardModel {
    ItemData itemData;
    int state = 0;  // 0 unread, 1 read
};

// One mail as its panel shows it: the text opens with a greeting to the role.
class EmailOpenUIProperties : public UIFramework::PanelProperties {
public:
    int id = 0;
    std::string title;
    std::string content;
    std::vector<EmailRewardModel> itemDatas;
    int state = 0;

    EmailOpenUIProperties() = default;
    explicit EmailOpenUIProperties(const EmailData& mail);
};

}  // namespace Pellagon
