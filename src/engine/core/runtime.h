#pragma once

#include <memory>
#include <vector>

namespace engine {

/// Owns everything of which one run of the engine has exactly one: its systems, and whatever the layers above would
/// otherwise keep in static variables. One Runtime exists at a time; the next one starts from nothing.
/// Its objects are destroyed newest first. Main thread only.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Makes `object` the run's T, in place of any earlier one. T may be an interface.
    template <class T>
    static T& Provide(std::shared_ptr<T> object) {
        slot<T> = object.get();
        Keep(std::move(object), &slot<T>);
        return *Find<T>();
    }

    /// The run's T, if it has one yet.
    template <class T>
    static T* Find() {
        return static_cast<T*>(slot<T>);
    }

    [[noreturn]] static void ThrowMissing(const std::type_info& type);

private:
    struct Entry {
        std::shared_ptr<void> object;
        void** slot;
    };

    static void Keep(std::shared_ptr<void> object, void** objectSlot);

    template <class T>
    static inline void* slot = nullptr;

    std::vector<Entry> entries;
};

/// The run's one T, made on first use: `The<Clock>().DeltaTime()`. A T without a default constructor must be provided.
template <class T>
T& The() {
    if (T* object = Runtime::Find<T>()) return *object;
    if constexpr (std::is_default_constructible_v<T>) {
        return Runtime::Provide(std::make_shared<T>());
    } else {
        Runtime::ThrowMissing(typeid(T));
    }
}

}  // namespace engine
