// What a script does with live effects and filters: edit an instance, list
// the instances of art, interpolate between two, repeat the last filter, and
// fix the clock that seeds are drawn from.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "Host.h"

namespace kxscript {

using Words = std::vector<std::string>;

// edit NAME EFFECT: the edit message for the art's instance of the effect
// (its registered name); the next modal window's steps are what is done.
void editLiveEffect(kxhost::Host& host, kxhost::doc::ArtId art, const Words& w);
// effects NAME: the art's instances in order, each with its parameters and
// instance information.
void describeLiveEffects(kxhost::Host& host, kxhost::doc::ArtId art, const Words& w, std::ostream& out);
// interpolate EFFECT NAME1 NAME2 T: prints the parameters the effect gives
// at T between the two instances.
void interpolateLiveEffects(kxhost::Host& host, kxhost::doc::ArtId start, kxhost::doc::ArtId end, const Words& w,
                            std::ostream& out);
// repeat: the last filter's go message again.
void repeatFilter(kxhost::Host& host, const Words& w);
// clock SECONDS: fixes the clock at seconds since 1970.
void fixClock(const Words& w);

}  // namespace kxscript
