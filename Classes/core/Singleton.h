// The game's shared objects: made on first use, and let go when the login or the whole launch ends.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/Ref.h"

namespace drel {

enum class Lifetime {
    login,   // until the game restarts to the login screens
    launch,  // until the game shuts down
};

// Lets go of every shared object of that lifetime, the oldest first. False when there was none.
bool endLifetime(Lifetime lifetime);

class SingletonBase {
public:
    // A counted object lasts until the pool drains, so it may bring this about from inside its own callback.
    void destroy();

protected:
    constexpr explicit SingletonBase(Lifetime lifetime) : lifetime_(lifetime) {}
    void keep(void* object, std::function<void()> holder);

    void* object_ = nullptr;

private:
    friend bool endLifetime(Lifetime);
    Lifetime lifetime_;
};

// Lives in the .cpp of its class, behind the accessor, and serves the main thread only:
//     Singleton<LLGameGuideMgr> guide(Lifetime::login);
template <class T>
class Singleton : public SingletonBase {
public:
    constexpr explicit Singleton(Lifetime lifetime) : SingletonBase(lifetime) {}

    T* get() {
        if (!object_) make();
        return existing();
    }

    // Null while there is none.
    T* existing() const { return static_cast<T*>(object_); }

private:
    void make() {
        if constexpr (std::derived_from<T, Ref>) {
            const RefPtr<T> object = create<T>();
            if (object) keep(object.get(), [object] { AutoreleasePool::add(object); });
        } else {
            const auto object = std::make_shared<T>();
            keep(object.get(), [object] {});
        }
    }
};

}  // namespace drel
