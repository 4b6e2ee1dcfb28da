#pragma once

#include "engine/assets/object_template.h"
#include "game/world/on_trigger_2d_listener.h"

/// A coin. It counts once, however many segments of the slime touch it.
class CoinTrigger final : public OnTrigger2DListener {
public:
    static void Describe(engine::Fields<CoinTrigger>& fields);
    static engine::EventSlot<>& OnCoinCollected();

private:
    void OnTrigger() override;

    std::shared_ptr<engine::ObjectTemplate> _particle;
    bool collected = false;
};
