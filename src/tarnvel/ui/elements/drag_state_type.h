#pragma once

namespace Tarnvel {

enum class DragStateType { Start, Drag, End };

}  // namespace Tarnvel
