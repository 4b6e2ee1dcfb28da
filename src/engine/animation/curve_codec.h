#pragma once

#include "engine/animation/curve.h"
#include "engine/assets/codec.h"

namespace engine {

/// The time that an entry of a curve's map is written under, which must be later than `previous`.
float ReadKeyTime(const DataNode& entry, float previous);

/// Reads a constant, or a map from times to values.
template <class V, class ReadValue>
Curve<V> ReadCurve(const DataNode& node, ReadValue readValue) {
    if (!node.IsMap()) return {{{0, readValue(node)}}};
    Curve<V> curve;
    for (const DataNode& entry : node.Entries()) {
        curve.keys.push_back({ReadKeyTime(entry, curve.keys.empty() ? -1 : curve.keys.back().time), readValue(entry)});
    }
    if (curve.keys.empty()) node.Fail("a curve needs a key");
    return curve;
}

template <class V>
struct Codec<Curve<V>> {
    static void Read(const DataNode& node, Curve<V>& curve, const DataScope& scope) {
        curve = ReadCurve<V>(node, [&scope](const DataNode& written) {
            V value{};
            Codec<V>::Read(written, value, scope);
            return value;
        });
    }
    static DataNode Write(const Curve<V>& curve, const DataScope& scope) {
        DataNode map = DataNode::Map();
        for (const auto& key : curve.keys) {
            map.Append(Codec<float>::Write(key.time, scope).Text(), Codec<V>::Write(key.value, scope));
        }
        return map;
    }
};

}  // namespace engine
