#pragma once

#include <typeinfo>

#include "engine/core/delegate.h"

namespace Tarnvel {

/// Which injector serves a member: a context's main one, or the local one that wires the context itself.
enum class Marker { InjectAttribute, InjectLocalAttribute };

/// How a member is marked, where that differs from the default.
struct Marking {
    Marker marker = Marker::InjectAttribute;
    /// Served only in objects of exactly the declaring class, and not in those of its subclasses.
    bool isPrivate = false;
};
inline constexpr Marking kInjectLocal{.marker = Marker::InjectLocalAttribute};
inline constexpr Marking kPrivate{.isPrivate = true};

/// Gives the object mapped under exactly a type. A missing one is logged and gives none.
class MappingSource {
public:
    template <class T>
    T* Resolve() const {
        return dynamic_cast<T*>(Find(typeid(T)));
    }

protected:
    ~MappingSource() = default;
    virtual engine::Tracked* Find(const std::type_info& key) const = 0;
};

class MarkedMember;

/// Base of a class with members for an injector to serve. Each takes one line and enlists itself, so a subclass
/// has nothing to repeat or to call for its bases:
///
///     class Shop : public engine::Tracked, public Injectable {
///         Injected<IPopUpManager> _popUpManager{this};
///         PostConstructAttribute postConstruct{this, &Shop::Restock};
///     };
///
/// Mediators, states, screens, commands and mappers are Injectable already.
class Injectable {
public:
    Injectable() = default;
    Injectable(const Injectable&) = delete;
    Injectable& operator=(const Injectable&) = delete;
    virtual ~Injectable() = default;

    /// The injector's three sweeps: fields, properties, then methods, each in the order of declaration.
    void ServeMembers(Marker marker, const MappingSource& source);

private:
    friend class MarkedMember;
    MarkedMember* firstMember = nullptr;
};

/// A link in its owner's list of marked members. Only for use as a data member of that owner.
class MarkedMember {
public:
    MarkedMember(const MarkedMember&) = delete;
    MarkedMember& operator=(const MarkedMember&) = delete;

protected:
    enum class Kind { Field, Property, Method, PostConstruct };

    MarkedMember(Injectable& owner, const std::type_info& declaringClass, Kind memberKind, Marking memberMarking);
    ~MarkedMember() = default;

private:
    friend class Injectable;
    virtual void Serve(const MappingSource& source) = 0;

    MarkedMember* next = nullptr;
    const std::type_info& declaredIn;
    Kind kind;
    Marking marking;
};

/// A field filled from the mapping of exactly T. It is a Ref and owns nothing, so objects that inject each other
/// cannot keep each other alive; a context keeps its mappings alive until all destruction hooks have run.
template <class T>
class Injected final : public engine::Ref<T>, private MarkedMember {
public:
    template <class Owner>
    explicit Injected(Owner* owner, Marking mark = {}) : MarkedMember(*owner, typeid(Owner), Kind::Field, mark) {}

private:
    void Serve(const MappingSource& source) override {
        if (T* object = source.Resolve<T>()) engine::Ref<T>::operator=(object);
    }
};

/// A marked member that is served by a call.
class MarkedCall : private MarkedMember {
protected:
    using Call = std::function<void(const MappingSource&)>;
    using MarkedMember::Kind;

    MarkedCall(Injectable& owner, const std::type_info& declaringClass, Kind callKind, Marking mark, Call served)
        : MarkedMember(owner, declaringClass, callKind, mark), call(std::move(served)) {}
    ~MarkedCall() = default;

private:
    void Serve(const MappingSource& source) final { call(source); }

    Call call;
};

/// Marks a setter `void (T&)`, which is called only when T is mapped.
class InjectedProperty final : MarkedCall {
public:
    template <class Owner, class T>
    InjectedProperty(Owner* owner, void (Owner::*setter)(T&), Marking mark = {})
        : MarkedCall(*owner, typeid(Owner), Kind::Property, mark, [owner, setter](const MappingSource& source) {
              if (T* object = source.Resolve<T>()) (owner->*setter)(*object);
          }) {}
};

/// Marks a method whose parameters are pointers to mapped types. It is called even if some of them are missing.
class InjectedMethod final : MarkedCall {
public:
    template <class Owner, class... T>
    InjectedMethod(Owner* owner, void (Owner::*method)(T*...), Marking mark = {})
        : MarkedCall(*owner, typeid(Owner), Kind::Method, mark,
                     [owner, method]([[maybe_unused]] const MappingSource& source) {
                         (owner->*method)(source.Resolve<T>()...);
                     }) {}
};

/// Marks a method that every injector calls once the fields and properties are filled. The mark on a virtual method
/// holds for its overrides.
class PostConstructAttribute final : MarkedCall {
public:
    template <class Owner>
    PostConstructAttribute(Owner* owner, void (Owner::*method)(), Marking mark = {})
        : MarkedCall(*owner, typeid(Owner), Kind::PostConstruct, mark,
                     [owner, method](const MappingSource&) { (owner->*method)(); }) {}
};

}  // namespace Tarnvel
