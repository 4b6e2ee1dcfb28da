/*
 * Turns YAML text into a tree of DataNodes, and a tree back into YAML text. Parse feeds the
 * parser's events to a builder with a stack of the lists and maps still open: a finished node goes
 * into the innermost one, or becomes the root when none is open. Nodes are counted when made and
 * again before an alias copies them, so the limits hold for the expanded tree. Emit walks a tree
 * and picks the one-line or the block style for each list and map.
 */
#include <algorithm>
#include <map>
#include <sstream>
#include <utility>

#include <yaml-cpp/emitter.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include "engine/assets/data_node.h"

namespace engine {

/// Builds a DataNode from the parser's events, within limits that no honest file comes near.
class DataNodeBuilder final : public YAML::EventHandler {
public:
    explicit DataNodeBuilder(const std::string& fileName) : file(std::make_shared<std::string>(fileName)) {
        root.file = file;
        root.line = 1;
    }

    DataNode root;

    void OnDocumentStart(const YAML::Mark& mark) override {
        if (nodeCount > 0) Make(DataNode::Kind::Null, mark).Fail("unexpected text after the end of the document");
    }
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Add(Make(DataNode::Kind::Null, mark), anchor);
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        DataNode node = Make(DataNode::Kind::Scalar, mark);
        node.text = text;
        Add(std::move(node), anchor);
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const DataNode here = Make(DataNode::Kind::Null, mark);
        const auto anchored = anchors.find(anchor);
        // An anchor is stored only once its node is complete, so an alias inside that node finds
        // nothing here.
        if (anchored == anchors.end()) here.Fail("an alias cannot stand inside its own anchor");
        // Counts the expansion before it is copied: an alias to a list of nine scalars adds ten
        // here, besides the one that Make counted for `here`.
        CountCopy(anchored->second, open.size(), here);
        Add(anchored->second, YAML::NullAnchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        open.push_back({Make(DataNode::Kind::List, mark), anchor});
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        open.push_back({Make(DataNode::Kind::Map, mark), anchor});
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

private:
    static constexpr std::size_t kMaxDepth = 64;
    static constexpr int kMaxNodes = 200'000;

    // A list or map whose end has not come yet. In a map, `pendingKey` is null while a key is
    // expected, and holds the key until its value is complete.
    struct Open {
        DataNode node;
        YAML::anchor_t anchor;
        DataNode pendingKey{};
    };

    DataNode Make(DataNode::Kind kind, const YAML::Mark& mark) {
        DataNode node;
        node.kind = kind;
        node.file = file;
        node.line = mark.line + 1;
        CountCopy(node, open.size(), node);
        return node;
    }

    void CountCopy(const DataNode& node, std::size_t depth, const DataNode& place) {
        // The root has depth 0, so a node inside 64 collections passes and one inside 65 fails.
        if (++nodeCount > kMaxNodes || depth > kMaxDepth) place.Fail("the document is too large or too deeply nested");
        for (const DataNode& item : node.items) CountCopy(item, depth + 1, place);
    }

    void Close() {
        Open closed = std::move(open.back());
        // Popped before Add, which must find the parent on top of the stack and not the closed
        // collection itself.
        open.pop_back();
        Add(std::move(closed.node), closed.anchor);
    }

    void Add(DataNode node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) anchors[anchor] = node;
        if (open.empty()) {
            root = std::move(node);
            return;
        }
        Open& holder = open.back();
        if (holder.node.IsList()) {
            holder.node.Append(std::move(node));
        } else if (holder.pendingKey.IsNull()) {
            if (holder.node.Find(node.Text())) node.Fail("'" + node.text + "' is given twice");
            holder.pendingKey = std::move(node);
        } else {
            // For `speed: 3`, the first scalar waited as the key and the second is stored under
            // it, with the key's line, so that errors point to where the entry starts. The
            // exchange makes the key null again for the next entry.
            node.line = holder.pendingKey.line;
            holder.node.Append(std::exchange(holder.pendingKey, {}).text, std::move(node));
        }
    }

    std::shared_ptr<const std::string> file;
    std::vector<Open> open;
    std::map<YAML::anchor_t, DataNode> anchors;
    int nodeCount = 0;
};

namespace {

/// Whether the node reads well on one line: values, lists of values, and maps of those.
bool IsFlat(const DataNode& node) {
    // A map inside a list or map spoils flatness: `{a: [1, 2]}` is flat, `{a: {b: 1}}` is not. The
    // test reaches down to the leaves, so whatever a one-line collection holds is flat too.
    if (node.IsList()) return std::ranges::all_of(node.Items(), [](auto& n) { return !n.IsMap() && IsFlat(n); });
    if (node.IsMap()) return std::ranges::all_of(node.Entries(), [](auto& n) { return !n.IsMap() && IsFlat(n); });
    return true;
}

void Emit(YAML::Emitter& out, const DataNode& node, bool isRoot) {
    if (node.IsNull()) {
        out << YAML::Null;
    } else if (node.IsScalar()) {
        out << node.Text();
    } else if (node.IsList()) {
        out << (IsFlat(node) ? YAML::Flow : YAML::Block) << YAML::BeginSeq;
        for (const DataNode& item : node.Items()) Emit(out, item, false);
        out << YAML::EndSeq;
    } else {
        out << (IsFlat(node) && !isRoot ? YAML::Flow : YAML::Block) << YAML::BeginMap;
        for (const DataNode& entry : node.Entries()) Emit(out << YAML::Key << entry.Key() << YAML::Value, entry, false);
        out << YAML::EndMap;
    }
}

}  // namespace

DataNode DataNode::Parse(const std::string& text, const std::string& file) {
    std::istringstream stream(text);
    DataNodeBuilder builder(file);
    try {
        YAML::Parser parser(stream);
        while (parser.HandleNextDocument(builder)) {
        }
    } catch (const YAML::Exception& error) {
        throw DataError(file, error.mark.line + 1, error.msg);
    }
    return std::move(builder.root);
}

std::string DataNode::ToYaml() const {
    YAML::Emitter out;
    Emit(out, *this, true);
    return std::string(out.c_str()) + "\n";
}

}  // namespace engine
