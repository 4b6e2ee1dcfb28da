#include "tarnvel/routines/app_monitor.h"

namespace Tarnvel {

void AppMonitor::OnApplicationFocus(bool hasFocus) {
    _IsFocused = hasFocus;
    _IsPaused = !hasFocus;
    if (_eventDispatcher) _eventDispatcher->DispatchEvent(ApplicationFocusedEvent(hasFocus));
    if (_eventDispatcher) _eventDispatcher->DispatchEvent(ApplicationPausedEvent(_IsPaused));
    OnApplicationFocused.Invoke(_IsFocused);
    OnApplicationPaused.Invoke(_IsPaused);
}

void AppMonitor::OnApplicationPause(bool pauseStatus) {
    _IsPaused = pauseStatus;
    if (_eventDispatcher) _eventDispatcher->DispatchEvent(ApplicationPausedEvent(pauseStatus));
    OnApplicationPaused.Invoke(_IsPaused);
}

}  // namespace Tarnvel
