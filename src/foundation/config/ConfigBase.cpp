#include "foundation/config/ConfigBase.h"

#include <atomic>

namespace Pellagon {
namespace {

// Read by the round's worker thread too.
std::atomic<ConfigBase::Translator> installedTranslator{nullptr};

}  // namespace

std::string ConfigBase::Translate(const std::string& key) {
    Translator translator = installedTranslator.load(std::memory_order_acquire);
    return translator ? translator(key) : key;
}

void ConfigBase::SetTranslator(Translator translator) {
    installedTranslator.store(translator, std::memory_order_release);
}

}  // namespace Pellagon
