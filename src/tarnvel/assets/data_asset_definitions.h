#pragma once

#include <map>

#include "engine/core/enum_names.h"
#include "engine/core/log_sink.h"
#include "engine/core/type_name.h"
#include "tarnvel/assets/i_asset_manager.h"
#include "tarnvel/injection/injectable.h"

namespace Tarnvel {

/// A record that belongs to one member of an enumeration.
template <class TEnum>
class DefinitionAsset : public engine::DataAsset {
public:
    /// Not authored: the table that loads the record sets it.
    TEnum Id{};
};

/// A table that, once injected, holds a copy of one TScriptable for each member of TEnum that is not negative.
template <class TScriptable, class TEnum>
class DataAssetDefinitions : public engine::Tracked, public Injectable {
public:
    using Definition = std::shared_ptr<TScriptable>;

    /// By ascending id.
    const std::vector<Definition>& GetAllDefinitions() const { return _allDefinitions; }

    Definition GetDefinitionById(TEnum id) const {
        if (const auto found = _definitionById.find(id); found != _definitionById.end()) return found->second;
        engine::LogSink::Error(R"(<color="red">{}.GetDefinitionById - Missing definition with id: {}</color>)",
                               engine::FullTypeName(typeid(*this)), engine::EnumName(id));
        return nullptr;
    }

    Injected<IAssetManager> AssetManager{this};

protected:
    /// A member's record is at this prefix followed directly by the member's name.
    virtual std::string Path() const = 0;

    virtual void PostConstruct() {
        for (const auto& [value, name] : engine::EnumMembers<TEnum>()) {
            if (value >= 0) Load(static_cast<TEnum>(value), name);
        }
        _allDefinitions.clear();
        for (const auto& [id, record] : _definitionById) _allDefinitions.push_back(record);
    }

private:
    void Load(TEnum id, std::string_view name) {
        if (const Definition record = AssetManager->template GetAsset<TScriptable>(Path().append(name), false)) {
            record->Id = id;
            _definitionById[id] = record;
        } else {
            engine::LogSink::Error(R"(<color="red">{}.Init - Failed to load definition with id: {}</color>)",
                                   engine::FullTypeName(typeid(*this)), name);
        }
    }

    PostConstructAttribute postConstruct{this, &DataAssetDefinitions::PostConstruct};
    std::map<TEnum, Definition> _definitionById;
    std::vector<Definition> _allDefinitions;
};

}  // namespace Tarnvel
