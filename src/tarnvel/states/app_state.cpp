#include "tarnvel/states/app_state.h"

#include "engine/core/log_sink.h"
#include "engine/core/type_name.h"

namespace Tarnvel {

using engine::FullTypeName;

void LogWrongScreen(const IAppState& state, const AppStateScreen& given, const std::type_info& wanted) {
    engine::LogSink::Error(R"(<color="aqua">{} : Given screen {} is not of the type {}</color>)",
                           FullTypeName(typeid(state)), FullTypeName(typeid(given)), FullTypeName(wanted));
}

}  // namespace Tarnvel
