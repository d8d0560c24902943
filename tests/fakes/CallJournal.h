#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace Pellagon::Testing {

// The calls several doubles got, in the order they got them; safe from the round's worker thread.
class CallJournal {
public:
    void Note(std::string call) {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    }
    std::vector<std::string> Calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        calls_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
};

// A double that notes its calls into a journal when it has one.
class Journaled {
public:
    CallJournal* journal = nullptr;

protected:
    void Note(std::string call) const {
        if (journal)
            journal->Note(std::move(call));
    }
};

}  // namespace Pellagon::Testing
