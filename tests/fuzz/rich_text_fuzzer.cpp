// A label's rich text, laid out.

#include "fuzz/fuzz_engine.h"
#include "fuzz/hostile_input.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    StartFuzzEngine();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Nothing is caught here, so a Fault from the layout's checks leaves the function and ends the
    // run.
    hostile::LayOutRichTextInput(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
