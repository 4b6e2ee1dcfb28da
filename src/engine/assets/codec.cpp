/*
 * Converts plain values to and from DataNodes. PlainCodec forwards to the ReadPlain and WritePlain
 * overloads, which the compiler picks by the type of the value, and the vector and Rect ones share
 * ReadNumbers and WriteNumbers. Bad input ends in DataNode's Fail or in its accessors, so the
 * error names the place in the file. Layer names are looked up in the ProjectSettings, which must
 * be there before a mask is read or written.
 */
#include "engine/assets/codec.h"

#include <fmt/core.h>

#include "engine/assets/project_settings.h"
#include "engine/core/runtime.h"

namespace engine {
namespace {

/// Fills `numbers` from a list that may leave out those after the first `needed`.
void ReadNumbers(const DataNode& node, std::initializer_list<float*> numbers, std::size_t needed) {
    const std::vector<DataNode>& items = node.Items();
    if (items.size() < needed || items.size() > numbers.size()) {
        node.Fail(fmt::format("expected {} numbers, found {}", numbers.size(), items.size()));
    }
    // Numbers left out keep their value: [1, 2] read into a Vec3 of (0, 0, 5) gives (1, 2, 5).
    for (std::size_t i = 0; i < items.size(); ++i) *numbers.begin()[i] = items[i].Float();
}

void ReadPlain(const DataNode& node, bool& value) {
    value = node.Bool();
}
void ReadPlain(const DataNode& node, int& value) {
    value = node.Int();
}
void ReadPlain(const DataNode& node, float& value) {
    value = node.Float();
}
void ReadPlain(const DataNode& node, std::string& value) {
    value = node.Text();
}
void ReadPlain(const DataNode& node, Vec2& v) {
    ReadNumbers(node, {&v.x, &v.y}, 2);
}
void ReadPlain(const DataNode& node, Vec3& v) {
    ReadNumbers(node, {&v.x, &v.y, &v.z}, 2);
}
void ReadPlain(const DataNode& node, Rect& r) {
    ReadNumbers(node, {&r.min.x, &r.min.y, &r.max.x, &r.max.y}, 4);
}

void ReadPlain(const DataNode& node, Color& value) {
    const std::optional<Color> color = Color::Parse(node.Text());
    if (!color) node.Fail(fmt::format("expected a colour as rrggbb or rrggbbaa, found '{}'", node.Text()));
    value = *color;
}

void ReadPlain(const DataNode& node, LayerMask& mask) {
    // Reading replaces the mask instead of adding to it; a name listed twice sets the same bit
    // again.
    mask = {};
    for (const DataNode& name : node.Items()) mask.bits |= LayerMask::Of(The<ProjectSettings>().ReadLayer(name)).bits;
}

DataNode WritePlain(bool value) {
    return DataNode::Scalar(value ? "true" : "false");
}
DataNode WritePlain(int value) {
    return DataNode::Scalar(std::to_string(value));
}
DataNode WritePlain(float value) {
    // Negative zero equals 0, so it is written as 0 and not as -0.
    return DataNode::Scalar(fmt::format("{}", value == 0 ? 0.0f : value));
}
DataNode WritePlain(const std::string& value) {
    return DataNode::Scalar(value);
}

DataNode WriteNumbers(std::initializer_list<float> numbers) {
    DataNode list = DataNode::List();
    for (const float number : numbers) list.Append(WritePlain(number));
    return list;
}

DataNode WritePlain(Vec2 v) {
    return WriteNumbers({v.x, v.y});
}
DataNode WritePlain(Vec3 v) {
    return WriteNumbers({v.x, v.y, v.z});
}
DataNode WritePlain(const Rect& r) {
    return WriteNumbers({r.min.x, r.min.y, r.max.x, r.max.y});
}

DataNode WritePlain(const Color& color) {
    // Opaque colours leave out the alpha digits; an alpha of 0 appends 00.
    return DataNode::Scalar(color.a >= 1 ? color.Hex() : fmt::format("{}{:02X}", color.Hex(), color.Bytes()[3]));
}

// Names come out in the order of the settings, whatever order they were read in, and a bit without
// a named layer is not written.
DataNode WritePlain(LayerMask mask) {
    DataNode list = DataNode::List();
    const std::vector<std::string>& names = The<ProjectSettings>().layers;
    for (std::size_t layer = 0; layer < names.size(); ++layer) {
        if (mask.Contains(static_cast<int>(layer))) list.Append(DataNode::Scalar(names[layer]));
    }
    return list;
}

}  // namespace

// An overload for a new type must stand above these templates, or the call will not find it.
template <class V>
void PlainCodec<V>::Read(const DataNode& node, V& value, const DataScope&) {
    ReadPlain(node, value);
}

template <class V>
DataNode PlainCodec<V>::Write(const V& value, const DataScope&) {
    return WritePlain(value);
}

// The header only declares the bodies above, so each type it lists for PlainCodec needs a line
// here, or its users fail to link.
template struct PlainCodec<bool>;
template struct PlainCodec<int>;
template struct PlainCodec<float>;
template struct PlainCodec<std::string>;
template struct PlainCodec<Vec2>;
template struct PlainCodec<Vec3>;
template struct PlainCodec<Rect>;
template struct PlainCodec<Color>;
template struct PlainCodec<LayerMask>;

// The names are gathered along the way for the error message. Fail does not return, so no value is
// needed after it.
int ReadEnumValue(const DataNode& node, std::span<const EnumMember> members) {
    std::string known;
    for (const EnumMember& member : members) {
        if (member.name == node.Text()) return member.value;
        known += fmt::format("{}{}", known.empty() ? "" : ", ", member.name);
    }
    node.Fail(fmt::format("'{}' is not one of {}", node.Text(), known));
}

}  // namespace engine
