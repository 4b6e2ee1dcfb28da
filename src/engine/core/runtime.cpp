#include "engine/core/runtime.h"

#include <stdexcept>

#include "engine/core/type_name.h"

namespace engine {
namespace {

Runtime* current = nullptr;

}  // namespace

Runtime::Runtime() {
    if (current) throw std::logic_error("only one engine can run at a time");
    current = this;
}

Runtime::~Runtime() {
    while (!entries.empty()) {
        // Taken off the list first: a destructor may still ask for, and so add, another object.
        const Entry entry = std::move(entries.back());
        entries.pop_back();
        *entry.slot = nullptr;
    }
    current = nullptr;
}

void Runtime::Keep(std::shared_ptr<void> object, void** objectSlot) {
    if (!current) {
        *objectSlot = nullptr;
        throw std::logic_error("no engine is running");
    }
    current->entries.push_back({std::move(object), objectSlot});
}

void Runtime::ThrowMissing(const std::type_info& type) {
    throw std::logic_error("the engine was started without a " + FullTypeName(type));
}

}  // namespace engine
