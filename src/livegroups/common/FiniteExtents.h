// Art near the largest real. The host refuses every real
// that is not finite with its bad-parameter error, and the life cycle answers
// a generator's error with an empty result (LiveEffectObjects.h): so art whose
// copies would reach past the largest real gives 'PARM' and an empty result,
// or a finite drawing, never half of one. These checks give that answer
// before anything is made, from the extents and offsets a generator works out:
// the life cycle checks every source's extents (updateLiveObject, the 3D path's
// update), every copy transform checks its matrix (transformLeaves), and a
// generator that lays its copies out first checks their offsets.
#pragma once
#include <initializer_list>

#include "AIArt.h"

// kBadParameterErr unless every value is finite as a real of this build (the
// single-precision build's reals end near 3.4e38).
AIErr checkFinite(std::initializer_list<double> values);
// The same for the matrix's six entries.
AIErr checkFiniteMatrix(const AIRealMatrix& matrix);
// The same for the art's extents as the generators take them: the edges of its
// bounds without the stroke, its width and height, and its centre.
AIErr checkSourceExtents(AIArtHandle art);
