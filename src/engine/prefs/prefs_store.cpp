/*
 * Keeps the values in memory and notes which keys have changed, so that a save writes only those.
 * Commit saves when one is wanted, and after a failure lets some frames pass first; the destructor
 * saves what is left. Without a file the values last only as long as the store.
 */
#include "engine/prefs/prefs_store.h"

#include "engine/core/log_sink.h"
#include "engine/prefs/internal/prefs_file.h"

namespace engine {
namespace {

constexpr int kFramesBetweenRetries = 60;

template <class T>
T Get(const PrefValues& values, std::string_view key, T defaultValue) {
    const auto entry = values.find(key);
    // A value of another type gives the default too: a stored int is not converted for GetFloat.
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : defaultValue;
}

}  // namespace

PrefsStore::PrefsStore(const std::string& dataFolder) {
    if (!dataFolder.empty()) file = PrefsFile::Open(dataFolder, values);
}

PrefsStore::~PrefsStore() {
    // No later retry can follow, so this last write may wait for a lock.
    if (file) file->WaitForLocks();
    Write();
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    return Get(values, key, defaultValue);
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    return Get(values, key, defaultValue);
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return Get(values, key, std::string(defaultValue));
}

void PrefsStore::Set(std::string_view key, PrefValue value) {
    PrefValue& stored = values[std::string(key)];
    if (stored == value) return;
    stored = std::move(value);
    changedKeys.emplace(key);
}

void PrefsStore::DeleteKey(std::string_view key) {
    if (values.erase(std::string(key)) > 0) changedKeys.emplace(key);
}

void PrefsStore::DeleteAll() {
    // Noted before the clear, since Write deletes the rows of changed keys that have no value.
    for (const auto& [key, value] : values) changedKeys.insert(key);
    values.clear();
}

void PrefsStore::Commit() {
    // After a failure, 60 calls only count down and the next one tries again.
    if (framesUntilRetry > 0) {
        --framesUntilRetry;
    } else if (saveWanted) {
        Write();
    }
}

void PrefsStore::Write() {
    try {
        if (file && !changedKeys.empty()) file->Write(changedKeys, values);
        if (failing) LogSink::Info("Progress is being saved again");
        // Reached only without an error, so the keys of a failed save stay for the next try.
        changedKeys.clear();
        saveWanted = failing = false;
    } catch (const SqliteError& error) {
        if (!failing) LogSink::Error("Progress cannot be saved for now: {}", error.what());
        failing = true;
        framesUntilRetry = kFramesBetweenRetries;
    }
}

}  // namespace engine
