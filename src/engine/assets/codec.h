#pragma once

#include <optional>

#include "engine/assets/object_template.h"
#include "engine/assets/references.h"
#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/type_name.h"
#include "engine/scene/layer_mask.h"

namespace engine {

/// How a field of type V is authored. To add a type, specialise it with
///
///     static void Read(const DataNode&, V&, const DataScope&);
///     static DataNode Write(const V&, const DataScope&);
///     static void Copy(const V& from, V& to, const CloneMap&);   // only where assignment will not do
///
/// A plain struct needs no Codec, only a Describe (see fields.h).
template <class V>
struct Codec;

template <class V>
void CopyValue(const V& from, V& to, const CloneMap& map) {
    if constexpr (requires { Codec<V>::Copy(from, to, map); }) {
        Codec<V>::Copy(from, to, map);
    } else {
        to = from;
    }
}

/// Implemented in codec.cpp for the types below.
template <class V>
struct PlainCodec {
    static void Read(const DataNode& node, V& value, const DataScope& scope);
    static DataNode Write(const V& value, const DataScope& scope);
};

template <class V, class... Types>
concept OneOf = (std::is_same_v<V, Types> || ...);

/// Vectors are `[x, y]` or `[x, y, z]`, where a missing z stays as it was; a Rect is `[xMin, yMin, xMax, yMax]`;
/// a Color is `rrggbb`, `rrggbbaa` or a name; a LayerMask is a list of layer names.
template <OneOf<bool, int, float, std::string, Vec2, Vec3, Rect, Color, LayerMask> V>
struct Codec<V> : PlainCodec<V> {};

int ReadEnumValue(const DataNode& node, std::span<const EnumMember> members);

template <class Enum>
requires std::is_enum_v<Enum>
struct Codec<Enum> {
    static void Read(const DataNode& node, Enum& value, const DataScope&) {
        value = static_cast<Enum>(ReadEnumValue(node, EnumMembers<Enum>()));
    }
    static DataNode Write(Enum value, const DataScope&) { return DataNode::Scalar(EnumName(value)); }
};

template <class V>
struct Codec<std::vector<V>> {
    static void Read(const DataNode& node, std::vector<V>& list, const DataScope& scope) {
        list.clear();
        for (const DataNode& item : node.Items()) Codec<V>::Read(item, list.emplace_back(), scope);
    }
    static DataNode Write(const std::vector<V>& list, const DataScope& scope) {
        DataNode node = DataNode::List();
        for (const V& item : list) node.Append(Codec<V>::Write(item, scope));
        return node;
    }
    static void Copy(const std::vector<V>& from, std::vector<V>& to, const CloneMap& map) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], map);
    }
};

template <class V>
struct Codec<std::optional<V>> {
    static void Read(const DataNode& node, std::optional<V>& value, const DataScope& scope) {
        if (node.IsNull()) return value.reset();
        Codec<V>::Read(node, value ? *value : value.emplace(), scope);
    }
    static DataNode Write(const std::optional<V>& value, const DataScope& scope) {
        return value ? Codec<V>::Write(*value, scope) : DataNode();
    }
    static void Copy(const std::optional<V>& from, std::optional<V>& to, const CloneMap& map) {
        from ? CopyValue(*from, to.emplace(), map) : to.reset();
    }
};

template <>
struct Codec<Ref<SceneObject>> {
    static void Read(const DataNode& node, Ref<SceneObject>& ref, const DataScope& scope) {
        ref = ReadObjectReference(node, scope);
    }
    static DataNode Write(const Ref<SceneObject>& ref, const DataScope& scope) {
        return WriteObjectReference(ref, scope);
    }
    static void Copy(const Ref<SceneObject>& from, Ref<SceneObject>& to, const CloneMap& map) {
        to = static_cast<SceneObject*>(map.Remap(from));
    }
};

/// A reference to a component, by its class or by an interface.
template <class C>
struct Codec<Ref<C>> {
    static bool Test(const SceneComponent& component) { return dynamic_cast<const C*>(&component) != nullptr; }

    static void Read(const DataNode& node, Ref<C>& ref, const DataScope& scope) {
        ref = dynamic_cast<C*>(ReadComponentReference(node, scope, Test, typeid(C)));
    }
    static DataNode Write(const Ref<C>& ref, const DataScope& scope) {
        return WriteComponentReference(dynamic_cast<const SceneComponent*>(ref.Get()), scope, Test);
    }
    static void Copy(const Ref<C>& from, Ref<C>& to, const CloneMap& map) {
        to = dynamic_cast<C*>(map.Remap(dynamic_cast<Tracked*>(from.Get())));
    }
};

/// Copies share their assets.
template <class T>
requires std::is_base_of_v<Asset, T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const DataNode& node, std::shared_ptr<T>& asset, const DataScope&) {
        asset = std::static_pointer_cast<T>(ReadAssetReference(node, AssetType::Of<T>()));
    }
    static DataNode Write(const std::shared_ptr<T>& asset, const DataScope&) {
        return WriteAssetReference(asset.get(), AssetType::Of<T>());
    }
};

template <class C>
struct Codec<TemplateOf<C>> {
    static void Read(const DataNode& node, TemplateOf<C>& value, const DataScope& scope) {
        std::shared_ptr<ObjectTemplate> source;
        Codec<std::shared_ptr<ObjectTemplate>>::Read(node, source, scope);
        value = TemplateOf<C>(source);
        if (source && !value) node.Fail("the root of '" + source->Path() + "' has no " + ShortTypeName<C>());
    }
    static DataNode Write(const TemplateOf<C>& value, const DataScope& scope) {
        return Codec<std::shared_ptr<ObjectTemplate>>::Write(value.Template(), scope);
    }
};

template <class... Args>
struct Codec<EventSlot<Args...>> {
    static void Read(const DataNode& node, EventSlot<Args...>& slot, const DataScope& scope) {
        slot.SetAuthoredCalls(ReadAuthoredCalls(node, scope));
    }
    static DataNode Write(const EventSlot<Args...>& slot, const DataScope& scope) {
        return WriteAuthoredCalls(slot.AuthoredCalls(), scope);
    }
    static void Copy(const EventSlot<Args...>& from, EventSlot<Args...>& to, const CloneMap& map) {
        std::vector<AuthoredCall> calls = from.AuthoredCalls();
        for (AuthoredCall& call : calls) call.target = map.Remap(call.target);
        to.SetAuthoredCalls(std::move(calls));
    }
};

}  // namespace engine
