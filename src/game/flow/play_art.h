#pragma once

#include <string>

namespace engine {
class SceneObject;
}
namespace Tarnvel {
class BaseViewSettings;
class IUIManager;
}  // namespace Tarnvel

/// Prepares, as a level starts, the art and the letters of whatever may open over it while it is played: the finish
/// screen, the pause popup, the top notification with `notice`, and the dialog with each speaker and message in the
/// level. None of them then waits for its pictures in the middle of play.
void PrepareArtOfPlay(const engine::SceneObject& level, const Tarnvel::IUIManager& ui,
                      const Tarnvel::BaseViewSettings& views, const std::string& notice);
