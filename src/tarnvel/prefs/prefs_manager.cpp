#include "tarnvel/prefs/prefs_manager.h"

#include "engine/core/runtime.h"
#include "engine/prefs/prefs_store.h"

namespace Tarnvel {
namespace {

struct KeyPrefix {
    std::string text = "00";
};

engine::PrefsStore& Store() {
    return engine::The<engine::PrefsStore>();
}

std::string Prefixed(const PrefsManager::Key& key) {
    return PrefsManager::Prefix() + key.text;
}

}  // namespace

const std::string& PrefsManager::Prefix() {
    return engine::The<KeyPrefix>().text;
}

void PrefsManager::SetPrefix(std::string prefix) {
    engine::The<KeyPrefix>().text = std::move(prefix);
}

bool PrefsManager::HasKey(const Key& key) {
    return Store().HasKey(Prefixed(key));
}

void PrefsManager::SetUserData(const Key& key, bool value) {
    SetUserData(key, value ? 1 : 0);
}

void PrefsManager::SetUserData(const Key& key, int value) {
    Store().SetInt(Prefixed(key), value);
    Store().Save();
}

void PrefsManager::SetUserData(const Key& key, float value) {
    Store().SetFloat(Prefixed(key), value);
    Store().Save();
}

void PrefsManager::SetUserData(const Key& key, std::string_view value) {
    Store().SetString(Prefixed(key), value);
    Store().Save();
}

bool PrefsManager::GetUserBool(const Key& key, bool defaultValue) {
    return GetUserInt(key, defaultValue ? 1 : 0) > 0;
}

int PrefsManager::GetUserInt(const Key& key, int defaultValue) {
    return Store().GetInt(Prefixed(key), defaultValue);
}

float PrefsManager::GetUserFloat(const Key& key, float defaultValue) {
    return Store().GetFloat(Prefixed(key), defaultValue);
}

std::string PrefsManager::GetUserString(const Key& key, std::string_view defaultValue) {
    return Store().GetString(Prefixed(key), defaultValue);
}

void PrefsManager::DeleteKey(std::string_view key) {
    Store().DeleteKey(Prefixed(key));
}

void PrefsManager::DeleteAll() {
    Store().DeleteAll();
}

}  // namespace Tarnvel
