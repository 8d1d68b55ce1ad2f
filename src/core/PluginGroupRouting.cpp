/*
 * Routes a host plug-in group message to the live effect whose class handle matches the message's
 * entry. Both goNotify and goUpdate look the handle up in g->pgHandles through the rows of
 * kClassHandlers, and the lookup stores the effect found in g->pgObjectIndex before its handler
 * runs. Updates first pass through the conversion of older objects, which can replace the entry
 * that is looked up. A class that matches no row is answered with kNoErr.
 */
#include "PluginGroupRouting.h"

#include "AIErrors.h"
#include "KALDORIX4Plugin.h"
#include "LiveObjects.h"
#include "livegroups/border/BorderPGHandlers.h"
#include "livegroups/circle/CirclePGHandlers.h"
#include "livegroups/cutout/CutoutPGHandlers.h"
#include "livegroups/emboss/EmbossPGHandlers.h"
#include "livegroups/explosion/ExplosionPGHandlers.h"
#include "livegroups/frame/FramePGHandlers.h"
#include "livegroups/galaxy/GalaxyPGHandlers.h"
#include "livegroups/generation/GenerationPGHandlers.h"
#include "livegroups/neon/NeonPGHandlers.h"
#include "livegroups/reflections/ReflectionsPGHandlers.h"
#include "livegroups/shadow/ShadowPGHandlers.h"
#include "livegroups/tiling/TilingPGHandlers.h"
#include "livegroups/trail/TrailPGHandlers.h"
#include "symbolpath/MetaBrushPGHandlers.h"
#include "threed/_3DPathPGHandlers.h"

namespace {

using Handler KX_NODISCARD = AIErr (*)(AIPluginGroupMessage*);

struct ClassHandlers {
  PGTitleIndex effect;
  Handler notify;
  Handler update;
};

// In the order the classes are compared.
const ClassHandlers kClassHandlers[] = {
    {kPGBorder, goNotify_Bor, goUpdate_Bor},      {kPGCircle, goNotify_Cir, goUpdate_Cir},
    {kPGCutout, goNotify_Cut, goUpdate_Cut},      {kPGEmboss, goNotify_Emb, goUpdate_Emb},
    {kPGExplosion, goNotify_Exp, goUpdate_Exp},   {kPGFrame, goNotify_Fra, goUpdate_Fra},
    {kPGGalaxy, goNotify_Gal, goUpdate_Gal},      {kPGGeneration, goNotify_Gen, goUpdate_Gen},
    {kPGSymbolPath, goNotify_Mbr, goUpdate_Mbr},  {kPGNeon, goNotify_Neo, goUpdate_Neo},
    {kPGReflections, goNotify_Ref, goUpdate_Ref}, {kPGShadow, goNotify_Sha, goUpdate_Sha},
    {kPGTiling, goNotify_Til, goUpdate_Til},      {kPGTrail, goNotify_Tra, goUpdate_Tra},
    {kPG3DPath, goNotify_3DT, goUpdate_3DT},
};

// The handlers of the class's effect, with pgObjectIndex set to it (-1 for none).
const ClassHandlers* handlersOf(AIPluginGroupHandle entry) {
  // Reset ahead of the null check, so that a null or unknown entry leaves -1 here and not the
  // effect of an earlier message.
  g->pgObjectIndex = kPGNone;
  if (!entry) return nullptr;
  for (const ClassHandlers& row : kClassHandlers)
    if (g->pgHandles[row.effect] == entry) {
      g->pgObjectIndex = row.effect;
      return &row;
    }
  return nullptr;
}

}  // namespace

// Searches the whole of pgHandles, not the handler rows, and leaves g->pgObjectIndex as it was,
// unlike handlersOf.
int16_t pgTitleIndexOfClass(AIPluginGroupHandle entry) {
  if (!entry) return kPGNone;
  for (int16_t effect = 0; effect < kPGCount; ++effect)
    if (g->pgHandles[effect] == entry) return effect;
  return kPGNone;
}

AIErr goNotify(AIPluginGroupMessage* message) {
  const ClassHandlers* handlers = handlersOf(message->entry);
  return handlers ? handlers->notify(message) : kNoErr;
}

AIErr goUpdate(AIPluginGroupMessage* message) {
  AIPluginGroupHandle entry = message->entry;
  LiveObjectConversion conversion = kNotConverted;
  // Has to come before the lookup, because a conversion can change the class handle that the
  // lookup compares. An error ends the update before a handler runs.
  if (AIErr err = convertKALDORIX4to5LiveObject(message->art, &entry, &conversion)) return err;
  // Leaves before handlersOf, so pgObjectIndex keeps its earlier value.
  if (conversion == kConversionDeclined) return kNoErr;
  // The handler receives the message itself, so the new class must be written into it and not only
  // used for the lookup.
  if (conversion == kConverted) message->entry = entry;
  const ClassHandlers* handlers = handlersOf(message->entry);
  return handlers ? handlers->update(message) : kNoErr;
}

AIErr KALDORIX4Plugin::PluginGroupNotify(AIPluginGroupMessage* message) { return goNotify(message); }

AIErr KALDORIX4Plugin::PluginGroupUpdate(AIPluginGroupMessage* message) { return goUpdate(message); }
