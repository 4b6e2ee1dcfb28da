#include "game/startup/init.h"

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"

namespace Tarnvel {
namespace {

struct InitState {
    bool s_isSpawned = false;
};

}  // namespace

void Init::Describe(engine::Fields<Init>& fields) {
    fields.Add("objectToInstantiate", &Init::objectToInstantiate);
}

void Init::OnCreate() {
    if (std::exchange(engine::The<InitState>().s_isSpawned, true)) return;
    // The failure of a copy's hook ends that hook only, so an empty entry is the one thing left to skip.
    for (const auto& source : objectToInstantiate) {
        if (source) source->Instantiate();
    }
}

}  // namespace Tarnvel
