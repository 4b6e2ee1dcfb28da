#pragma once

namespace engine {

class SdlWindow;

/// Hands SDL's waiting events to the InputState, the Application and the window. False once the player has quit.
bool PumpEvents(SdlWindow& window);

}  // namespace engine
