#pragma once

#include <fmt/format.h>

#include <memory>
#include <stdexcept>
#include <typeinfo>

#include "career/CareerTexts.h"
#include "career/events/IEventProcessorBase.h"

namespace Pellagon {

// A processor typed by its own properties and result records: the untyped calls of the factory
// reach the typed ones through a checked cast.
template <class TProperties, class TResult>
class IEventProcessor : public IEventProcessorBase {
public:
    virtual std::shared_ptr<TResult> Execute(const TProperties& properties) = 0;
    virtual bool IsTriggerable(const TProperties& properties) = 0;

    std::unique_ptr<EventProperties> CreateProperties(ConfRow<ConfEvent> gameEventConfig) final {
        return std::make_unique<TProperties>(std::move(gameEventConfig));
    }
    std::shared_ptr<EventResult> Execute(const EventProperties& properties) final { return Execute(Cast(properties)); }
    bool IsTriggerable(const EventProperties& properties) final { return IsTriggerable(Cast(properties)); }

private:
    static const TProperties& Cast(const EventProperties& properties) {
        if (const auto* own = dynamic_cast<const TProperties*>(&properties))
            return *own;
        throw std::invalid_argument(fmt::format(CareerTexts::EventPropertiesMismatch, typeid(properties).name(),
                                                typeid(TProperties).name()));
    }
};

}  // namespace Pellagon
