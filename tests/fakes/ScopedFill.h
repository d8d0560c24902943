#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "foundation/core/Port.h"

namespace Pellagon::Testing {

// A filler (most often a double) in a port for the life of this object, a test or its fixture;
// whatever filled the port before is put back afterwards. Reach the filler through -> or Get().
template <class Fake>
class ScopedFill {
public:
    template <class Interface>
    explicit ScopedFill(Port<Interface>& port, std::shared_ptr<Fake> fake = std::make_shared<Fake>())
        : fake_(std::move(fake)) {
        std::shared_ptr<Interface> previous = port.SwapForTest(fake_);
        restore_ = [&port, previous] { port.SwapForTest(previous); };
    }
    ~ScopedFill() { restore_(); }

    ScopedFill(const ScopedFill&) = delete;
    ScopedFill& operator=(const ScopedFill&) = delete;

    Fake* operator->() const { return fake_.get(); }
    const std::shared_ptr<Fake>& Get() const { return fake_; }

private:
    std::shared_ptr<Fake> fake_;
    std::function<void()> restore_;
};

// A getter in a port for the life of this object, so that each use reaches the manager of the
// moment as the executable's wiring does; whatever filled the port before is put back afterwards.
template <class Interface>
class ScopedGetter {
public:
    ScopedGetter(Port<Interface>& port, typename Port<Interface>::Getter getter)
        : port_(port), filler_(port.SwapForTest(nullptr)), getter_(port.SwapGetterForTest(getter)) {}
    ~ScopedGetter() {
        port_.SwapGetterForTest(getter_);
        port_.SwapForTest(filler_);
    }
    ScopedGetter(const ScopedGetter&) = delete;
    ScopedGetter& operator=(const ScopedGetter&) = delete;

private:
    Port<Interface>& port_;
    std::shared_ptr<Interface> filler_;
    typename Port<Interface>::Getter getter_;
};

}  // namespace Pellagon::Testing
