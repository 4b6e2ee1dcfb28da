#pragma once

#include <algorithm>

#include "tarnvel/ui/pos_mod.h"

namespace Tarnvel {

/// A window of consecutive entries over a ring of rows. An entry always gets the same row, so moving the window by
/// one frees just the row that the new entry needs.
class VirtualizedListMapper {
public:
    VirtualizedListMapper() = default;
    VirtualizedListMapper(int viewCount, int dataCount) : rows(std::min(viewCount, dataCount)), entries(dataCount) {}

    /// The number of rows in use.
    int ViewCount() const { return rows; }
    int DataCount() const { return entries; }
    int LastDataIndex() const { return FirstDataIndex + rows - 1; }
    bool IsItemVisible(int dataIndex) const { return FirstDataIndex <= dataIndex && dataIndex <= LastDataIndex(); }

    /// The entry's row; 0 while none is in use.
    int GetViewIndex(int dataIndex) const { return rows > 0 ? PosMod(dataIndex, rows) : 0; }
    int FirstViewIndex() const { return GetViewIndex(FirstDataIndex); }
    int LastViewIndex() const { return GetViewIndex(LastDataIndex()); }

    int FirstDataIndex = 0;

private:
    int rows = 0;
    int entries = 0;
};

}  // namespace Tarnvel
