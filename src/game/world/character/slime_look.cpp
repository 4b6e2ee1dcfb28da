/*
 * Puts a skin on a slime by passing its sprites, its light intensity and a body texture to the
 * linked renderers and light. Wear uses all its links without testing them, so Describe marks them
 * as required.
 */
#include "game/world/character/slime_look.h"

#include "engine/assets/fields.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/scene_light_2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/progress/skin_def.h"

using namespace engine;

void SlimeLook::Describe(Fields<SlimeLook>& fields) {
    fields.Add("_light", &SlimeLook::_light).Required();
    fields.Add("_eyeRenderer", &SlimeLook::_eyeRenderer).Required();
    fields.Add("_closedEyeRenderer", &SlimeLook::_closedEyeRenderer).Required();
    fields.Add("_meshRenderer", &SlimeLook::_meshRenderer).Required();
    fields.Add("_voruzMaterial", &SlimeLook::_voruzMaterial).Required();
}

void SlimeLook::Wear(const SkinDef& skin, const std::shared_ptr<Texture>& bodyTexture) {
    _eyeRenderer->SetSprite(skin.Eye());
    _closedEyeRenderer->SetSprite(skin.ClosedEye());
    _light->intensity = skin.LightIntensity();
    // This changes the material itself, so whatever else draws with the same material gets the
    // texture too.
    _voruzMaterial->mainTexture = bodyTexture;
    _meshRenderer->material = _voruzMaterial;
}
