#pragma once
// A uniform grid over the ground plane: the broad phase of physics queries and of the kits'
// searches for nearby characters, so that a query costs the things near it, not everything.

#include <cstdint>
#include <vector>

namespace engine {

/// Items (numbers chosen by the owner, below the count given to Clear) in square cells of the
/// x-z plane. The owner adds every item with its bounds, builds, and queries until things have
/// moved; then it clears and adds again. After the first few rebuilds the memory is reused, so a
/// steady rebuild allocates nothing. An item covering more than kMaxCellsPerItem cells is kept
/// aside and offered to every query. Main thread only.
class SpatialGrid {
 public:
  /// Items wider than this many cells are offered to every query instead of being listed per cell.
  static constexpr std::int64_t kMaxCellsPerItem = 64;

  /// A grid of square cells `cellSize` metres wide (at least 0.01).
  explicit SpatialGrid(float cellSize);

  /// Forgets every item; items from now on are below `itemCount`.
  void Clear(std::uint32_t itemCount);
  /// Adds `item` over the rectangle from (minX, minZ) to (maxX, maxZ); the bounds may come in any
  /// order, and non-finite ones put the item aside. Call Build before querying.
  void Add(std::uint32_t item, float minX, float minZ, float maxX, float maxZ);
  /// Sorts the items added since Clear into their cells.
  void Build();

  /// Calls `visit(item)` once for every item whose cells meet the rectangle (and every item set
  /// aside); the caller tests the items themselves. Must not add items meanwhile.
  template <class Visit>
  void Query(float minX, float minZ, float maxX, float maxZ, Visit&& visit) {
    BeginQuery();
    for (std::uint32_t item : oversized_) Offer(item, visit);
    CellRange range;
    if (!Cover(minX, minZ, maxX, maxZ, range)) {
      // A query wider than the whole grid's worth of cells walks every item instead.
      for (std::uint32_t item : sorted_) Offer(item, visit);
      return;
    }
    for (std::int32_t x = range.minX; x <= range.maxX; ++x) {
      for (std::int32_t z = range.minZ; z <= range.maxZ; ++z) {
        const std::int64_t slot = FindCell(Key(x, z));
        if (slot < 0) continue;
        const Cell& cell = cells_[static_cast<std::size_t>(slot)];
        for (std::uint32_t i = cell.begin; i < cell.begin + cell.count; ++i) Offer(sorted_[i], visit);
      }
    }
  }

  /// Cells that hold at least one item since the last Build.
  std::size_t OccupiedCells() const { return occupied_; }

 private:
  struct Entry {
    std::uint64_t key;
    std::uint32_t item;
    std::uint32_t slot;  // the cell's place in the table, found by Build
  };
  struct Cell {
    std::uint64_t key = 0;
    std::uint32_t begin = 0;
    std::uint32_t count = 0;
    bool used = false;
  };
  struct CellRange {
    std::int32_t minX, minZ, maxX, maxZ;
  };

  static std::uint64_t Key(std::int32_t x, std::int32_t z);
  std::int32_t CellOf(float coordinate) const;
  // The cells of a rectangle; false when it covers more cells than there are items to visit.
  bool Cover(float minX, float minZ, float maxX, float maxZ, CellRange& range) const;
  std::int64_t FindCell(std::uint64_t key) const;
  void BeginQuery();

  template <class Visit>
  void Offer(std::uint32_t item, Visit& visit) {
    if (item >= stamps_.size() || stamps_[item] == stamp_) return;
    stamps_[item] = stamp_;
    visit(item);
  }

  float cellSize_;
  float inverseCell_;
  std::vector<Entry> entries_;
  std::vector<Cell> cells_;  // open addressing, a power of two long
  std::vector<std::uint32_t> sorted_;
  std::vector<std::uint32_t> oversized_;
  std::vector<std::uint32_t> stamps_;  // per item: the query that last visited it
  std::uint32_t stamp_ = 0;
  std::size_t occupied_ = 0;
};

}  // namespace engine
