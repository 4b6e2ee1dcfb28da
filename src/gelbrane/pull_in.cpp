/*
 * Looks up the rigid body once, on the first frame, then applies `force` in each step while the
 * pointer is held; without a body it does nothing.
 */
#include "gelbrane/pull_in.h"

#include "engine/assets/fields.h"
#include "engine/core/runtime.h"
#include "engine/input/input_state.h"
#include "engine/physics/rigid_body_2d.h"

using namespace engine;

void PullIn::Describe(Fields<PullIn>& fields) {
    fields.Add("force", &PullIn::force);
}

void PullIn::OnFirstFrame() {
    body = Object().GetComponent<RigidBody2D>();
}

void PullIn::OnStep() {
    if (body && The<InputState>().PointerHeld()) body->AddForce(force);
}
