// Templates, scenes and data assets from arbitrary text.

#include "fuzz/fuzz_engine.h"
#include "fuzz/hostile_input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartFuzzEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        hostile::LoadAuthoredText(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const engine::DataError&) {
        // the input's fault, reported with its line
    }
    return 0;
}
