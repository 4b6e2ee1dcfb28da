/*
 * Looks up shaders by name, reads the project's choice of render pipeline and describes a
 * material's authored fields.
 */
#include "engine/render/material.h"

#include "engine/assets/fields.h"
#include "engine/assets/project_settings.h"
#include "engine/core/runtime.h"

namespace engine {

// The name must match exactly, including case; any other gives nullopt.
std::optional<Shader> FindShader(std::string_view name) {
    for (const EnumMember& member : EnumMembers<Shader>()) {
        if (member.name == name) return static_cast<Shader>(member.value);
    }
    return std::nullopt;
}

// Refers to the settings' own string, so a later change to it shows.
const std::string& ActiveRenderPipeline() {
    return The<ProjectSettings>().renderPipeline;
}

void Material::Describe(Fields<Material>& fields) {
    fields.Add("shader", &Material::shader);
    fields.Add("mainTexture", &Material::mainTexture);
    fields.Add("color", &Material::color);
    fields.Add("renderQueue", &Material::renderQueue);
}

}  // namespace engine
