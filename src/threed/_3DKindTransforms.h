// The twelve kinds: a set-up run once per transform (the kind's values from the
// record and the bounds, the core point, the point procedure) and the point
// procedures, which map one point relative to the core: the first rotation, the
// kind's shape, the second rotation. Set-ups answer 0, or 2 when a radius they
// need is zero (the transform goes on); procedures 0 or '!oVf'.
#pragma once
#include "AITypes.h"
#include "_3DTFilterParams.h"

// The set-up a kind takes: Simple Rotation's for kind 0 and every kind outside
// 1..11, a plain first rotation about the centre for any other kind with
// whichRot 0, else the kind's own.
using _3DSetup KX_NODISCARD = AIErr (*)(_3DTFilterParams* record);
_3DSetup setupOfKind_3DT(int16_t kind, int16_t whichRot);

[[nodiscard]] AIErr setup3DSpec(_3DTFilterParams* record);
[[nodiscard]] AIErr setupRotationOnlySpec(_3DTFilterParams* record);
[[nodiscard]] AIErr setupTwistSpec(_3DTFilterParams* record);
[[nodiscard]] AIErr setupFanSpec(_3DTFilterParams* record);
[[nodiscard]] AIErr setupScrewSpec(_3DTFilterParams* record);
[[nodiscard]] AIErr setupTwirlSpec(_3DTFilterParams* record);
[[nodiscard]] AIErr setupWaveHVSpec(_3DTFilterParams* record);
[[nodiscard]] AIErr setupWaveZSpec(_3DTFilterParams* record);
[[nodiscard]] AIErr setupWaveRSpec(_3DTFilterParams* record);
[[nodiscard]] AIErr setupOvalSpec(_3DTFilterParams* record);
[[nodiscard]] AIErr setupRingSpec(_3DTFilterParams* record);
[[nodiscard]] AIErr setupSpringSpec(_3DTFilterParams* record);
[[nodiscard]] AIErr setupCylinderSpec(_3DTFilterParams* record);

[[nodiscard]] AIErr trans3D(const _3DTFilterParams* record, AIReal3DPoint* q);
[[nodiscard]] AIErr transTwist(const _3DTFilterParams* record, AIReal3DPoint* q);
[[nodiscard]] AIErr transFan(const _3DTFilterParams* record, AIReal3DPoint* q);
[[nodiscard]] AIErr transScrew(const _3DTFilterParams* record, AIReal3DPoint* q);
[[nodiscard]] AIErr transTwirl(const _3DTFilterParams* record, AIReal3DPoint* q);
[[nodiscard]] AIErr transRepTwirl(const _3DTFilterParams* record, AIReal3DPoint* q);
[[nodiscard]] AIErr transWaveH(const _3DTFilterParams* record, AIReal3DPoint* q);
[[nodiscard]] AIErr transWaveV(const _3DTFilterParams* record, AIReal3DPoint* q);
[[nodiscard]] AIErr transWaveHV(const _3DTFilterParams* record, AIReal3DPoint* q);
[[nodiscard]] AIErr transWaveZH(const _3DTFilterParams* record, AIReal3DPoint* q);
[[nodiscard]] AIErr transWaveZV(const _3DTFilterParams* record, AIReal3DPoint* q);
[[nodiscard]] AIErr transWaveZHV(const _3DTFilterParams* record, AIReal3DPoint* q);
[[nodiscard]] AIErr transWaveR(const _3DTFilterParams* record, AIReal3DPoint* q);
[[nodiscard]] AIErr transOval(const _3DTFilterParams* record, AIReal3DPoint* q);
[[nodiscard]] AIErr transRing(const _3DTFilterParams* record, AIReal3DPoint* q);
[[nodiscard]] AIErr transSpring(const _3DTFilterParams* record, AIReal3DPoint* q);
[[nodiscard]] AIErr transCylinder(const _3DTFilterParams* record, AIReal3DPoint* q);

// The set-up's answer for a zero radius.
constexpr AIErr k3DDegenerateRadius = 2;
