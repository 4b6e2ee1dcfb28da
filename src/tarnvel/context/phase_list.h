#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace Tarnvel {

/// The objects registered for one phase, which it keeps alive. An Info is a shared pointer and its Priority.
template <class Info>
class PhaseList {
public:
    void Add(Info entry) {
        entries.push_back(std::move(entry));
        sorted = false;
    }
    void Clear() { entries.clear(); }

    /// Calls each by ascending priority, equals in the order of registration. Those added meanwhile come last.
    template <class Phase>
    void Run(void (Phase::*operation)()) {
        if (!std::exchange(sorted, true)) std::ranges::stable_sort(entries, {}, &Info::Priority);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const auto [running, priority] = entries[i];  // a copy, since the call may change the list
            (*running.*operation)();
        }
    }

private:
    std::vector<Info> entries;
    bool sorted = true;
};

}  // namespace Tarnvel
