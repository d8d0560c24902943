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

    // The getter of a filler that changes under the port: a manager of the moment, which a reset
    // drops and the next use makes afresh.
    using Getter = Interface& (*)();

    // A port is filled once, by a filler or a getter: a second fill is an error naming the port,
    // and the first filler stays.
    void Fill(std::shared_ptr<Interface> filler) {
        FillOnce(filler != nullptr, [&] { filler_ = std::move(filler); });
    }
    // Every Get asks the getter, so the port reaches whatever it answers at that moment.
    void FillGetter(Getter getter) {
        FillOnce(getter != nullptr, [&] { getter_ = getter; });
    }

    // The filler, kept alive while the caller holds it; std::logic_error naming the port while it is
    // empty (the executable never gets that far: its start-up check stops first).
    std::shared_ptr<Interface> Get() const {
        std::shared_ptr<Interface> filler = TryGet();
        if (!filler)
            ThrowEmpty();
        return filler;
    }

    // The filler, or nullptr while the port is empty. What a getter answers is not owned by the
    // port: it lives as long as its owner keeps it.
    std::shared_ptr<Interface> TryGet() const {
        std::unique_lock lock(mutex_);
        if (filler_ || !getter_)
            return filler_;
        Getter getter = getter_;
        lock.unlock();
        return std::shared_ptr<Interface>(std::shared_ptr<Interface>(), &getter());
    }

    bool Filled() const override {
        std::lock_guard lock(mutex_);
        return filler_ || getter_;
    }

    // Test seam: puts a double in place of whatever fills the port and returns the double it held
    // before; nullptr empties a port filled by a filler and gives a getter's port its getter back.
    std::shared_ptr<Interface> SwapForTest(std::shared_ptr<Interface> filler) {
        std::lock_guard lock(mutex_);
        std::swap(filler_, filler);
        return filler;
    }

    // Test seam: puts a getter in place of the port's getter and returns the one it held before.
    Getter SwapGetterForTest(Getter getter) {
        std::lock_guard lock(mutex_);
        std::swap(getter_, getter);
        return getter;
    }

private:
    template <class Install>
    void FillOnce(bool given, Install install) {
        if (!given) {
            ReportFilledWithNothing();
            return;
        }
        std::unique_lock lock(mutex_);
        if (filler_ || getter_) {
            lock.unlock();
            ReportFilledTwice();
            return;
        }
        install();
    }

    mutable std::mutex mutex_;
    std::shared_ptr<Interface> filler_;
    Getter getter_ = nullptr;
};

}  // namespace Pellagon
