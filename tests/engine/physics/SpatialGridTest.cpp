// The grid's queries against a plain search of every item.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/SpatialGrid.h"

namespace engine {
namespace {

struct Box {
  float minX, minZ, maxX, maxZ;
};

bool Meets(const Box& a, const Box& b) {
  return a.minX <= b.maxX && b.minX <= a.maxX && a.minZ <= b.maxZ && b.minZ <= a.maxZ;
}

TEST(SpatialGridTest, QueriesFindEveryItemThatMeetsThemExactlyOnce) {
  Random random(7);
  std::vector<Box> items;
  for (int i = 0; i < 400; ++i) {
    const float x = random.Range(-100.0f, 100.0f);
    const float z = random.Range(-100.0f, 100.0f);
    // Mostly small things, some spanning several cells, a few too wide for cells at all.
    const float w =
        i % 50 == 0 ? 300.0f : (i % 7 == 0 ? random.Range(4.0f, 20.0f) : random.Range(0.1f, 1.5f));
    items.push_back({x - w, z - w * 0.5f, x + w, z + w * 0.5f});
  }
  SpatialGrid grid(4.0f);
  // A rebuild reuses what the last build made; a quiet one after a crowded one shrinks it.
  for (int round = 0; round < 3; ++round) {
    const std::uint32_t count = round == 1 ? 12u : static_cast<std::uint32_t>(items.size());
    grid.Clear(count);
    for (std::uint32_t i = 0; i < count; ++i) {
      grid.Add(i, items[i].minX, items[i].minZ, items[i].maxX, items[i].maxZ);
    }
    grid.Build();
    for (int q = 0; q < 200; ++q) {
      const float x = random.Range(-120.0f, 120.0f);
      const float z = random.Range(-120.0f, 120.0f);
      const float r = q % 20 == 0 ? 500.0f : random.Range(0.0f, 12.0f);  // now and then everything
      const Box query{x - r, z - r, x + r, z + r};
      std::vector<std::uint32_t> visited;
      grid.Query(query.minX, query.minZ, query.maxX, query.maxZ,
                 [&](std::uint32_t i) { visited.push_back(i); });
      std::vector<std::uint32_t> sorted = visited;
      std::sort(sorted.begin(), sorted.end());
      ASSERT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "an item visited twice";
      if (!sorted.empty()) {
        EXPECT_LT(sorted.back(), count) << "an item of an earlier build";
      }
      for (std::uint32_t i = 0; i < count; ++i) {
        if (Meets(items[i], query)) {
          EXPECT_TRUE(std::binary_search(sorted.begin(), sorted.end(), i)) << "item " << i << " query " << q;
        }
      }
    }
  }
}

TEST(SpatialGridTest, BoundsOfAnyOrderAndNonFiniteOnesStillFindTheirItems) {
  SpatialGrid grid(2.0f);
  const float inf = std::numeric_limits<float>::infinity();
  grid.Clear(3);
  grid.Add(0, 5.0f, 5.0f, 3.0f, 3.0f);  // corners swapped
  grid.Add(1, -inf, 0.0f, 0.0f, 0.0f);  // nowhere in particular: offered to every query
  grid.Add(2, 1e30f, 1e30f, 1e30f, 1e30f);
  grid.Build();
  std::vector<std::uint32_t> found;
  grid.Query(4.0f, 4.0f, 4.0f, 4.0f, [&](std::uint32_t i) { found.push_back(i); });
  EXPECT_EQ(found, (std::vector<std::uint32_t>{1, 0}));
  found.clear();
  grid.Query(1e30f, 1e30f, 1e30f, 1e30f, [&](std::uint32_t i) { found.push_back(i); });
  EXPECT_EQ(found, (std::vector<std::uint32_t>{1, 2}));
}

}  // namespace
}  // namespace engine
