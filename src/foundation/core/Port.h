#pragma once

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Pellagon {

// A door from a lower layer to a higher one: a named slot that holds the higher layer's
// implementation of an interface the lower layer declares in its <Layer>Ports.h. The executable's
// wiring fills every port once at start-up, and the start-up check names each one left empty before
// any game runs. Ports are made as inline variables of those headers and register themselves.
class PortBase {
public:
    PortBase(const PortBase&) = delete;
    PortBase& operator=(const PortBase&) = delete;

    std::string_view Layer() const { return layer_; }
    std::string_view Name() const { return name_; }
    // "layer::Name", as errors name the port.
    std::string FullName() const;
    virtual bool Filled() const = 0;

    // Every port of the program, in the order they were made.
    static std::vector<const PortBase*> All();
    // The start-up check: an error through BaseDebug for every port left empty, naming its layer and
    // its name; returns those ports.
    static std::vector<const PortBase*> ReportEmpty();

protected:
    PortBase(std::string_view layer, std::string_view name);
    ~PortBase();

    void ReportFilledTwice() const;
    void ReportFilledWithNothing() const;
    [[noreturn]] void ThrowEmpty() const;

private:
    std::string_view layer_;
    std::string_view name_;
};

template <class Interface>
class Port final : public PortBase {
public:
    Port(std::string_view layer, std::string_view name) : PortBase(layer, name) {}

    // A port is filled once: a second fill is an error naming the port, and the first filler stays.
    void Fill(std::shared_ptr<Interface> filler) {
        if (!filler) {
            ReportFilledWithNothing();
            return;
        }
        std::unique_lock lock(mutex_);
        if (filler_) {
            lock.unlock();
            ReportFilledTwice();
            return;
        }
        filler_ = std::move(filler);
    }

    // The filler, kept alive while the caller holds it; std::logic_error naming the port while it is
    // empty (the executable never gets that far: its start-up check stops first).
    std::shared_ptr<Interface> Get() const {
        std::shared_ptr<Interface> filler = TryGet();
        if (!filler)
            ThrowEmpty();
        return filler;
    }

    // The filler, or nullptr while the port is empty.
    std::shared_ptr<Interface> TryGet() const {
        std::lock_guard lock(mutex_);
        return filler_;
    }

    bool Filled() const override { return TryGet() != nullptr; }

    // Test seam: puts a double in place of whatever fills the port (nullptr empties it) and returns
    // what filled it.
    std::shared_ptr<Interface> SwapForTest(std::shared_ptr<Interface> filler) {
        std::lock_guard lock(mutex_);
        std::swap(filler_, filler);
        return filler;
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<Interface> filler_;
};

}  // namespace Pellagon
