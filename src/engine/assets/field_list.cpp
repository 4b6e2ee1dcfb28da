/*
 * Works on the fields of any described type through an untyped owner pointer: each field locates
 * its value inside the owner, and its ValueOps read, write or copy it there. Loading sets fields
 * one entry at a time and runs the checks afterwards; saving can leave out what equals a baseline.
 * CloneMap supplies the copies that references are redirected to while fields are copied.
 */
#include "engine/assets/field_list.h"

#include <algorithm>

#include <fmt/core.h>

namespace engine {

void CloneMap::Add(const Tracked& original, Tracked& copy) {
    pairs.emplace_back(&original, &copy);
    sorted = false;
}

Tracked* CloneMap::Remap(Tracked* original) const {
    // Sorting waits for the first lookup after an Add, so building the map stays cheap and a run
    // of lookups sorts once. A null pointer is never among the pairs and comes back as null.
    if (!std::exchange(sorted, true)) std::ranges::sort(pairs);
    const auto pair = std::ranges::lower_bound(pairs, original, {}, [](const auto& p) { return p.first; });
    return pair != pairs.end() && pair->first == original ? pair->second : original;
}

Field& Field::Range(float least, float most) {
    ranged = true;
    min = least;
    max = most;
    return *this;
}

Field& Field::Required() {
    required = true;
    return *this;
}

const Field* FieldList::Find(std::string_view name) const {
    const auto field = std::ranges::find(fields, name, &Field::name);
    return field == fields.end() ? nullptr : &*field;
}

const NamedAction* FieldList::Find(std::span<const NamedAction> among, std::string_view name) {
    const auto action = std::ranges::find(among, name, &NamedAction::name);
    return action == among.end() ? nullptr : &*action;
}

void FieldList::ReadEntry(const DataNode& entry, void* owner, const DataScope& scope) const {
    const Field* field = Find(entry.Key());
    if (!field) {
        std::string known;
        for (const Field& other : fields) known += (known.empty() ? "; it has " : ", ") + other.name;
        entry.Fail(fmt::format("{} has no field '{}'{}", typeName, entry.Key(), known));
    }
    // Tested before the read, so a refused number leaves the value as it was. Both bounds are
    // allowed: with Range(0, 10), 10 passes and 12 fails. Without an upper bound, the message
    // names only the lower one.
    if (field->ranged && (entry.Float() < field->min || entry.Float() > field->max)) {
        const bool open = field->max == std::numeric_limits<float>::max();
        entry.Fail(fmt::format("'{}' must be at least {}{}", field->name, field->min,
                               open ? "" : fmt::format(" and at most {}", field->max)));
    }
    field->ops->read(entry, field->locate(owner), scope);
}

void FieldList::Read(const DataNode& map, void* owner, const DataScope& scope) const {
    for (const DataNode& entry : map.Entries()) ReadEntry(entry, owner, scope);
    Check(map, owner);
}

void FieldList::Check(const DataNode& place, void* owner) const {
    for (const Field& field : fields) {
        // The type is erased here, so emptiness is judged by the written form: a required field is
        // missing when it writes as null.
        if (field.required && field.ops->write(field.locate(owner), {}).IsNull()) {
            place.Fail(fmt::format("{} needs its '{}'", typeName, field.name));
        }
    }
    for (const auto& check : checks) {
        if (const std::string problem = check(owner); !problem.empty()) place.Fail(typeName + ": " + problem);
    }
}

DataNode FieldList::Write(void* owner, const DataScope& scope, void* baseline, const DataScope& baselineScope) const {
    DataNode map = DataNode::Map();
    for (const Field& field : fields) {
        DataNode value = field.ops->write(field.locate(owner), scope);
        // Compares written forms, each in its own scope. A reference that is named alike from both
        // owners thus counts as equal, although it points to different objects.
        if (!baseline || value != field.ops->write(field.locate(baseline), baselineScope)) {
            map.Append(field.name, std::move(value));
        }
    }
    return map;
}

void FieldList::Copy(void* from, void* to, const CloneMap& map) const {
    for (const Field& field : fields) field.ops->copy(field.locate(from), field.locate(to), map);
}

}  // namespace engine
