// The plug-in group classes: the fifteen current ones, whose names documents
// store, and those of the previous generation, so that its documents reach this
// plug-in and can be converted.
#include <cstdio>
#include <string>

#include "AIErrors.h"
#include "KALDORIX4Globals.h"
#include "ParameterRecords.h"
#include "Registration.h"
#include "TextEncodings.h"
#include "framework/Suites.h"
#include "livegroups/border/BorderAction.h"
#include "livegroups/circle/CircleAction.h"
#include "livegroups/cutout/CutoutAction.h"
#include "livegroups/emboss/EmbossAction.h"
#include "livegroups/explosion/ExplosionAction.h"
#include "livegroups/frame/FrameAction.h"
#include "livegroups/galaxy/GalaxyAction.h"
#include "livegroups/generation/GenerationAction.h"
#include "livegroups/neon/NeonAction.h"
#include "livegroups/reflections/ReflectionsAction.h"
#include "livegroups/shadow/ShadowAction.h"

namespace {

// Class name stems, in block order; both generations share them.
const char* const kClassStems[kPGCount] = {"3DPath",    "Border",      "Circle",     "Cutout",     "Emboss",
                                           "Explosion", "Frame",       "Galaxy",     "Generation", "MetaBrush",
                                           "Neon",      "Reflections", "DropShadow", "Tiling",     "Trail"};

// Class descriptions, in block order.
const char* const KALDORIX4PGNameStr[kPGCount] = {
    "KALDORIX5 Live 3D Path",    "KALDORIX5 Live Border",      "KALDORIX5 Live Circle", "KALDORIX5 Live Cutout",
    "KALDORIX5 Live Emboss",     "KALDORIX5 Live Explosion",   "KALDORIX5 Live Frame",  "KALDORIX5 Live Galaxy",
    "KALDORIX5 Live Generation", "KALDORIX5 Live Symbol Path", "KALDORIX5 Live Neon",   "KALDORIX5 Live Reflections",
    "KALDORIX5 Live Shadow",     "KALDORIX5 Live Tiling",      "KALDORIX5 Live Trail"};

// The spaces are part of the registered name: the border class becomes "KALDORIX4 Border  ver5 ",
// with two spaces inside and one at the end. Documents store these names, so trimming one would
// cut existing objects off from their class.
constexpr const char* kCurrentSuffix = " ver5 ";
// Only the current classes get these options; those of the previous generation are added with 0.
constexpr int32_t kCurrentClassOptions = 4;

// The previous generation: a class per 3D kind, then one per effect.
constexpr int kV4KindCount = 12;
constexpr int kV4EffectCount = 13;
// Each entry ends in a space and kV4Suffix begins with one, so the full name holds two: "KALDORIX4
// 3D_Twist  ver4.5 ".
const char* const PGNameSuffix_3DT_v4[kV4KindCount] = {
    "KALDORIX4 3D_SmpleRot ", "KALDORIX4 3D_Twist ",  "KALDORIX4 3D_Arc ",    "KALDORIX4 3D_Screw ",
    "KALDORIX4 3D_Twirl ",    "KALDORIX4 3D_WaveHV ", "KALDORIX4 3D_WaveZ ",  "KALDORIX4 3D_WaveR ",
    "KALDORIX4 3D_Sphere ",   "KALDORIX4 3D_Torus ",  "KALDORIX4 3D_Spiral ", "KALDORIX4 3D_Cylinder "};
// The first twelve entries are only the tail of a description and follow kV4KindDescription; the
// other thirteen are whole ones. The latter must keep the order of kV4EffectBlocks: effect 8 takes
// entry 12 + 8, the Neon text, and block 10, the Neon stem.
const char* const KALDORIX4PGNameStr_v4[kV4KindCount + kV4EffectCount] = {"Simple Rotation",
                                                                          "Twist",
                                                                          "Arc",
                                                                          "Screw",
                                                                          "Twirl",
                                                                          "Wave (H/V)",
                                                                          "Wave (Z)",
                                                                          "Wave (Radial)",
                                                                          "Sphere",
                                                                          "Torus (Donut)",
                                                                          "Spiral",
                                                                          "Cylinder / Cone",
                                                                          "KALDORIX4 Live Border",
                                                                          "KALDORIX4 Live Circle",
                                                                          "KALDORIX4 Live Cutout",
                                                                          "KALDORIX4 Live Emboss",
                                                                          "KALDORIX4 Live Explosion",
                                                                          "KALDORIX4 Live Frame",
                                                                          "KALDORIX4 Live Galaxy",
                                                                          "KALDORIX4 Live Generation",
                                                                          "KALDORIX4 Live Neon",
                                                                          "KALDORIX4 Live Reflections",
                                                                          "KALDORIX4 Live Shadow",
                                                                          "KALDORIX4 Live Tiling",
                                                                          "KALDORIX4 Live Trail"};
// Block indices of the previous generation's effects (it had no 3D path or
// symbol path class of this form).
const int kV4EffectBlocks[kV4EffectCount] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 14};
constexpr const char* kV4Suffix = " ver4.5 ";
// Ends in a space because the kind's title is appended directly, giving "KALDORIX4 Live 3D
// Transform Twist".
constexpr const char* kV4KindDescription = "KALDORIX4 Live 3D Transform ";
// From this major version on, the host keeps the classes of the two platforms apart.
constexpr int32_t kPlatformNamesFromVersion = 16;

// Eleven of the fifteen effects have an entry; 3D path, symbol path, tiling and trail have none.
AIErr (*const kRegisterActions[])(SPInterfaceMessage*) = {registerAction_Bor, registerAction_Cir, registerAction_Cut,
                                                          registerAction_Emb, registerAction_Exp, registerAction_Fra,
                                                          registerAction_Gal, registerAction_Gen, registerAction_Neo,
                                                          registerAction_Ref, registerAction_Sha};

// Inverts pgBlockIndex by searching it, turning a place in block order into the effect's title
// index. The caller uses the answer as an array index, so pgBlockIndex must name every block.
int16_t titleIndexOfBlock(int block) {
  for (int16_t effect = 0; effect < kPGCount; ++effect)
    if (pgBlockIndex[effect] == block) return effect;
  return kPGNone;
}

[[nodiscard]] AIErr addClass(SPPluginRef self, const std::string& name, const std::string& description, int32_t options,
               AIPluginGroupHandle* entry) {
  // data only borrows the description's characters. The temporary strings the callers build live
  // until their whole statement ends, which is after the host has returned.
  const AIAddPluginGroupData data{1, 0, description.c_str()};
  return sAIPluginGroup->AddAIPluginGroup(self, name.c_str(), &data, options, entry);
}

}  // namespace

// Adds the classes first, then the actions, then the parameter records. A refused class is
// skipped, but an error from a display name, an action or an allocation ends the start-up step and
// is answered.
AIErr initPluginGroups(SPInterfaceMessage* message) {
  for (int block = 0; block < kPGCount; ++block) {
    // Two orders meet here: the name tables go by block, while the handles and menu titles go by
    // title index.
    const int16_t effect = titleIndexOfBlock(block);
    // A reference, so the host writes the new handle straight into the globals.
    AIPluginGroupHandle& entry = g->pgHandles[effect];
    // A class the host refuses is left out: its objects reach no effect, the
    // plug-in still starts.
    ignoreError(addClass(message->d.self, std::string("KALDORIX4 ") + kClassStems[block] + " " + kCurrentSuffix,
             std::string(KALDORIX4PGNameStr[block]) + kCurrentSuffix, kCurrentClassOptions, &entry), DropReason::optional);
    // The handle, not the dropped error, tells whether the class exists; without one there is
    // nothing to give a display name to.
    if (!entry) continue;
    char displayName[256];
    // A title too long for the buffer is cut to 255 bytes and still terminated. The conversion
    // below then works in place on this same buffer.
    std::snprintf(displayName, sizeof displayName, "KALDORIX5: %s", KALDORIX4MenuItemStr[effect]);
    if (AIErr err = UTF8_To_ShiftJIS_IfCanMap(displayName, false)) return err;
    if (AIErr err = sAIPluginGroup->SetAIPluginGroupDisplayName(entry, displayName)) return err;
  }
  // The first action that fails stops the loop, so the later ones stay unregistered and no record
  // is allocated.
  for (auto registerAction : kRegisterActions)
    if (AIErr err = registerAction(message)) return err;
  // Allocated last, so none of the earlier errors leaves records behind to free.
  return allocateParameterRecords();
}

// Only the last class's result counts.
AIErr initPluginGroups_v4(SPInterfaceMessage* message, const char* platform, AIPluginGroupHandle handles[26]) {
  int32_t major = 0;
  if (AIErr err = sAIRuntime->GetAppMajorVersion(&major)) return err;
  // For major version 15 the suffix is " ver4.5 " alone; from 16 on the platform text follows it
  // directly. Both loops below share the result, so one call registers the classes of one
  // platform.
  const std::string suffix = std::string(kV4Suffix) + (major >= kPlatformNamesFromVersion ? platform : "");
  AIErr result = kNoErr;
  // Kinds fill handles 0 to 11. Their suffix goes into the name only, not into the description.
  for (int kind = 0; kind < kV4KindCount; ++kind)
    result = addClass(message->d.self, PGNameSuffix_3DT_v4[kind] + suffix,
                      std::string(kV4KindDescription) + KALDORIX4PGNameStr_v4[kind], 0, &handles[kind]);
  // Effects fill handles 12 to 24, which leaves handles[25] unwritten. The stem is looked up by
  // block, the description by j: j = 0 gives block 1, "Border", and entry 12, "KALDORIX4 Live
  // Border". Here the suffix goes into both name and description.
  for (int j = 0; j < kV4EffectCount; ++j)
    result = addClass(message->d.self, std::string("KALDORIX4 ") + kClassStems[kV4EffectBlocks[j]] + " " + suffix,
                      KALDORIX4PGNameStr_v4[kV4KindCount + j] + suffix, 0, &handles[kV4KindCount + j]);
  // This is the answer for the trail class, the last one added; a refusal of an earlier class does
  // not stop the others from being tried.
  return result;
}
