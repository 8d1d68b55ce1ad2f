// Playback of the live effects' recorded actions, by the ActionCode the action
// carries as its user data.
#include "AIErrors.h"
#include "KALDORIX4Plugin.h"
#include "MissingInstallation.h"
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

// Plays a recorded action by looking up its code in a table of player functions, one for each live
// effect listed. GoAction checks the installation, then doAction reads the code from the message
// and returns what the matching player returns. A new effect needs its row in the table, since a
// code without one is passed over as if it had succeeded.
struct ActionPlayer {
  ActionCode code;
  AIErr (*play)(DoActionMessage*) KX_NODISCARD;
};

const ActionPlayer kActionPlayers[] = {
    {kActionBorder, doAction_Bor},      {kActionCircle, doAction_Cir},     {kActionCutout, doAction_Cut},
    {kActionEmboss, doAction_Emb},      {kActionExplosion, doAction_Exp},  {kActionFrame, doAction_Fra},
    {kActionGalaxy, doAction_Gal},      {kActionGeneration, doAction_Gen}, {kActionNeon, doAction_Neo},
    {kActionReflections, doAction_Ref}, {kActionShadow, doAction_Sha},
};

// Any other code gives 0.
[[nodiscard]] AIErr doAction(DoActionMessage* message) {
  if (!message->userData) return kNoErr;
  // Read as a 16-bit integer, so the user data of an action must point to one that is still alive
  // at playback.
  const int16_t code = *static_cast<const int16_t*>(message->userData);
  for (const ActionPlayer& player : kActionPlayers)
    if (player.code == code) return player.play(message);
  return kNoErr;
}

}  // namespace

AIErr KALDORIX4Plugin::GoAction(DoActionMessage* message) {
  // Comes first, so that no action plays when the check reports an error.
  if (AIErr err = checkMissingInstallation()) return err;
  return doAction(message);
}
