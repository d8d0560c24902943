/*
 * Stands in for the message maker in contract and training tests. Calls become lines of text in
 * call order, so a test can compare a whole sequence with one list, and ExistMsgType answers from
 * the held set.
 */
#pragma once

#include <set>
#include <string>
#include <vector>

#include "career/ContractTrainMessages.h"

namespace Pellagon::Testing {

// The contract and training messages, each recorded as one line. A kind counts as held once made.
class RecordedMessages : public ContractTrainMessages {
public:
    std::vector<std::string> lines;
    // Only the common training message adds itself here; a test that needs another kind to exist
    // must insert it.
    std::set<ConfMainMsgTypeEnum> held;
    // The lists of the latest common training call, as its line holds only days and total.
    std::vector<int> trainedAbilities, levelledAbilities;

    void CreateTextMessage(const std::string& content) override { lines.push_back("text " + content); }
    void CreateContractMessage(const std::string& club, ContractMessageTypeValueEnum type,
                               std::optional<MessageState> state) override {
        // A missing state is written as the number of WaitingProcess, so the line does not tell
        // the two apart.
        lines.push_back("contract " + club + " " + std::to_string(int(type)) + " " +
                        std::to_string(int(state.value_or(MessageState::WaitingProcess))));
    }
    void CreateCommonTrainMessage(int days, int total, const std::vector<int>& trained,
                                  const std::vector<int>& levelled) override {
        held.insert(ConfMainMsgTypeEnum::MSG_TRAIN_COMMON);
        trainedAbilities = trained;
        levelledAbilities = levelled;
        lines.push_back("train " + std::to_string(days) + " " + std::to_string(total));
    }
    void CreateSkillCoachMessage(int value) override { lines.push_back("skill coach " + std::to_string(value)); }
    void CreateEnergyCoachMessage(int value) override { lines.push_back("energy coach " + std::to_string(value)); }
    void CreateSkillTrainMessageWhenComplete(const ConfSkillTrain& skill, int oldLevel, int newLevel,
                                             int exp) override {
        // Skill 4 going from level 2 to 3 with 50 experience gives "skill 4 2->3 50".
        lines.push_back("skill " + std::to_string(skill.Id) + " " + std::to_string(oldLevel) + "->" +
                        std::to_string(newLevel) + " " + std::to_string(exp));
    }
    bool ExistMsgType(ConfMainMsgTypeEnum type) override { return held.contains(type); }
};

}  // namespace Pellagon::Testing
