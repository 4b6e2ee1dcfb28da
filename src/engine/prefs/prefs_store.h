#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PrefsFile;

/// Empty for a stored value of a kind that the store has no getter for.
using PrefValue = std::variant<std::monostate, int, float, std::string>;
using PrefValues = std::map<std::string, PrefValue, std::less<>>;

/// The persistent key-value store, kept in `prefs.db` in the data folder. Reached as `The<PrefsStore>()`.
///
/// All that is saved in one frame is stored whole or not at all. Trouble with the file is logged and never reaches the
/// caller, whose values then last for the run.
class PrefsStore {
public:
    /// With an empty folder name nothing is read or written.
    explicit PrefsStore(const std::string& dataFolder);
    /// Saves.
    ~PrefsStore();

    bool HasKey(std::string_view key) const { return values.contains(key); }
    /// Each gives the default when the key is absent or holds another kind of value.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    const PrefValues& All() const { return values; }

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Has every change so far stored at the end of this frame.
    void Save() { saveWanted = true; }
    /// Ends a frame: carries out a save. One that fails stays pending, whole, and is tried again a little later.
    void Commit();

private:
    void Set(std::string_view key, PrefValue value);
    void Write();

    PrefValues values;
    std::set<std::string> changedKeys;
    std::unique_ptr<PrefsFile> file;  // none when this run cannot save
    bool saveWanted = false;
    bool failing = false;
    int framesUntilRetry = 0;
};

}  // namespace engine
