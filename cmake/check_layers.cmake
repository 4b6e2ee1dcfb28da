# Fails when an include below SOURCE points up the layers, or a library private to the engine shows outside it.

function(forbid files pattern reason)
    file(GLOB_RECURSE paths ${SOURCE}/${files})
    list(FILTER paths EXCLUDE REGEX "/engine/.*/internal/")
    foreach(path IN LISTS paths)
        file(STRINGS ${path} lines REGEX "^#include [<\"](${pattern})")
        if(lines)
            message(SEND_ERROR "${path}: ${reason}: ${lines}")
        endif()
    endforeach()
endfunction()

set(private "SDL|box2d/|yaml-cpp/|sqlite3|engine/[a-z]+/internal/")

forbid(engine/* "tarnvel/|gelbrane/|game/" "the engine knows nothing of the layers above")
forbid(engine/*.h "${private}" "only the engine's sources and its internal/ headers may use this")
forbid(engine/core/* "engine/(scene|assets|physics|render|input|ui|tween|animation|prefs|sdk|host)/" "core stands alone")
forbid(engine/scene/* "engine/(assets|physics|render|input|ui|tween|animation|prefs|sdk|host)/" "systems plug into the scene")
forbid(tarnvel/* "gelbrane/|game/|${private}" "the framework uses only the engine's public headers")
forbid(gelbrane/* "tarnvel/|game/|${private}" "the soft body uses only the engine's public headers")
forbid(game/* "${private}" "the game uses only the engine's public headers")
