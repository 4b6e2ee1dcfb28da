/*
 * Builds nodes of authored data and gives checked access to them. Each accessor tests the kind or
 * the text first and reports a mismatch through FailExpecting and Fail, which throw a DataError
 * with the node's file and line, so callers need not test the results.
 */
#include "engine/assets/data_node.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include <fmt/core.h>

#include "engine/core/parse_number.h"

namespace engine {

DataError::DataError(std::string_view file, int line, std::string_view message)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, message)) {}

std::string ReadTextFile(const std::string& file) {
    // Binary mode keeps line endings as they are in the file.
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw DataError(file, 1, "the file cannot be read");
    std::ostringstream text;
    // An empty file sets the fail bit of `text`, but the result is still an empty string.
    text << stream.rdbuf();
    return std::move(text).str();
}

DataNode DataNode::ParseFile(const std::string& file) {
    return Parse(ReadTextFile(file), file);
}

DataNode DataNode::Scalar(std::string text) {
    DataNode node;
    node.kind = Kind::Scalar;
    node.text = std::move(text);
    return node;
}

DataNode DataNode::List(std::vector<DataNode> items) {
    DataNode node;
    node.kind = Kind::List;
    node.items = std::move(items);
    return node;
}

DataNode DataNode::Map() {
    DataNode node;
    node.kind = Kind::Map;
    return node;
}

const std::string& DataNode::Text() const {
    if (!IsScalar()) FailExpecting("a text");
    return text;
}

bool DataNode::Bool() const {
    // Only these exact words pass; YAML spellings such as yes or True do not.
    if (text != "true" && text != "false") FailExpecting("true or false");
    return text == "true";
}

int DataNode::Int() const {
    const std::optional<int> value = ParseNumber<int>(text);
    if (!value) FailExpecting("a whole number");
    return *value;
}

float DataNode::Float() const {
    const std::optional<float> value = ParseNumber<float>(text);
    // Infinity and NaN are refused even if they parse.
    if (!value || !std::isfinite(*value)) FailExpecting("a number");
    return *value;
}

const std::vector<DataNode>& DataNode::Items() const {
    if (!IsList()) FailExpecting("a list");
    return items;
}

const std::vector<DataNode>& DataNode::Entries() const {
    // Null counts as an empty map, so a name with nothing under it has no entries; Items refuses
    // null.
    if (!IsMap() && !IsNull()) FailExpecting("a map of names and values");
    return items;
}

// The first match wins. The pointer leads into this node's own items, so a later Append may
// invalidate it.
const DataNode* DataNode::Find(std::string_view entryKey) const {
    for (const DataNode& entry : Entries()) {
        if (entry.key == entryKey) return &entry;
    }
    return nullptr;
}

void DataNode::Append(std::string entryKey, DataNode value) {
    value.key = std::move(entryKey);
    items.push_back(std::move(value));
}

void DataNode::Fail(std::string_view message) const {
    throw DataError(file ? *file : "(no file)", line, message);
}

void DataNode::FailExpecting(std::string_view what) const {
    // Reads like: expected a whole number for 'burst', found 'many'.
    const std::string found = IsScalar() ? "'" + text + "'" : IsList() ? "a list" : IsMap() ? "a map" : "nothing";
    Fail(fmt::format("expected {}{}, found {}", what, key.empty() ? "" : " for '" + key + "'", found));
}

// Text is compared as written, so 1 and 1.0 differ, and so do maps with their entries in another
// order.
bool DataNode::operator==(const DataNode& other) const {
    return kind == other.kind && key == other.key && text == other.text && items == other.items;
}

}  // namespace engine
