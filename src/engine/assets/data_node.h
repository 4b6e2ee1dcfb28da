#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A fault in authored data. Its message starts with "file:line: ".
class DataError : public std::runtime_error {
public:
    DataError(std::string_view file, int line, std::string_view message);
};

/// One value of a YAML document, which remembers where it was written. The accessors throw DataError on a mismatch.
class DataNode {
public:
    enum class Kind { Null, Scalar, List, Map };

    static DataNode Parse(const std::string& text, const std::string& file);
    static DataNode ParseFile(const std::string& file);
    static DataNode Scalar(std::string text);
    static DataNode List(std::vector<DataNode> items = {});
    static DataNode Map();

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const std::string& Text() const;
    bool Bool() const;
    int Int() const;
    /// Always finite.
    float Float() const;
    const std::vector<DataNode>& Items() const;
    /// The values of a map in the order written; each knows its Key.
    const std::vector<DataNode>& Entries() const;
    const std::string& Key() const { return key; }
    const DataNode* Find(std::string_view entryKey) const;

    void Append(DataNode item) { items.push_back(std::move(item)); }
    void Append(std::string entryKey, DataNode value);

    [[noreturn]] void Fail(std::string_view message) const;
    std::string ToYaml() const;
    /// Compares content, not place.
    bool operator==(const DataNode& other) const;

private:
    friend class DataNodeBuilder;

    [[noreturn]] void FailExpecting(std::string_view what) const;

    Kind kind = Kind::Null;
    int line = 0;
    std::shared_ptr<const std::string> file;
    std::string key;
    std::string text;
    std::vector<DataNode> items;
};

/// The whole of a file, or a DataError.
std::string ReadTextFile(const std::string& file);

}  // namespace engine
