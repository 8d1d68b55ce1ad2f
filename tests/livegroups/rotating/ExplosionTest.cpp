// Explosion: copy 0 in place, the others at even angles about the centre left
// of the source, their distance, scale and opacity from the object's seed.
#include <algorithm>

#include "RotatingDocument.h"
#include "core/Angles.h"
#include "livegroups/explosion/ExplosionLiveObjects.h"
#include "livegroups/explosion/ExplosionPGLimits.h"

namespace {

constexpr int32_t kSeed = 12345;

class Explosion : public RotatingDocument {
 protected:
  void SetUp() override {
    RotatingDocument::SetUp();
    ExplosionPGParams& p = *gExpGpp;
    p.seed = kSeed;
    p.reProRandom_f = 1;
    p.rndAngle = 0;
    p.opacity = 1;
  }
  double opacityOf(AIArtHandle art) { return document().node(document().resolve(art)).props->opacity; }
};

// Without Spread and with Shrink/Grow 100 % the draws move nothing: copy i
// lies on its even angle at the source's own distance from the centre.
TEST_F(Explosion, WithoutSpreadTheCopiesLieOnTheirEvenAngles) {
  for (uint8_t keep : {0, 1}) {
    SCOPED_TRACE(int(keep));
    gExpGpp->copyNum = 4;
    gExpGpp->radiusRange = 0;
    gExpGpp->perspective = 1;
    gExpGpp->keepAngle_f = keep;
    AIArtHandle source = rectangle(0, 100.0 * keep, 20, 10);
    const auto copies = made(applied(source, applyExplosion));
    ASSERT_EQ(copies.size(), 4u);
    // The centre P = (-30, y + 5); the left middle Q = (0, y + 5) lies 30 from it.
    const double y = 100.0 * keep + 5;
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      const double a = i * kPi / 2;
      const double reach = keep ? 30 : 40;  // to Q then the centre, or turned with the copy
      const double along = keep ? 10 : 0;
      expectNear(centreOf(copies[i]), -30 + reach * std::cos(a) + along, y + reach * std::sin(a));
      const bool turned = !keep && i % 2 == 1;
      EXPECT_NEAR(widthOf(copies[i]), turned ? 10 : 20, 0.01);
    }
  }
}

struct DrawCase {
  const char* name;
  int32_t stepKind;
  int32_t transparency;
};

class ExplosionDraws : public Explosion, public ::testing::WithParamInterface<DrawCase> {};

// Two copies: copy 1 turns half a round, pushed out by the bent distance draw
// and faded by the style, as the seed's draws say.
TEST_P(ExplosionDraws, BendTheDistanceAndFadeTheCopies) {
  const DrawCase& c = GetParam();
  ExplosionPGParams& p = *gExpGpp;
  p.copyNum = 2;
  p.radiusRange = 100;
  p.perspective = 1;
  p.stepKind = c.stepKind;
  p.transparencyStyle = c.transparency;
  p.opacity = AIReal(0.2);
  const auto copies = made(applied(square(0, 0, 10), applyExplosion));
  ASSERT_EQ(copies.size(), 2u);

  sAIRandom->SetRndSeed(kSeed);
  const bool random = c.transparency == kExplosionRandom;
  const double u0 = random ? sAIRandom->FloatRnd() : 0;
  sAIRandom->FloatRnd();  // the angle's draw
  double r = sAIRandom->FloatRnd();
  if (c.stepKind == kExplosionDecelerate) r = 1 - (r - 1) * (r - 1);
  if (c.stepKind == kExplosionAccelerate) r = r * r;
  const double v = random ? sAIRandom->FloatRnd() : c.transparency == kExplosionOutward ? r : 1 - r;

  expectNear(centreOf(copies[1]), -30 - 35 - 100 * r, 5);
  const double first = random ? 1 - u0 : c.transparency == kExplosionInward ? 0.2 : 1;
  EXPECT_NEAR(opacityOf(copies[0]), first, 1e-6);
  EXPECT_NEAR(opacityOf(copies[1]), 1 - v * 0.8, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Explosion, ExplosionDraws,
                         ::testing::Values(DrawCase{"DecelerateInward", kExplosionDecelerate, kExplosionInward},
                                           DrawCase{"UniformOutward", kExplosionUniform, kExplosionOutward},
                                           DrawCase{"AccelerateRandom", kExplosionAccelerate, kExplosionRandom}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Explosion, FullOpacityFadesNothingAndTotalOneMakesOnlyTheCopyInPlace) {
  gExpGpp->copyNum = 1;
  gExpGpp->crossHairs_f = 1;
  gExpGpp->transparencyStyle = kExplosionRandom;
  const auto copies = made(applied(square(0, 0, 10), applyExplosion));
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_EQ(typeOf(copies[0]), kGroupArt) << "the cross-hair mark on top";
  expectNear(centreOf(copies[1]), 5, 5);
  EXPECT_EQ(opacityOf(copies[1]), 1);
}

// The same seed gives the same layout, whichever object and build.
TEST_F(Explosion, OneSeedOneLayoutAndSameSequenceOffGivesEachObjectItsOwn) {
  gExpGpp->copyNum = 30;
  gExpGpp->rndAngle = AIReal(2 * kPi);
  auto layout = [&](AIArtHandle object) {
    std::vector<AIRealPoint> out;
    for (AIArtHandle copy : made(object)) {
      AIRealPoint c = centreOf(copy);
      c.h -= centreOf(children(editArt(object))[0]).h;
      out.push_back(c);
    }
    return out;
  };
  const auto first = layout(applied(square(0, 0, 10), applyExplosion));
  const auto second = layout(applied(square(500, 0, 10), applyExplosion));
  ASSERT_EQ(first.size(), second.size());
  for (size_t k = 0; k < first.size(); ++k) expectNear(second[k], first[k].h, first[k].v);
  gExpGpp->reProRandom_f = 0;
  const auto third = layout(applied(square(1000, 0, 10), applyExplosion));
  EXPECT_GT(std::fabs(third[5].h - first[5].h) + std::fabs(third[5].v - first[5].v), 0.01);
}

}  // namespace
