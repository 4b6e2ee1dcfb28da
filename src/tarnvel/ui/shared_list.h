#pragma once

#include <memory>
#include <vector>

namespace Tarnvel {

/// A list that a mediator holds together with its owner: what one of them changes, the other sees.
template <class T>
using SharedList = std::shared_ptr<std::vector<T>>;

template <class T>
SharedList<T> MakeSharedList(std::vector<T> items = {}) {
    return std::make_shared<std::vector<T>>(std::move(items));
}

}  // namespace Tarnvel
