// The shared walk of the art tree and the leaf walks built on it visit in the
// order plain recursion does, enter, leaf and leave alike, and stop where it
// stops: at the first error, the callbacks' or the host's.
#include <algorithm>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "DocumentPlugin.h"
#include "ErrorFunction.h"
#include "core/ArtChildren.h"

namespace {

constexpr AIErr kStop = kx_fourcc("STOP");

// Where a walk starts and which walk it is.
enum class Walk { art, below, leafOf, leafBelow, leafFrom };
constexpr Walk kWalks[] = {Walk::art, Walk::below, Walk::leafOf, Walk::leafBelow, Walk::leafFrom};
const char* walkName(Walk walk) {
  switch (walk) {
    case Walk::art: return "walkArt";
    case Walk::below: return "walkArtBelow";
    case Walk::leafOf: return "forEachLeafOf";
    case Walk::leafBelow: return "forEachLeafBelow";
    case Walk::leafFrom: return "forEachLeafFrom";
  }
  return "";
}

// A tree written as names: a name followed by (children) is a container whose
// kind its first letter gives (g group, c compound path, k clipping group whose
// first child is the mask, p plug-in object whose children are its edit art's);
// a name alone is a path, or an empty plug-in object when it begins with p.
class ArtChildren : public DocumentPlugin {
 protected:
  void build(std::string_view tree) {
    size_t at = 0;
    std::vector<AIArtHandle> into{nullptr};
    AIArtHandle last = nullptr;
    while (at < tree.size()) {
      const char c = tree[at];
      if (c == ' ') {
        ++at;
      } else if (c == '(') {
        into.push_back(container(last));
        ++at;
      } else if (c == ')') {
        into.pop_back();
        ++at;
      } else {
        const size_t end = tree.find_first_of(" ()", at);
        const std::string name(tree.substr(at, end - at));
        at = std::min(end, tree.size());
        last = newArt(name, at < tree.size() && tree[at] == '(', into.back());
      }
    }
  }

  AIArtHandle newArt(const std::string& name, bool holds, AIArtHandle into) {
    const char kind = name[0];
    const int16_t type = kind == 'p' ? kPluginArt
                         : !holds    ? kPathArt
                         : kind == 'c' ? kCompoundPathArt
                                       : kGroupArt;
    AIArtHandle art = nullptr;
    EXPECT_EQ(sAIArt->NewArt(type, into ? kPlaceInsideOnBottom : kPlaceAboveAll, into, &art), kNoErr);
    if (type == kPathArt) {
      EXPECT_EQ(sAIPath->SetPathSegments(art, 0, 2, std::vector{corner(0, 0), corner(4, 3)}.data()), kNoErr);
      if (into && names[into][0] == 'k' && firstChildOf(into) == art) {
        EXPECT_EQ(sAIArt->SetArtUserAttr(art, kArtIsClipMask, kArtIsClipMask), kNoErr);
      }
    }
    if (kind == 'k' && holds) {
      EXPECT_EQ(sAIGroup->SetGroupClipped(art, true), kNoErr);
    }
    names[art] = name;
    named[name] = art;
    return art;
  }
  // What holds the children written after the art.
  AIArtHandle container(AIArtHandle art) {
    if (names[art][0] != 'p') return art;
    AIArtHandle edit = nullptr;
    EXPECT_EQ(sAIPluginGroup->GetPluginArtEditArt(art, &edit), kNoErr);
    names[edit] = names[art] + ".edit";
    return edit;
  }
  static AIArtHandle firstChildOf(AIArtHandle container) {
    AIArtHandle first = nullptr;
    EXPECT_EQ(sAIArt->GetArtFirstChild(container, &first), kNoErr);
    return first;
  }

  // The callbacks of every walk: each records its event and answers kStop at
  // the one named stopAt.
  struct Events {
    std::string stopAt;
    std::vector<std::string> seen;
    [[nodiscard]] AIErr record(std::string event) {
      seen.push_back(std::move(event));
      return seen.back() == stopAt ? kStop : kNoErr;
    }
  };
  // The enter of the general walks: groups, compound paths and plug-in objects
  // (through their edit art) are entered; any other art is a leaf.
  [[nodiscard]] AIErr enter(Events& events, AIArtHandle art, AIArtHandle* inside) {
    int16_t type = kUnknownArt;
    if (AIErr err = sAIArt->GetArtType(art, &type)) return err;
    if (type == kPluginArt) {
      if (AIErr err = sAIPluginGroup->GetPluginArtEditArt(art, inside)) return err;
    } else if (type == kGroupArt || type == kCompoundPathArt) {
      *inside = art;
    } else {
      return events.record("leaf " + names[art]);
    }
    return events.record("enter " + names[art]);
  }
  [[nodiscard]] AIErr leave(Events& events, AIArtHandle art) { return events.record("leave " + names[art]); }
  [[nodiscard]] AIErr leaf(Events& events, AIArtHandle art) { return events.record("leaf " + names[art]); }

  [[nodiscard]] AIErr walked(Walk walk, AIArtHandle start, Events& events) {
    const auto enterOne = [&](AIArtHandle art, AIArtHandle* inside) { return enter(events, art, inside); };
    const auto leaveOne = [&](AIArtHandle art) { return leave(events, art); };
    const auto leafOne = [&](AIArtHandle art, int16_t) { return leaf(events, art); };
    switch (walk) {
      case Walk::art: return walkArt(start, enterOne, leaveOne);
      case Walk::below: return walkArtBelow(start, enterOne, leaveOne);
      case Walk::leafOf: return forEachLeafOf(start, leafOne);
      case Walk::leafBelow: return forEachLeafBelow(start, leafOne);
      case Walk::leafFrom: return forEachLeafFrom(start, leafOne);
    }
    return kNoErr;
  }

  // The same walks as plain recursion, each child found through the host (not
  // through forEachChild: the reference owes nothing to the code it checks).
  [[nodiscard]] AIErr eachChild(AIArtHandle holder, const ErrorFunction<AIErr(AIArtHandle)>& each) {
    AIArtHandle child = nullptr;
    if (AIErr err = sAIArt->GetArtFirstChild(holder, &child)) return err;
    while (child) {
      if (AIErr err = each(child)) return err;
      if (AIErr err = sAIArt->GetArtSibling(child, &child)) return err;
    }
    return kNoErr;
  }
  [[nodiscard]] AIErr recursed(AIArtHandle art, Events& events) {
    AIArtHandle inside = nullptr;
    if (AIErr err = enter(events, art, &inside)) return err;
    if (!inside) return kNoErr;
    if (AIErr err = eachChild(inside, [&](AIArtHandle child) { return recursed(child, events); })) return err;
    return leave(events, art);
  }
  bool holdsOthers(AIArtHandle art) {
    int16_t type = kUnknownArt;
    EXPECT_EQ(sAIArt->GetArtType(art, &type), kNoErr);
    return type == kGroupArt || type == kCompoundPathArt;
  }
  [[nodiscard]] AIErr leavesRecursed(AIArtHandle art, Events& events) {
    if (!holdsOthers(art)) return leaf(events, art);
    return eachChild(art, [&](AIArtHandle child) { return leavesRecursed(child, events); });
  }
  [[nodiscard]] AIErr referenceWalked(Walk walk, AIArtHandle start, Events& events) {
    switch (walk) {
      case Walk::art: return recursed(start, events);
      case Walk::below: return eachChild(start, [&](AIArtHandle child) { return recursed(child, events); });
      case Walk::leafOf: return leavesRecursed(start, events);
      case Walk::leafBelow:
        return eachChild(start, [&](AIArtHandle child) { return leavesRecursed(child, events); });
      case Walk::leafFrom:
        if (holdsOthers(start)) return referenceWalked(Walk::leafBelow, start, events);
        for (AIArtHandle art = start; art;) {
          if (AIErr err = leavesRecursed(art, events)) return err;
          if (AIErr err = sAIArt->GetArtSibling(art, &art)) return err;
        }
        return kNoErr;
    }
    return kNoErr;
  }

  std::map<AIArtHandle, std::string> names;
  std::map<std::string, AIArtHandle> named;
};

// A group nested that deep holding a path, with a path beside it at each level.
std::string chain(int depth) {
  std::string tree;
  for (int level = 0; level < depth; ++level) tree += "g" + std::to_string(level) + "(";
  tree += "a";
  for (int level = depth; level-- > 0;) tree += " s" + std::to_string(level) + ")";
  return tree;
}

TEST_F(ArtChildren, EveryWalkVisitsAsPlainRecursionDoes) {
  struct Case {
    const char* name;
    std::string tree;
    const char* start;
    // The event whose callback answers an error, none when empty.
    const char* stopAt = "";
  };
  const std::string deep = chain(40);
  const Case cases[] = {
      {"an empty group", "g(a) e() b", "e"},
      {"a path alone", "a b", "a"},
      {"nested groups", "g(a g1(b g2(c) d) e) f", "g"},
      {"empty groups inside", "g(g1() a g2(g3()) b)", "g"},
      {"a compound path", "g(a c(b d e) f)", "g"},
      {"a compound path itself", "c(b d) e", "c"},
      {"plug-in objects", "g(p(a g1(b)) p1 c)", "g"},
      {"a plug-in object itself", "p(a b) c", "p"},
      {"a clipping group", "g(k(m a g1(b)) c)", "g"},
      {"a deep chain", deep + " z", "g0"},
      {"siblings after a deep branch", "g(" + chain(12) + " x c(y) p(w) v)", "g"},
      {"the start's siblings", "a g(b c) p d", "a"},
      {"stopped entering a group", "g(a g1(b g2(c)) d)", "g", "enter g2"},
      {"stopped entering a plug-in object", "g(a p(b) c)", "g", "enter p"},
      {"stopped leaving a group", "g(a g1(b g2(c)) d)", "g", "leave g2"},
      {"stopped leaving the start", "g(a g1(b)) c", "g", "leave g"},
      {"stopped at a leaf", "g(a g1(b g2(c)) d)", "g", "leaf c"},
      {"stopped at a leaf deep down", deep + " z", "g0", "leaf a"},
      {"stopped at a sibling of the start", "a g(b) c", "a", "leaf b"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    plugin.host.newDocument();
    names.clear();
    named.clear();
    build(k.tree);
    ASSERT_TRUE(named.count(k.start));
    for (Walk walk : kWalks) {
      Events walkedEvents{k.stopAt, {}}, expected{k.stopAt, {}};
      const AIErr err = walked(walk, named[k.start], walkedEvents);
      EXPECT_EQ(err, referenceWalked(walk, named[k.start], expected)) << walkName(walk);
      EXPECT_EQ(walkedEvents.seen, expected.seen) << walkName(walk);
    }
  }
}

// The host's error finding a child or a sibling ends the walk there.
TEST_F(ArtChildren, TheHostsErrorEndsTheWalkWhereItHappens) {
  build("g(a g1(b g2(c) d) p(e) f) h");
  const AIErr kFail = kx_fourcc("FAIL");
  for (const char* function : {"GetArtFirstChild", "GetArtSibling"}) {
    for (int skip = 0; skip < 6; ++skip) {
      for (Walk walk : kWalks) {
        SCOPED_TRACE(std::string(function) + " failing after " + std::to_string(skip) + " in " + walkName(walk));
        Events walkedEvents, expected;
        plugin.host.failures().add(function, kFail, skip);
        const AIErr err = walked(walk, named["g"], walkedEvents);
        plugin.host.failures().clear();
        plugin.host.failures().add(function, kFail, skip);
        EXPECT_EQ(err, referenceWalked(walk, named["g"], expected));
        plugin.host.failures().clear();
        EXPECT_EQ(walkedEvents.seen, expected.seen);
      }
    }
  }
}

}  // namespace
