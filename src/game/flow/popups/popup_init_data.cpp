#include "game/flow/popups/popup_init_data.h"

#include "engine/core/log_sink.h"

// NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved in; clang-tidy 14 misses that for std::any
void PopupInitData::AddData(const std::string& key, std::any data) {
    if (!Data.try_emplace(key, std::move(data)).second) engine::LogSink::Error("There is such key in dictionary.");
}

std::any PopupInitData::GetData(const std::string& key) const {
    const auto found = Data.find(key);
    return found != Data.end() ? found->second : std::any();
}
