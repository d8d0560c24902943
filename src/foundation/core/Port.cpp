/*
 * Keeps the list of living ports and words their errors. Each port adds itself on construction and
 * removes itself on destruction, under the registry's mutex.
 */
#include "foundation/core/Port.h"

#include "foundation/core/BaseDebug.h"
#include "foundation/core/CoreTexts.h"

#include <fmt/format.h>


namespace Pellagon {
namespace {

struct Registry {
    std::mutex mutex;
    std::vector<const PortBase*> ports;
};

// Made by the first port and so outlives every port.
Registry& Ports() {
    static Registry registry;
    return registry;
}

}  // namespace

// Only views of the two names are kept, so their texts must outlive the port. The port is listed
// before its derived part is built, so Filled must not be called through the list until
// construction is over.
PortBase::PortBase(std::string_view layer, std::string_view name) : layer_(layer), name_(name) {
    std::lock_guard lock(Ports().mutex);
    Ports().ports.push_back(this);
}

PortBase::~PortBase() {
    std::lock_guard lock(Ports().mutex);
    std::erase(Ports().ports, this);
}

std::string PortBase::FullName() const { return fmt::format("{}::{}", layer_, name_); }

std::vector<const PortBase*> PortBase::All() {
    std::lock_guard lock(Ports().mutex);
    return Ports().ports;
}

std::vector<const PortBase*> PortBase::ReportEmpty() {
    std::vector<const PortBase*> empty;
    // All returns a copy, so Filled and the logging run without the registry's lock.
    for (const PortBase* port : All()) {
        if (port->Filled())
            continue;
        BaseDebug::LogError(fmt::format(CoreTexts::PortLeftEmpty, port->FullName()));
        empty.push_back(port);
    }
    return empty;
}

void PortBase::ReportFilledTwice() const {
    BaseDebug::LogError(fmt::format(CoreTexts::PortFilledTwice, FullName()));
}

void PortBase::ReportFilledWithNothing() const {
    BaseDebug::LogError(fmt::format(CoreTexts::PortFilledWithNothing, FullName()));
}

void PortBase::ThrowEmpty() const {
    throw std::logic_error(fmt::format(CoreTexts::PortUsedEmpty, FullName()));
}

}  // namespace Pellagon
