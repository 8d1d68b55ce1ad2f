// Passing over the entries of a selected-art list that lie inside a container.
#include <string>
#include <vector>

#include "DocumentPlugin.h"
#include "core/ListedInside.h"

namespace {

// Checks skipListedInside, which starts at one entry of an art list and moves an index over the
// following entries that lie inside it, at any depth. The tests build small trees of groups and
// paths, put the handles into lists by hand and compare the index left behind. It ends on the last
// entry inside, not on the first one outside.
class ListedInside : public DocumentPlugin {
 protected:
  AIArtHandle group(AIArtHandle into = nullptr) {
    AIArtHandle made = nullptr;
    EXPECT_EQ(sAIArt->NewArt(kGroupArt, into ? kPlaceInsideOnTop : kPlaceAboveAll, into, &made), kNoErr);
    return made;
  }
  AIArtHandle path(AIArtHandle into = nullptr) { return newPath({corner(0, 0), corner(1, 1)}, false, into); }
};

// outer holds inner and b, inner holds a; c lies beside outer.
TEST_F(ListedInside, PassesWhatLiesInsideAndStopsAtTheFirstEntryOutside) {
  AIArtHandle c = path();
  AIArtHandle outer = group();
  AIArtHandle b = path(outer);
  AIArtHandle inner = group(outer);
  AIArtHandle a = path(inner);
  struct Case {
    const char* name;
    std::vector<AIArtHandle> list;
    int32_t from;
    int32_t to;
  };
  // In the first case inner, a and b (1 to 3) lie in outer and c does not, so the index stops at
  // 3. In the second, a counts as inside although its parent inner is not in the list.
  const Case cases[] = {
      {"every container listed", {outer, inner, a, b, c}, 0, 3},
      {"a container between not listed", {outer, a, c}, 0, 1},
      {"a sibling of the container", {inner, a, b, c}, 0, 1},
      {"nothing behind it", {c, outer}, 1, 1},
      {"the last entry", {outer, inner, a}, 0, 2},
  };
  for (const Case& k : cases) {
    int32_t index = k.from;
    ASSERT_EQ(skipListedInside(k.list[size_t(k.from)], k.list.data(), int32_t(k.list.size()), index), kNoErr) << k.name;
    EXPECT_EQ(index, k.to) << k.name;
  }
}

TEST_F(ListedInside, PassesAChainThousandsDeep) {
  std::vector<AIArtHandle> list{group()};
  // Each group goes into the one before it. The list has 5003 entries: the path at 5001 is the
  // last inside, the one at 5002 lies outside.
  for (int level = 0; level < 5000; ++level) list.push_back(group(list.back()));
  list.push_back(path(list.back()));
  list.push_back(path());
  int32_t index = 0;
  ASSERT_EQ(skipListedInside(list[0], list.data(), int32_t(list.size()), index), kNoErr);
  EXPECT_EQ(index, int32_t(list.size()) - 2);
}

TEST_F(ListedInside, AnswersTheHostsError) {
  AIArtHandle outer = group();
  AIArtHandle a = path(outer);
  const AIArtHandle list[] = {outer, a};
  plugin.host.failures().add("GetArtParent", kx_fourcc("FAIL"));
  int32_t index = 0;
  EXPECT_EQ(skipListedInside(outer, list, 2, index), kx_fourcc("FAIL"));
  EXPECT_EQ(index, 0);
}

}  // namespace
