// Reference counting for nodes and models: `create` makes one, `RefPtr` keeps it, `WeakRef` points back at it.
#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

#include "engine/base/Owner.h"

namespace drel {

// A counted object belongs to the thread that made it.
class Ref : public Owner {
public:
    int referenceCount() const { return references_; }

    // How many counted objects this thread has, for leak checks.
    static int liveCount();

protected:
    Ref();
    ~Ref() override;

private:
    template <class T>
    friend class RefPtr;
    friend class AutoreleasePool;

    void retain() const { ++references_; }
    void release() const;

    mutable int references_ = 0;
};

// Holds this thread's fresh and just-removed objects until nothing on the call stack can still be using them.
class AutoreleasePool {
public:
    static void add(const Ref* object);

    // The director drains between the steps of a frame. Code without frames drains when it has finished a job.
    static void drain();
};

// Shares the ownership of a counted object. Converts to and from a plain pointer.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : object_(object), counted_(object) { hold(); }
    RefPtr(const RefPtr& other) : object_(other.object_), counted_(other.counted_) { hold(); }
    RefPtr(RefPtr&& other) noexcept { swap(other); }
    template <class U>
    RefPtr(const RefPtr<U>& other) requires std::convertible_to<U*, T*> : RefPtr(other.get()) {}
    ~RefPtr() {
        if (counted_) counted_->release();
    }

    RefPtr& operator=(RefPtr other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    operator T*() const { return object_; }
    void reset() { *this = nullptr; }

private:
    void hold() {
        if (counted_) counted_->retain();
    }
    void swap(RefPtr& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    const Ref* counted_ = nullptr;  // the same object, so that a holder's header needs only a declaration of T
};

// Points at an owner without keeping it, and reads as null once it has gone.
template <class T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(std::nullptr_t) {}
    WeakRef(T* object) : object_(object), life_(object ? object->life() : Life()) {}

    T* get() const { return life_.alive() ? object_ : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    Life life_;
};

// Makes an autoreleased T, or null when its `bool init(...)` fails.
// The arguments go to the constructor if it takes them (`init()` then follows, if T has one), and otherwise to `init`.
template <std::derived_from<Ref> T, class... Arguments>
T* create(Arguments&&... arguments) {
    if constexpr (std::is_constructible_v<T, Arguments...>) {
        T* object = new T(std::forward<Arguments>(arguments)...);
        AutoreleasePool::add(object);
        if constexpr (requires { object->init(); }) {
            if (!object->init()) return nullptr;
        }
        return object;
    } else {
        T* object = new T();
        AutoreleasePool::add(object);
        return object->init(std::forward<Arguments>(arguments)...) ? object : nullptr;
    }
}

}  // namespace drel
