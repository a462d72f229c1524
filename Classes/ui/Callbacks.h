// Callbacks and delegates that fall silent once whoever they belong to has gone.
#pragma once

#include <functional>
#include <utility>

#include "engine/base/Owner.h"

namespace drel {

using TapHandler = std::function<void()>;

// A function that runs only while its owner exists.
template <class... Arguments>
class OwnedCallback {
public:
    using Function = std::function<void(Arguments...)>;

    OwnedCallback() = default;
    OwnedCallback(const Owner& owner, Function function) : life_(owner.life()), function_(std::move(function)) {}

    // Whether one was given, though its owner may have gone since.
    explicit operator bool() const { return static_cast<bool>(function_); }

    void operator()(Arguments... arguments) const {
        const Function function = function_;  // the call may replace this callback
        if (function && life_.alive()) function(arguments...);
    }

private:
    Life life_;
    Function function_;
};

// The success and failure callbacks of the one request that a manager has out for a screen. A new request replaces
// both; its outcome runs one of them once and forgets the other, and may itself start the next request.
class PendingOutcome {
public:
    using Callback = OwnedCallback<>;

    void expect(Callback success, Callback failure) {
        success_ = std::move(success);
        failure_ = std::move(failure);
    }

    void succeeded() { finish(success_, failure_); }
    void failed() { finish(failure_, success_); }

private:
    static void finish(Callback& chosen, Callback& other) {
        const Callback run = std::exchange(chosen, {});
        other = {};
        run();
    }

    Callback success_;
    Callback failure_;
};

// The base of the toolkit's delegate and data-source interfaces.
class WidgetDelegate {
public:
    virtual ~WidgetDelegate() = default;

private:
    template <class Interface>
    friend class DelegateRef;

    Owner lifetime_;
};

// Points at a delegate without keeping it, and reads as null once it has gone.
template <class Interface>
class DelegateRef {
public:
    DelegateRef() = default;
    DelegateRef(Interface* delegate) : delegate_(delegate), life_(delegate ? delegate->lifetime_.life() : Life()) {}

    Interface* operator->() const { return *this; }
    operator Interface*() const { return life_.alive() ? delegate_ : nullptr; }

private:
    Interface* delegate_ = nullptr;
    Life life_;
};

}  // namespace drel
