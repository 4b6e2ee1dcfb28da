/*
 * Manages the shared life record, which its last holder deletes, so that tokens can outlive their
 * object.
 */
#include "engine/core/ref.h"

namespace engine {

void LifeToken::Release() {
    if (--state->holders == 0) delete state;
}

Tracked::Tracked() {
    life.state = new LifeToken::State;
}

void ThrowEmptyRef() {
    throw std::logic_error("use of a reference that is empty or whose object was destroyed");
}

}  // namespace engine
