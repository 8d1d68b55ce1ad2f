// Exits 0 when a pair of reals worked out in double and stored as floats
// reads back rounded to float (cmake/FloatRounding.cmake). The input comes at
// run time, so that the rounding is compiled, not folded.
struct Pair {
  float h, v;
};

[[gnu::noinline]] void roundTrip(const double* in, Pair* out, double* back) {
  *out = {float(in[0] + 1), float(in[1] + 1)};
  back[0] = double(out->h) - 1;
  back[1] = double(out->v) - 1;
}

int main() {
  volatile double tenth = 0.1;
  const double in[2] = {tenth, tenth};
  Pair out;
  double back[2];
  roundTrip(in, &out, back);
  // 1.1 is no float: rounded, it lies 2.4e-8 above, unrounded 1e-16.
  return back[0] - in[0] > 1e-9 && back[1] - in[1] > 1e-9 ? 0 : 1;
}
