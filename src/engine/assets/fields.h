#pragma once

#include "engine/assets/codec.h"

namespace engine {

template <class V>
inline constexpr ValueOps kValueOps = {
    [](const DataNode& node, void* value, const DataScope& scope) {
        Codec<V>::Read(node, *static_cast<V*>(value), scope);
    },
    [](const void* value, const DataScope& scope) { return Codec<V>::Write(*static_cast<const V*>(value), scope); },
    [](const void* from, void* to, const CloneMap& map) {
        CopyValue(*static_cast<const V*>(from), *static_cast<V*>(to), map);
    }};

/// Handed to `T::Describe`, where a component, data asset or plain struct lists what is authored:
///
///     void Lift::Describe(Fields<Lift>& fields) {
///         fields.Include<Platform>();
///         fields.Add("speed", &Lift::speed).Range(0, 10);
///         fields.Action("Start", &Lift::Start);
///     }
///
/// A subclass without a Describe of its own has its base's. Include this header in source files only: to declare
/// Describe, the declaration in scene_component.h or asset.h is enough.
template <class T>
class Fields {
public:
    explicit Fields(FieldList& target) : list(target) {}

    /// Takes over all that a base class lists.
    template <class Base>
    void Include() {
        static_assert(std::is_base_of_v<Base, T> && (std::is_same_v<Base, T> || std::is_base_of_v<Tracked, Base>));
        if constexpr (requires { &Base::Describe; }) Run(&Base::Describe);
    }

    template <class V, class Owner>
    Field& Add(const char* name, V Owner::*member) {
        return list.fields.emplace_back(
            Field{name, &kValueOps<V>, [member](void* owner) -> void* { return &(Self(owner).*member); }});
    }

    /// Offers a method, without arguments or with one text, to authored event links.
    template <class Method>
    void Action(const char* name, Method method) {
        list.actions.push_back(Named(name, method));
    }

    /// Offers a method to the authoring tool.
    template <class Method>
    void Command(const char* name, Method method) {
        list.commands.push_back(Named(name, method));
    }

    /// Runs after loading: a const method, or a function of `const T&`, that returns what is wrong or an empty text.
    template <class Test>
    void Check(Test test) {
        list.checks.push_back([test](void* owner) -> std::string { return std::invoke(test, Self(owner)); });
    }

private:
    /// Undoes FieldOwner.
    static T& Self(void* owner) {
        using Root = std::conditional_t<std::is_base_of_v<Tracked, T>, Tracked, T>;
        return static_cast<T&>(*static_cast<Root*>(owner));
    }

    template <class Described>
    void Run(void (*describe)(Fields<Described>&)) {
        Fields<Described> fields(list);
        describe(fields);
    }

    template <class Method>
    static NamedAction Named(const char* name, Method method) {
        constexpr bool kTakesArgument = std::is_invocable_v<Method, T&, const std::string&>;
        return {name, kTakesArgument, [method](Tracked& owner, const std::string& argument) {
                    if constexpr (kTakesArgument) {
                        std::invoke(method, static_cast<T&>(owner), argument);
                    } else {
                        std::invoke(method, static_cast<T&>(owner));
                    }
                }};
    }

    FieldList& list;
};

template <class T>
const FieldList& FieldsOf() {
    static const FieldList list = [] {
        FieldList made{ShortTypeName<T>()};
        Fields<T>(made).template Include<T>();
        return made;
    }();
    return list;
}

/// A plain struct with a Describe. It is authored as a map; the fields left out stay as they were.
template <class T>
concept Record = !std::is_base_of_v<Tracked, T> && requires(Fields<T> & fields) {
    T::Describe(fields);
};

template <Record T>
struct Codec<T> {
    static void Read(const DataNode& node, T& record, const DataScope& scope) {
        FieldsOf<T>().Read(node, &record, scope);
    }
    static DataNode Write(const T& record, const DataScope& scope) {
        return FieldsOf<T>().Write(FieldOwner(record), scope, nullptr, {});
    }
    static void Copy(const T& from, T& to, const CloneMap& map) { FieldsOf<T>().Copy(FieldOwner(from), &to, map); }
};

/// A record that is handed around by reference at run time. The pointer is never empty, and each copy has its own.
template <Record T>
struct Codec<std::shared_ptr<T>> {
    using Pointer = std::shared_ptr<T>;
    static void Read(const DataNode& node, Pointer& record, const DataScope& scope) {
        Codec<T>::Read(node, *record, scope);
    }
    static DataNode Write(const Pointer& record, const DataScope& scope) { return Codec<T>::Write(*record, scope); }
    static void Copy(const Pointer& from, Pointer& to, const CloneMap& map) { Codec<T>::Copy(*from, *to, map); }
};

}  // namespace engine
