#pragma once

#include "tarnvel/context/component_mapper.h"
#include "tarnvel/ui/base_view_settings.h"

/// Binds the framework's own services. It belongs on the same scene context as the GameMapper, because states and
/// mediators are injected by the injector that made their makers.
class FrameworkMapper final : public Tarnvel::ComponentMapper {
public:
    static void Describe(engine::Fields<FrameworkMapper>& fields);

    void MapBindings() override;
    void UnmapBindings() override;

private:
    engine::Ref<Tarnvel::BaseViewSettings> _baseViewSettings;
};
