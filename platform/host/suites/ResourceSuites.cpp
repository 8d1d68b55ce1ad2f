// The document's colour resources: custom colours and gradients.
#include <algorithm>
#include <string>

#include "../SuiteSupport.h"
#include "DocumentSuites.h"
#include "document/ColorConversion.h"
#include "document/DocumentLimits.h"
#include "document/Finite.h"

namespace kxhost {
namespace {

using doc::CustomColor;
using doc::Document;
using doc::Gradient;

// A call that changes the colour resources once valid answers kNoErr: the
// change goes through the document's one way to change them, which records
// it and runs every art's live effects again.
template <typename Valid, typename F>
[[nodiscard]] AIErr changingResources(const char* call, Valid&& valid, F&& f) {
  // Valid sees the resources before editResources is called, so anything that can refuse the
  // change belongs there and not in f.
  return withDocument(call, [&](Document& d) -> AIErr {
    if (AIErr err = valid(d.resources())) return err;
    return f(d.editResources());
  });
}

template <typename F>
[[nodiscard]] AIErr withCustomColor(const char* call, AICustomColorHandle handle, F&& f) {
  // For reading: f gets a const entry, and an unknown handle answers kBadParameterErr without
  // running f.
  return withDocument(call, [&](Document& d) -> AIErr {
    const CustomColor* c = d.resources().customColors.get(handle);
    return c ? f(*c) : kBadParameterErr;
  });
}

// A change of one entry of a table: refused, it leaves the entry as it was
// and records nothing.
template <typename Table, typename Handle, typename F>
[[nodiscard]] AIErr changingEntry(const char* call, Table doc::Resources::*table, Handle handle, F&& f) {
  return withDocument(call, [&](Document& d) -> AIErr {
    // This pointer is for reading. The entry is looked up again in what editResources returns, and
    // the write goes there.
    const auto* now = (d.resources().*table).get(handle);
    if (!now) return kBadParameterErr;
    // F works on a copy, so it may fail halfway, or change the entry and then fail, without the
    // document seeing it.
    auto changed = *now;
    if (AIErr err = f(changed)) return err;
    *(d.editResources().*table).get(handle) = std::move(changed);
    return kNoErr;
  });
}

template <typename F>
[[nodiscard]] AIErr withGradient(const char* call, AIGradientHandle handle, F&& f) {
  // The gradient counterpart of withCustomColor, with the same answer for an unknown handle.
  return withDocument(call, [&](Document& d) -> AIErr {
    const Gradient* g = d.resources().gradients.get(handle);
    return g ? f(*g) : kBadParameterErr;
  });
}

bool validCustom(const AICustomColor* c) {
  // The null test comes first, so callers can pass their argument unchecked. Just the two custom
  // kinds named here are accepted.
  return c && (c->kind == kCustomFourColor || c->kind == kCustomThreeColor) && doc::finite(*c);
}

bool validStopColor(const AIColor& c) {
  // A stop takes a plain or custom colour; gradients, patterns and no colour are refused, so a
  // gradient can't be nested in another.
  return c.kind == kGrayColor || c.kind == kFourColor || c.kind == kThreeColor || c.kind == kCustomColor;
}

// Covers null as well, so the stop calls need no separate pointer test.
bool validStop(const AIGradientStop* stop) { return stop && validStopColor(stop->color) && doc::finite(*stop); }

void sortStops(Gradient& g) {
  // A stable sort, so stops at the same ramp point keep the order in which they were set or
  // inserted.
  std::stable_sort(g.stops.begin(), g.stops.end(),
                   [](const AIGradientStop& a, const AIGradientStop& b) { return a.rampPoint < b.rampPoint; });
}

// The old name without a number of its own, then " 2", " 3", ... until free.
std::string unusedGradientName(const doc::HandleTable<AIGradientHandle, Gradient>& gradients, std::string base) {
  // Strips a last word made of digits, with its blank: "Sky 3" becomes "Sky". "Sky 3a" stays
  // whole, and so does a name that ends in a blank.
  const size_t blank = base.find_last_of(' ');
  if (blank != std::string::npos && blank + 1 < base.size() &&
      base.find_first_not_of("0123456789", blank + 1) == std::string::npos)
    base.resize(blank);
  // Looks through the whole table, as nothing is left out for a gradient that already has the
  // name.
  auto taken = [&](const std::string& name) {
    for (size_t i = 0; i < gradients.size(); ++i)
      if (gradients.nthValue(i).name == name) return true;
    return false;
  };
  // Counting starts at 2 whatever number was stripped. From "Sky 3", with "Sky 2" in use and "Sky
  // 3" free, the answer is "Sky 3". The table is finite, so a free number is found.
  for (size_t n = 2;; ++n)
    if (std::string name = base + " " + std::to_string(n); !taken(name)) return name;
}

AIGradientStop grayStop(double ramp, double gray) {
  // The braces zero the fields that aren't set below.
  AIGradientStop s{};
  s.midPoint = 0.5;
  s.rampPoint = AIReal(ramp);
  s.color.kind = kGrayColor;
  s.color.c.g.gray = AIReal(gray);
  s.opacity = 1;
  return s;
}

}  // namespace

// Creating refuses a name in use, and no call in this table renames a colour, so the lookup by
// name can stop at its first match.
extern const AICustomColorSuite kCustomColorSuite = {
    [](const AICustomColor* color, const char* name, AICustomColorHandle* handle) {
      // Checked before the document is touched; name must be non-null, as it is compared and
      // copied below.
      if (!validCustom(color) || !name || !handle) return kBadParameterErr;
      return changingResources(
          "NewCustomColor",
          [&](const doc::Resources& r) {
            // A taken name is refused rather than changed, unlike in the gradient calls. Running
            // this as the valid step keeps a duplicate from being recorded as a change.
            for (size_t i = 0; i < r.customColors.size(); ++i)
              if (r.customColors.nthValue(i).name == name) return kBadParameterErr;
            return kNoErr;
          },
          [&](doc::Resources& r) {
            *handle = r.customColors.add(CustomColor{name, *color});
            return kNoErr;
          });
    },
    [](AICustomColorHandle handle) {
      // The handle is checked first, so an unknown one is a parameter error and changes nothing. A
      // remove that fails after that check answers kCantHappenErr.
      return changingResources(
          "DeleteCustomColor",
          [&](const doc::Resources& r) { return r.customColors.get(handle) ? kNoErr : kBadParameterErr; },
          [&](doc::Resources& r) { return r.customColors.remove(handle) ? kNoErr : kCantHappenErr; });
    },
    [](AICustomColorHandle handle, AICustomColor* color) {
      if (!color) return kBadParameterErr;
      return withCustomColor("GetCustomColor", handle, [&](const CustomColor& c) {
        *color = c.color;
        return kNoErr;
      });
    },
    [](AICustomColorHandle handle, const AICustomColor* color) {
      if (!validCustom(color)) return kBadParameterErr;
      // Replaces the colour values and leaves the name and the handle as they are.
      return changingEntry("SetCustomColor", &doc::Resources::customColors, handle, [&](CustomColor& c) {
        c.color = *color;
        return kNoErr;
      });
    },
    [](AICustomColorHandle handle, char* name, size_t capacity) {
      // The name buffer and its capacity go to copyOut as given, and its result is the result of
      // the call.
      return withCustomColor("GetCustomColorName", handle,
                             [&](const CustomColor& c) { return copyOut(c.name, name, capacity); });
    },
    [](int32_t* count) {
      if (!count) return kBadParameterErr;
      return withDocument("CountCustomColors", [&](Document& d) {
        *count = static_cast<int32_t>(d.resources().customColors.size());
        return kNoErr;
      });
    },
    [](int32_t n, AICustomColorHandle* handle) {
      if (!handle) return kBadParameterErr;
      return withDocument("GetNthCustomColor", [&](Document& d) {
        auto& table = d.resources().customColors;
        // The sign is tested before the cast, which would turn a negative n into a huge index.
        // Valid indexes run from 0 to one below the count.
        if (n < 0 || size_t(n) >= table.size()) return kBadParameterErr;
        *handle = table.nth(n);
        return kNoErr;
      });
    },
    [](const char* name, AICustomColorHandle* handle) {
      if (!name || !handle) return kBadParameterErr;
      return withDocument("GetCustomColorByName", [&](Document& d) {
        auto& table = d.resources().customColors;
        for (size_t i = 0; i < table.size(); ++i)
          if (table.nthValue(i).name == name) {
            *handle = table.nth(i);
            return kNoErr;
          }
        // An unknown name is a parameter error and leaves handle unwritten.
        return kBadParameterErr;
      });
    },
    [](AICustomColorHandle handle, AIReal tint, AIColor* process) {
      if (!process) return kBadParameterErr;
      return withCustomColor("ConvertToProcess", handle, [&](const CustomColor& c) {
        *process = doc::processEquivalent(c.color, tint);
        return kNoErr;
      });
    },
};

// The calls that set or insert a stop sort the list again, so an index can name another stop after
// either of them. Read the stops again instead of relying on the index that was passed.
extern const AIGradientSuite kGradientSuite = {
    [](AIGradientHandle* gradient) {
      if (!gradient) return kBadParameterErr;
      // Nothing can refuse a new gradient once the pointer is valid. It starts as linear with two
      // stops, gray 0 at ramp point 0 and gray 1 at 100, which is the smallest number of stops
      // that deleting leaves.
      return changingResources("NewGradient", [](const doc::Resources&) { return kNoErr; }, [&](doc::Resources& r) {
        *gradient = r.gradients.add(Gradient{"", kLinearGradient, {grayStop(0, 0), grayStop(100, 1)}});
        return kNoErr;
      });
    },
    [](AIGradientHandle gradient) {
      // As with custom colours, the handle is checked before the resources are opened for editing.
      return changingResources(
          "DeleteGradient",
          [&](const doc::Resources& r) { return r.gradients.get(gradient) ? kNoErr : kBadParameterErr; },
          [&](doc::Resources& r) { return r.gradients.remove(gradient) ? kNoErr : kCantHappenErr; });
    },
    [](int32_t* count) {
      if (!count) return kBadParameterErr;
      return withDocument("CountGradients", [&](Document& d) {
        *count = static_cast<int32_t>(d.resources().gradients.size());
        return kNoErr;
      });
    },
    [](int32_t n, AIGradientHandle* gradient) {
      if (!gradient) return kBadParameterErr;
      return withDocument("GetNthGradient", [&](Document& d) {
        auto& table = d.resources().gradients;
        if (n < 0 || size_t(n) >= table.size()) return kBadParameterErr;
        *gradient = table.nth(n);
        return kNoErr;
      });
    },
    [](AIGradientHandle gradient, char* name, size_t capacity) {
      return withGradient("GetGradientName", gradient, [&](const Gradient& g) { return copyOut(g.name, name, capacity); });
    },
    [](AIGradientHandle gradient, const char* name) {
      if (!name) return kBadParameterErr;
      return changingResources(
          "SetGradientName",
          [&](const doc::Resources& r) { return r.gradients.get(gradient) ? kNoErr : kBadParameterErr; },
          [&](doc::Resources& r) {
        auto& table = r.gradients;
        // Skips the gradient being renamed, so giving it the name it already has doesn't add a
        // number.
        auto inUse = [&](const std::string& candidate) {
          for (size_t i = 0; i < table.size(); ++i)
            if (table.nth(i) != gradient && table.nthValue(i).name == candidate) return true;
          return false;
        };
        std::string unique = name;
        // Adds the number to the name as given: with "Sky" and "Sky 2" in use, it becomes "Sky 3".
        // A number already in the name stays, so a taken "Sky 2" turns into "Sky 2 2". An empty
        // name is stored as it is, even if others share it.
        for (int n = 2; !unique.empty() && inUse(unique); ++n) unique = std::string(name) + " " + std::to_string(n);
        // The handle was checked in the valid step, so get is used here without a null test.
        table.get(gradient)->name = unique;
        return kNoErr;
      });
    },
    [](AIGradientHandle gradient, int16_t* type) {
      if (!type) return kBadParameterErr;
      return withGradient("GetGradientType", gradient, [&](const Gradient& g) {
        *type = g.type;
        return kNoErr;
      });
    },
    [](AIGradientHandle gradient, int16_t type) {
      return changingEntry("SetGradientType", &doc::Resources::gradients, gradient, [&](Gradient& g) {
        // Runs on the copy inside changingEntry, so a wrong type leaves the gradient as it was. An
        // unknown handle is refused earlier.
        if (type != kLinearGradient && type != kRadialGradient) return kBadParameterErr;
        g.type = type;
        return kNoErr;
      });
    },
    [](AIGradientHandle gradient, int16_t* count) {
      if (!count) return kBadParameterErr;
      return withGradient("GetGradientStopCount", gradient, [&](const Gradient& g) {
        // A list over the limit is refused rather than cast to int16_t.
        if (g.stops.size() > doc::kMaxGradientStops) return kBadParameterErr;
        *count = static_cast<int16_t>(g.stops.size());
        return kNoErr;
      });
    },
    [](AIGradientHandle gradient, int16_t n, AIGradientStop* stop) {
      if (!stop) return kBadParameterErr;
      return withGradient("GetNthGradientStop", gradient, [&](const Gradient& g) {
        // The index refers to the stops in their present stored order.
        if (n < 0 || size_t(n) >= g.stops.size()) return kBadParameterErr;
        *stop = g.stops[n];
        return kNoErr;
      });
    },
    [](AIGradientHandle gradient, int16_t n, const AIGradientStop* stop) {
      if (!validStop(stop)) return kBadParameterErr;
      return changingEntry("SetNthGradientStop", &doc::Resources::gradients, gradient, [&](Gradient& g) {
        // Replacing needs an existing stop, so n equal to the count is refused here, though
        // inserting accepts it.
        if (n < 0 || size_t(n) >= g.stops.size()) return kBadParameterErr;
        g.stops[n] = *stop;
        // A new ramp point can move the stop: with stops at 0, 50 and 100, setting index 0 to 70
        // leaves 50, 70 and 100, and the changed stop is now index 1.
        sortStops(g);
        return kNoErr;
      });
    },
    [](AIGradientHandle gradient, int16_t n, const AIGradientStop* stop) {
      if (!validStop(stop)) return kBadParameterErr;
      return changingEntry("InsertGradientStop", &doc::Resources::gradients, gradient, [&](Gradient& g) {
        // An n equal to the count appends. The limit is tested before the insertion, so a full
        // list stays at kMaxGradientStops.
        if (n < 0 || size_t(n) > g.stops.size() || g.stops.size() >= doc::kMaxGradientStops) return kBadParameterErr;
        g.stops.insert(g.stops.begin() + n, *stop);
        // The ramp point decides the final place, and n matters just among stops with an equal
        // one. A stop at 50 inserted at index 0 before 0 and 100 ends up at index 1.
        sortStops(g);
        return kNoErr;
      });
    },
    [](AIGradientHandle gradient, int16_t n) {
      return changingEntry("DeleteGradientStop", &doc::Resources::gradients, gradient, [&](Gradient& g) {
        // At least two stops must remain: a list of three can lose one, a list of two can't.
        // Erasing keeps the order of the rest, so no sort follows.
        if (n < 0 || size_t(n) >= g.stops.size() || g.stops.size() <= 2) return kBadParameterErr;
        g.stops.erase(g.stops.begin() + n);
        return kNoErr;
      });
    },
    [](const char* oldName, char* name, size_t capacity) {
      if (!oldName) return kBadParameterErr;
      return withDocument("NewGradientName", [&](Document& d) {
        // Proposes a name without reserving it or changing the document, so a second call before
        // the name is used gives the same answer.
        return copyOut(unusedGradientName(d.resources().gradients, oldName), name, capacity);
      });
    },
};

}  // namespace kxhost
