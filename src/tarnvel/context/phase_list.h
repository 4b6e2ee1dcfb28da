#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace Tarnvel {

/// The objects registered for one phase, which it keeps alive.
template <class Phase>
class PhaseList {
public:
    void Add(std::shared_ptr<Phase> object, int priority) {
        entries.push_back({std::move(object), priority});
        sorted = false;
    }
    void Clear() { entries.clear(); }

    /// Calls each by ascending priority, equals in the order of registration. Those added meanwhile come last.
    void Run(void (Phase::*operation)()) {
        if (!std::exchange(sorted, true)) std::ranges::stable_sort(entries, {}, &Entry::priority);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const std::shared_ptr<Phase> running = entries[i].object;
            (*running.*operation)();
        }
    }

private:
    struct Entry {
        std::shared_ptr<Phase> object;
        int priority;
    };

    std::vector<Entry> entries;
    bool sorted = true;
};

}  // namespace Tarnvel
