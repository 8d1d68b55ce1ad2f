// Groups as clipping groups, opacity, art tags, the art converter and the paint
// style suite (stroke alignment, colour picker).
#include <algorithm>
#include <cmath>
#include <cstring>

#include "../SuiteSupport.h"
#include "DocumentSuites.h"
#include "document/Finite.h"
#include "document/Outlines.h"

namespace kxhost {
namespace {

using doc::ArtId;
using doc::ArtTag;
using doc::Document;

// The type's name decides how value is read, so the caller must point at just that type, and a
// string must end in a NUL. tag.type is set last, after the value has been accepted.
[[nodiscard]] AIErr tagValue(const char* type, const void* value, ArtTag& tag) {
  std::string t = type;
  if (t == "string")
    tag.value = std::string(static_cast<const char*>(value));
  else if (t == "integer")
    tag.value = *static_cast<const int32_t*>(value);
  else if (t == "boolean")
    tag.value = *static_cast<const ASBoolean*>(value);
  else if (t == "real") {
    const AIReal real = *static_cast<const AIReal*>(value);
    // Infinities and NaN are refused, so a real tag set through here is finite.
    if (!std::isfinite(real)) return kBadParameterErr;
    tag.value = real;
  } else
    return kBadParameterErr;
  tag.type = t;
  return kNoErr;
}

// A larger buffer is accepted and only its first sizeof(T) bytes are written; a smaller one is
// left untouched. The bytes are copied, so to needs no particular alignment.
template <typename T>
[[nodiscard]] AIErr copyScalar(const T& from, void* to, size_t size) {
  if (size < sizeof(T)) return kOutputTooShortErr;
  std::memcpy(to, &from, sizeof(T));
  return kNoErr;
}

// Relies on tagValue keeping type and the held alternative in step: std::get throws if they
// differ, and a type other than the three named is read as a real.
[[nodiscard]] AIErr readTag(const ArtTag& tag, void* value, size_t size) {
  if (tag.type == "string") return copyOut(std::get<std::string>(tag.value), static_cast<char*>(value), size);
  if (tag.type == "integer") return copyScalar(std::get<int32_t>(tag.value), value, size);
  if (tag.type == "boolean") return copyScalar(std::get<ASBoolean>(tag.value), value, size);
  return copyScalar(std::get<AIReal>(tag.value), value, size);
}

// The pointer leads into the node's own tags, so it must not be used after they are edited.
const ArtTag* findTag(const doc::ArtNode& n, const char* name) {
  auto it = std::find_if(n.props->tags.begin(), n.props->tags.end(), [&](const ArtTag& t) { return t.name == name; });
  return it == n.props->tags.end() ? nullptr : &*it;
}

}  // namespace

// The entries are filled by position, so their order must stay that of the suite's struct. A const
// at namespace scope is local to its file unless declared extern, which lets other files link to
// it.
extern const AIGroupSuite kGroupSuite = {
    [](AIArtHandle group, ASBoolean* clipped) {
      if (!clipped) return kBadParameterErr;
      return withArt("GetGroupClipped", group, [&](Document& d, ArtId id) {
        if (d.node(id).kind != kGroupArt) return kWrongArtTypeErr;
        *clipped = d.node(id).props->clipped;
        return kNoErr;
      });
    },
    [](AIArtHandle group, ASBoolean clipped) {
      return withArt("SetGroupClipped", group, [&](Document& d, ArtId id) {
        // A layer's group is refused here, though the getter above answers for it.
        if (d.node(id).kind != kGroupArt || d.node(id).layerGroup) return kWrongArtTypeErr;
        // Props are opened for editing only when the value differs, so setting the same value
        // again edits nothing.
        if (d.node(id).props->clipped != bool(clipped)) d.editProps(id).clipped = clipped;
        return kNoErr;
      });
    },
};

extern const AIBlendStyleSuite kBlendStyleSuite = {
    [](AIArtHandle art, AIReal* opacity) {
      if (!opacity) return kBadParameterErr;
      return withArt("GetOpacity", art, [&](Document& d, ArtId id) {
        *opacity = d.node(id).props->opacity;
        return kNoErr;
      });
    },
    [](AIArtHandle art, AIReal opacity) {
      return withArt("SetOpacity", art, [&](Document& d, ArtId id) {
        // NaN is the one value unequal to itself. It is refused first because clamp would let it
        // through: each of its comparisons with NaN is false.
        if (opacity != opacity) return kBadParameterErr;
        // Values out of range are brought to the nearest end and not refused: 1.5 is stored as 1
        // and -0.2 as 0.
        AIReal value = std::clamp<AIReal>(opacity, 0, 1);
        if (d.node(id).props->opacity != value) d.editProps(id).opacity = value;
        return kNoErr;
      });
    },
};

// Tags are kept as a list searched by name. SetTag replaces an entry of the same name, so the
// names it sets stay unique, and GetNthTag counts in the list's order.
extern const AIArtTagSuite kArtTagSuite = {
    [](AIArtHandle art, const char* name, const char* type, const void* value) {
      if (!name || !type || !value) return kBadParameterErr;
      return withArt("SetTag", art, [&](Document& d, ArtId id) {
        ArtTag tag{name, "", {}};
        // The value is judged before editProps, so a refused type or number leaves the art's tags
        // as they were.
        if (AIErr err = tagValue(type, value, tag)) return err;
        std::vector<ArtTag>& tags = d.editProps(id).tags;
        auto it = std::find_if(tags.begin(), tags.end(), [&](const ArtTag& t) { return t.name == name; });
        // A tag already there is replaced where it stands and keeps its index, even when its type
        // changes; a new one goes to the end.
        if (it == tags.end())
          tags.push_back(std::move(tag));
        else
          *it = std::move(tag);
        return kNoErr;
      });
    },
    [](AIArtHandle art, const char* name, const char* type, void* value, size_t size) {
      if (!name || !type || !value) return kBadParameterErr;
      return withArt("GetTag", art, [&](Document& d, ArtId id) {
        const ArtTag* tag = findTag(d.node(id), name);
        if (!tag) return kTagNotFoundErr;
        // The type asked for must be the one stored, as nothing is converted: an integer tag asked
        // for as "real" gives kTagTypeErr.
        if (tag->type != type) return kTagTypeErr;
        return readTag(*tag, value, size);
      });
    },
    [](AIArtHandle art, const char* name) {
      if (!name) return kBadParameterErr;
      return withArt("RemoveTag", art, [&](Document& d, ArtId id) {
        // Looked for before editProps, so removing a tag that is not there edits nothing.
        if (!findTag(d.node(id), name)) return kTagNotFoundErr;
        // Later tags move down one index, so a caller that removes while counting through
        // GetNthTag must allow for it.
        std::erase_if(d.editProps(id).tags, [&](const ArtTag& t) { return t.name == name; });
        return kNoErr;
      });
    },
    [](AIArtHandle art, int32_t* count) {
      if (!count) return kBadParameterErr;
      return withArt("CountTags", art, [&](Document& d, ArtId id) {
        *count = static_cast<int32_t>(d.node(id).props->tags.size());
        return kNoErr;
      });
    },
    [](AIArtHandle art, int32_t n, char* name, size_t capacity) {
      return withArt("GetNthTag", art, [&](Document& d, ArtId id) {
        const std::vector<ArtTag>& tags = d.node(id).props->tags;
        // The negative case is tested before the cast, which would turn it into a huge size. With
        // three tags, 0 to 2 are valid.
        if (n < 0 || size_t(n) >= tags.size()) return kBadParameterErr;
        return copyOut(tags[n].name, name, capacity);
      });
    },
};

extern const AIArtConverterSuite kArtConverterSuite = {
    [](AIArtHandle* art) {
      if (!art) return kBadParameterErr;
      return withArt("ConvertToOutlines", *art, [&](Document& d, ArtId id) {
        ArtId replacement;
        // art is both input and result: on failure the caller's handle stays as it was, and on
        // success it becomes the replacement's, so the old one should no longer be used.
        if (AIErr err = doc::convertToOutlines(d, id, &replacement)) return err;
        *art = d.handle(replacement);
        return kNoErr;
      });
    },
};

extern const AIPaintStyleSuite kPaintStyleSuite = {
    [](AIArtHandle art, int32_t* alignment) {
      if (!alignment) return kBadParameterErr;
      return withArt("GetStrokeAlignment", art, [&](Document& d, ArtId id) {
        if (!doc::hasPathStyle(d.node(id).kind)) return kWrongArtTypeErr;
        *alignment = d.node(id).props->strokeAlignment;
        return kNoErr;
      });
    },
    [](AIArtHandle art, int32_t alignment) {
      return withArt("SetStrokeAlignment", art, [&](Document& d, ArtId id) {
        if (!doc::hasPathStyle(d.node(id).kind)) return kWrongArtTypeErr;
        // The range test needs kStrokeCentered to stay the lowest alignment and kStrokeOutside the
        // highest. Art of the wrong kind is answered before a bad alignment.
        if (alignment < kStrokeCentered || alignment > kStrokeOutside) return kBadParameterErr;
        if (d.node(id).props->strokeAlignment != alignment) d.editProps(id).strokeAlignment = alignment;
        return kNoErr;
      });
    },
    [](AIColor* color, ASBoolean* accepted) {
      if (!color || !accepted) return kBadParameterErr;
      // The picker concerns no art, so it does not go through withArt and must find the current
      // host itself.
      Host* h = Host::current();
      if (!h) return kCantHappenErr;
      // Asked before the user is, so a failure set for this call returns with no colour chosen and
      // both outputs untouched.
      if (AIErr err = h->failures().take("DisplayColorPicker")) return err;
      std::optional<AIColor> chosen = h->user().chooseColor();
      *accepted = chosen.has_value();
      // Cancelling is no error: the caller's colour stays as it was, and accepted alone tells the
      // two outcomes apart.
      if (chosen) *color = *chosen;
      h->log(std::string("colour picker: ") + (chosen ? "colour taken" : "cancelled"));
      return kNoErr;
    },
};

}  // namespace kxhost
