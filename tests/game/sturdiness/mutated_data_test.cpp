// Long form: VORUZ_MUTANTS=20000 build/game-tests --gtest_filter='MutatedData*'
// The fuzzers in tests/fuzz go further; every input that once broke them is in tests/fuzz/found and is run here.

#include <chrono>
#include <filesystem>

#include "engine/core/random_source.h"
#include "fuzz/hostile_input.h"
#include "game/startup/game_config.h"
#include "game/sturdiness/soak.h"
#include "support/engine_test.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// The limit for a single input, not for a whole test.
constexpr auto kTooLong = std::chrono::seconds(5);

/// Every file below that folder of the project, sorted.
std::vector<fs::path> FilesBelow(const std::string& folder, std::string_view extension = {}) {
    std::vector<fs::path> files;
    // A missing folder counts as an empty one, so there need not be any found inputs.
    if (!fs::exists(ProjectPath(folder))) return files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(ProjectPath(folder))) {
        if (entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension)) {
            files.push_back(entry.path());
        }
    }
    // The file system gives the files in no fixed order. Sorting them lets the same seed pick the
    // same files again.
    std::ranges::sort(files);
    return files;
}

/// Every `text` written in the document.
void CollectTexts(const DataNode& node, std::vector<std::string>& texts) {
    // Key and value are checked at every level, so a `text` deep inside lists and maps is found
    // too.
    if (node.IsScalar() && node.Key() == "text") texts.push_back(node.Text());
    if (node.IsList() || node.IsMap()) {
        for (const DataNode& item : node.IsList() ? node.Items() : node.Entries()) CollectTexts(item, texts);
    }
}

class MutatedData : public EngineTest {
protected:
    MutatedData() : EngineTest(GameConfig()) {}

    /// The slips of an editor and the damage of a disk: characters that mean something, stray bytes, lost, repeated
    /// and moved pieces.
    std::string Mutate(std::string text, const std::vector<std::string>& words) {
        // One to four edits are made, each on the result of the one before.
        for (int count = random.Range(1, 5); count > 0; --count) {
            // The position may be the very end of the text, where inserting still works.
            const int at = random.Range(0, static_cast<int>(text.size()) + 1);
            // The piece is cut to what is left: in a text of 10 characters, position 8 and a drawn
            // length of 30 give 2. At the end it is 0, and erasing or copying changes nothing.
            const int length = std::min(random.Range(1, 40), static_cast<int>(text.size()) - at);
            switch (random.Range(0, 6)) {
                case 0:
                    text.insert(at, words[random.Range(0, static_cast<int>(words.size()))]);
                    break;
                case 1:
                    text.insert(at, 1, static_cast<char>(random.Range(0, 256)));
                    break;
                case 2:
                    text.erase(at, length);
                    break;
                case 3:
                    // `substr` makes a copy first, so the piece can be inserted into its own text.
                    // It then stands twice in a row.
                    text.insert(at, text.substr(at, length));
                    break;
                case 4:
                    // The piece is copied to a second place, and the original stays where it was.
                    text.insert(random.Range(0, static_cast<int>(text.size()) + 1), text.substr(at, length));
                    break;
                default:
                    // Overwriting needs an existing character, so the position at the end is left
                    // out.
                    if (at < static_cast<int>(text.size())) text[at] = static_cast<char>(random.Range(0, 256));
            }
        }
        return text;
    }

    /// Runs one input; a fault or a hang fails the test and shows the input.
    template <class Feed>
    void Expect(const std::string& input, Feed feed) {
        const auto start = std::chrono::steady_clock::now();
        try {
            feed(input);
        } catch (const DataError& error) {
            // A `DataError` is the proper answer to bad input, provided that its message begins
            // with the file and a line number. Another standard exception goes to the next handler
            // and fails the test.
            EXPECT_THAT(error.what(), testing::ContainsRegex(std::string("^") + hostile::kAuthoredFile + ":[0-9]+: "))
                << input;
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what() << "\nfrom this input:\n" << input;
        }
        // Standing after the handlers, this also times inputs that were refused.
        EXPECT_LT(std::chrono::steady_clock::now() - start, kTooLong) << input;
        // Logged errors and warnings are no failure here. They are dropped so that they do not
        // pile up over thousands of inputs.
        log.TakeErrors();
        log.TakeWarnings();
    }

    // The fixture is built anew for each test, so each starts from the same seed and its mutants
    // come in the same order on every run.
    RandomSource random{static_cast<std::uint32_t>(SoakSetting("VORUZ_MUTANTS_SEED", 1))};
};

TEST_F(MutatedData, AuthoredFilesLoadOrNameTheLineAtFault) {
    std::vector<std::string> shipped;
    for (const fs::path& file : FilesBelow("assets", ".yaml")) shipped.push_back(ReadTextFile(file));
    // Without this, a folder that is not found would leave the loops with nothing to test and no
    // text to pick from.
    ASSERT_GT(shipped.size(), 100u);
    for (const std::string& text : shipped) Expect(text, hostile::LoadAuthoredText);

    // Pieces with a meaning in YAML come first, then keys and names, and numbers at or past a
    // limit: 1e39 is too large for a float, and -2147483649 is one below the least 32-bit integer.
    const std::vector<std::string> words = {
        ":",           ": ",          "- ",          "[",     "]",     "{",      "}",    ",",          "\n",
        "\n  ",        "\t",          "#",           "&a ",   "*a",    "!!str ", "|",    ">",          "'",
        "\"",          "~",           "%YAML 1.2\n", "---\n", "...\n", "<<: ",   "? ",   "use: ",      "set: ",
        "children: ",  "at: ",        "self",        "1e39",  "-0",    "nan",    ".inf", "0x7fffffff", "99999999999",
        "-2147483649", "Pieces/Coin", "Scenes/Game", "../",   "/"};
    for (int mutant = SoakSetting("VORUZ_MUTANTS", 300); mutant > 0 && !HasFailure(); --mutant) {
        // A mutant is made from a shipped text, not from the last mutant, so damage does not add
        // up beyond four edits.
        const std::string& original = shipped[random.Range(0, static_cast<int>(shipped.size()))];
        Expect(Mutate(original, words), hostile::LoadAuthoredText);
    }
    for (const fs::path& file : FilesBelow("tests/fuzz/found/authored_text")) {
        Expect(ReadTextFile(file), hostile::LoadAuthoredText);
    }
}

TEST_F(MutatedData, RichTextAlwaysLaysOut) {
    // Two texts written by hand bring in many tags at once, whatever the assets contain.
    std::vector<std::string> texts = {"<b>5</b> <size=80%>of <color=#ffc933>9</color></size><sprite name=\"Coin\">",
                                      "<size=\"40\"><alpha=#88>faint</size>\n<sprite=\"any\" name=\"Ticket\">"};
    for (const fs::path& file : FilesBelow("assets", ".yaml")) CollectTexts(DataNode::ParseFile(file), texts);
    ASSERT_GT(texts.size(), 20u);

    // Some of the last pieces are not valid UTF-8, such as the byte 0xff. The zero character needs
    // its length given, since the plain literal would end up as an empty string.
    const std::vector<std::string> words = {"<",
                                            ">",
                                            "/",
                                            "=",
                                            "#",
                                            "%",
                                            "\"",
                                            " ",
                                            "\n",
                                            "<b>",
                                            "</b>",
                                            "<size=",
                                            "</size>",
                                            "<size=1e38>",
                                            "<size=0.001%>",
                                            "<color=",
                                            "#ffc933",
                                            "</color>",
                                            "<alpha=#",
                                            "<sprite",
                                            " name=",
                                            "<sprite=\"Coin\">",
                                            "Coin",
                                            "\xff",
                                            "\xe2\x80",
                                            "\xf4\x90\x80\x80",
                                            "\xed\xa0\x80",
                                            "\xc0\x80",
                                            std::string(1, '\0')};
    // Ten times as many mutants as for authored files, 3000 unless set otherwise.
    for (int mutant = SoakSetting("VORUZ_MUTANTS", 300) * 10; mutant > 0 && !HasFailure(); --mutant) {
        const std::string& original = texts[random.Range(0, static_cast<int>(texts.size()))];
        // These two bytes are put in front after the mutation, so no edit shifts them. The first
        // is 0 to 8, the second any byte.
        const std::string layout = {static_cast<char>(random.Range(0, 9)), static_cast<char>(random.Range(0, 256))};
        Expect(layout + Mutate(original, words), hostile::LayOutRichTextInput);
    }
    for (const fs::path& file : FilesBelow("tests/fuzz/found/rich_text")) {
        // Found inputs already carry their leading bytes and are fed as they are.
        Expect(ReadTextFile(file), hostile::LayOutRichTextInput);
    }
}

}  // namespace
