#pragma once

#include "game/world/on_trigger_2d_listener.h"
#include "game/world/story/dialog_character_def.h"

/// Asks for a dialog the first time the slime enters it.
class DialogTrigger final : public OnTrigger2DListener {
public:
    /// With the speaker and the messages.
    using Signal = engine::EventSlot<const DialogCharacterDef&, const std::vector<std::string>&>;

    static void Describe(engine::Fields<DialogTrigger>& fields);
    static Signal& OnTriggerDialog();

    const std::shared_ptr<DialogCharacterDef>& Speaker() const { return _dialogCharacterDef; }
    const std::vector<std::string>& Messages() const { return _messages; }

private:
    void OnTrigger() override;

    std::shared_ptr<DialogCharacterDef> _dialogCharacterDef;
    std::vector<std::string> _messages;
    bool _wasTriggered = false;
};
