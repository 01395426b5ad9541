#include "engine/physics/SpatialGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Cells beyond this index in either direction are folded onto the border: a thing a million
// kilometres away still lands in a cell, and the arithmetic stays far from overflow.
constexpr float kMaxCellIndex = 1 << 28;

std::uint64_t Mix(std::uint64_t key) {
  key ^= key >> 33;
  key *= 0xff51afd7ed558ccdULL;
  key ^= key >> 33;
  return key;
}

}  // namespace

SpatialGrid::SpatialGrid(float cellSize)
    : cellSize_(std::isfinite(cellSize) ? std::max(cellSize, 0.01f) : 1.0f), inverseCell_(1.0f / cellSize_) {}

std::uint64_t SpatialGrid::Key(std::int32_t x, std::int32_t z) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(z);
}

std::int32_t SpatialGrid::CellOf(float coordinate) const {
  const float cell = std::floor(coordinate * inverseCell_);
  return static_cast<std::int32_t>(std::clamp(cell, -kMaxCellIndex, kMaxCellIndex));
}

void SpatialGrid::Clear(std::uint32_t itemCount) {
  entries_.clear();
  oversized_.clear();
  sorted_.clear();
  if (stamps_.size() < itemCount) stamps_.resize(itemCount, 0);
}

void SpatialGrid::Add(std::uint32_t item, float minX, float minZ, float maxX, float maxZ) {
  if (!std::isfinite(minX) || !std::isfinite(minZ) || !std::isfinite(maxX) || !std::isfinite(maxZ)) {
    oversized_.push_back(item);
    return;
  }
  const std::int32_t x0 = CellOf(std::min(minX, maxX));
  const std::int32_t x1 = CellOf(std::max(minX, maxX));
  const std::int32_t z0 = CellOf(std::min(minZ, maxZ));
  const std::int32_t z1 = CellOf(std::max(minZ, maxZ));
  const std::int64_t cells =
      (static_cast<std::int64_t>(x1) - x0 + 1) * (static_cast<std::int64_t>(z1) - z0 + 1);
  if (cells > kMaxCellsPerItem) {
    oversized_.push_back(item);
    return;
  }
  for (std::int32_t x = x0; x <= x1; ++x) {
    for (std::int32_t z = z0; z <= z1; ++z) entries_.push_back({Key(x, z), item, 0});
  }
}

std::int64_t SpatialGrid::FindCell(std::uint64_t key) const {
  if (cells_.empty()) return -1;
  const std::size_t mask = cells_.size() - 1;
  for (std::size_t slot = Mix(key) & mask;; slot = (slot + 1) & mask) {
    const Cell& cell = cells_[slot];
    if (!cell.used) return -1;
    if (cell.key == key) return static_cast<std::int64_t>(slot);
  }
}

void SpatialGrid::Build() {
  // At most half full, so probes stay short and always end at an empty slot; a table left far too
  // big by a crowded moment shrinks again, since every build walks all of it.
  std::size_t wanted = 16;
  while (wanted < entries_.size() * 2) wanted *= 2;
  std::size_t capacity = cells_.size() > wanted * 8 || cells_.size() < wanted ? wanted : cells_.size();
  if (capacity != cells_.size()) {
    cells_.assign(capacity, Cell{});
  } else {
    std::fill(cells_.begin(), cells_.end(), Cell{});
  }
  const std::size_t mask = cells_.size() - 1;
  occupied_ = 0;
  for (Entry& entry : entries_) {
    std::size_t slot = Mix(entry.key) & mask;
    while (cells_[slot].used && cells_[slot].key != entry.key) slot = (slot + 1) & mask;
    Cell& cell = cells_[slot];
    if (!cell.used) {
      cell.used = true;
      cell.key = entry.key;
      ++occupied_;
    }
    ++cell.count;
    entry.slot = static_cast<std::uint32_t>(slot);
  }
  std::uint32_t next = 0;
  for (Cell& cell : cells_) {
    cell.begin = next;
    next += cell.count;
    cell.count = 0;
  }
  sorted_.resize(entries_.size());
  // Entries go in the order they were added, so every query visits items in a repeatable order.
  for (const Entry& entry : entries_) {
    Cell& cell = cells_[entry.slot];
    sorted_[cell.begin + cell.count++] = entry.item;
  }
}

bool SpatialGrid::Cover(float minX, float minZ, float maxX, float maxZ, CellRange& range) const {
  if (!std::isfinite(minX) || !std::isfinite(minZ) || !std::isfinite(maxX) || !std::isfinite(maxZ)) {
    return false;
  }
  range = {CellOf(std::min(minX, maxX)), CellOf(std::min(minZ, maxZ)), CellOf(std::max(minX, maxX)),
           CellOf(std::max(minZ, maxZ))};
  const std::int64_t cells = (static_cast<std::int64_t>(range.maxX) - range.minX + 1) *
                             (static_cast<std::int64_t>(range.maxZ) - range.minZ + 1);
  return cells <= static_cast<std::int64_t>(std::max<std::size_t>(occupied_, 1) * 2);
}

void SpatialGrid::BeginQuery() {
  if (++stamp_ == 0) {
    // The counter wrapped: old marks could match new queries, so wipe them once every 4 billion.
    std::fill(stamps_.begin(), stamps_.end(), 0);
    stamp_ = 1;
  }
}

}  // namespace engine
