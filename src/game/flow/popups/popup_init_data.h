#pragma once

#include <any>
#include <map>
#include <string>

#include "tarnvel/ui/i_mediator.h"

/// A popup's start-up data: values of any type, by name.
class PopupInitData final : public Tarnvel::ViewInitData {
public:
    PopupInitData() = default;
    PopupInitData(const std::string& key, std::any data) { AddData(key, std::move(data)); }

    /// A key that exists keeps its value, with a logged error.
    void AddData(const std::string& key, std::any data);
    void SetData(const std::string& key, std::any data) { Data[key] = std::move(data); }
    /// Empty when the key is absent.
    std::any GetData(const std::string& key) const;

    std::map<std::string, std::any> Data;
};
