#pragma once

#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/assets/object_reader.h"
#include "engine/assets/object_template.h"
#include "engine/assets/object_writer.h"
#include "engine/assets/resource_store.h"
#include "engine/assets/type_registry.h"
#include "engine/core/runtime.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/text_block.h"

/// What the fuzzers and the seeded mutation tests feed hostile input to, inside a running engine with the game's
/// classes. Bad input may only end in a DataError; any other exception, a crash or a hang is a fault of the program.
/// All in the header, so that the ordinary test programs and the fuzzers share it.
namespace hostile {

/// Thrown where the program, not the input, is at fault.
struct Fault : std::logic_error {
    using std::logic_error::logic_error;
};

inline constexpr const char* kAuthoredFile = "Hostile.yaml";

/// Reads the text as the resource store reads a file: a data asset if it has a `type`, else a template. What loads must
/// also copy, save and load again from what was saved.
inline void LoadAuthoredText(const std::string& text) {
    const engine::DataNode document = engine::DataNode::Parse(text, kAuthoredFile);
    if (document.IsMap() && document.Find("type")) {
        const std::shared_ptr<engine::Asset> asset = engine::ReadDataAsset(document);
        const std::string saved = engine::WriteDataAsset(*asset).ToYaml();
        try {
            engine::ReadDataAsset(engine::DataNode::Parse(saved, "saved"));
        } catch (const engine::DataError& error) {
            throw Fault(std::string("a saved data asset does not load again: ") + error.what() + "\n" + saved);
        }
        return;
    }
    const std::unique_ptr<engine::SceneObject> tree = engine::ReadObjectTree(document, "Hostile");
    engine::Clone(*tree);
    const std::string saved = engine::WriteObjectTree(*tree).ToYaml();
    try {
        engine::ReadObjectTree(engine::DataNode::Parse(saved, "saved"), "Hostile");
    } catch (const engine::DataError& error) {
        throw Fault(std::string("a saved template does not load again: ") + error.what() + "\n" + saved);
    }
}

/// Lays out rich text as a label does, `maxWidth` ems wide, with the kit's inline sprites, and checks what it gives.
inline void LayOutRichText(std::string_view text, float maxWidth, engine::UiAlignment alignment) {
    using namespace engine;
    const auto sprites = The<ResourceStore>().Require<SpriteAtlas>("Prefabs/UI/Kit/InlineSprites");
    const std::vector<StyledCharacter> characters = ParseRichText(text, 50, sprites.get());
    if (characters.size() > text.size()) throw Fault("more characters than bytes");
    const TextBlock block(characters, maxWidth);
    const std::vector<Vec2> pens = block.Pens({{-100, -100}, {100, 100}}, alignment);
    if (pens.size() != characters.size() + 1) throw Fault("a pen is missing");
    for (const Vec2& pen : pens) {
        if (!std::isfinite(pen.x) || !std::isfinite(pen.y)) throw Fault("a pen is not finite");
    }
    if (!std::isfinite(block.Size().x) || !std::isfinite(block.Size().y)) throw Fault("the block's size is not finite");
}

/// The same for a fuzzer's input: the first byte chooses the alignment, the second the width, and the rest is the text.
inline void LayOutRichTextInput(std::string_view input) {
    if (input.size() < 2) return;
    const auto alignment = static_cast<engine::UiAlignment>(static_cast<unsigned char>(input[0]) % 9);
    const auto width = static_cast<unsigned char>(input[1]);
    LayOutRichText(input.substr(2), width == 255 ? 1e30f : static_cast<float>(width) / 8, alignment);
}

}  // namespace hostile
