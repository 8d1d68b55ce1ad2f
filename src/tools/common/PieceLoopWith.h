// The piece loop templated on what refits a piece, so that a tool's member and
// its point procedure are inlined. refitPathWith maps a path's probes a block
// of pieces at a time, each anchor once, in one pass over arrays, and fits
// them in a second; a piece that asks to be halved goes on through the
// splitting loop. Its output is the same as refitPath's with the member's
// one-piece refit. fitMappedPath is the fitting pass alone, over probes mapped
// beforehand (mapPieces), so that a long path's mapping can be shared out.
#pragma once
#include <algorithm>
#include <array>
#include <span>

#include "PieceLoop.h"
#include "RefitMembers.h"

namespace piece_loop {

// The last output index at which a source piece may start.
constexpr int32_t kLastPieceStart = kSegmentBufferCount - 3;
// A piece halved this often is taken without checking: a discontinuity never
// meets its tolerance, and halving on would only fill the buffer.
constexpr int kMaxHalvings = 24;

// Refits the pieces from out[k] to out[end], halving a piece where its refit
// asks while the buffer has room, and leaves the transformed end anchor at
// out[end]. Answers the final end index, or -1 when a mapping was not finite or
// a refit failed with memberError given (the error stored there).
template <class Refit>
int32_t refitPieces(AIPathSegment* out, int32_t k, int32_t end, const Refit& refit, AIErr* memberError = nullptr) {
  // How often each piece waiting behind the current one was halved; the next
  // piece's depth on top. Depths grow toward the top, so kMaxHalvings bounds it.
  std::array<uint8_t, kMaxHalvings + 2> waiting{};
  int waitingCount = end - k - 1;
  int depth = 0;
  bool bufferHasRoom = true;
  AIPathSegment pair[2];
  for (;;) {
    pair[0] = out[k];
    pair[1] = out[k + 1];
    const uint8_t check = bufferHasRoom && depth < kMaxHalvings;
    AIErr status = refit(pair, check);
    if (status == kRefitNotFiniteStatus) return -1;
    if (memberError && status != kNoErr && status != kRefitSplitStatus) {
      *memberError = status;
      return -1;
    }
    if (status == kRefitSplitStatus && check) {
      if (end > kMaxDriverSegments) {
        bufferHasRoom = false;
        continue;
      }
      ++end;
      addPoint(out, static_cast<int16_t>(k), static_cast<int16_t>(end));
      waiting[waitingCount++] = static_cast<uint8_t>(++depth);
      continue;
    }
    // Accepted, or the procedure failed and the piece stays as it was.
    out[k] = pair[0];
    if (++k == end) break;
    out[k].in = pair[1].in;
    depth = waiting[--waitingCount];
  }
  out[end] = pair[1];
  return end;
}

// Whether the result is to be written: at most kMaxDriverSegments segments, all finite.
int32_t checkedCount(const AIPathSegment* out, int32_t count);

// The pieces mapped together: enough to keep the arrays in the cache.
constexpr int32_t kBlockPieces = 128;

// Maps the probes of the pieces first..first + count - 1 of source (the last
// one closing the path when it ends at anchor n) into probes, eight a piece in
// the refit's order; each anchor is mapped once and copied into both pieces it
// ends.
template <class Member>
void mapPieces(const Member& member, std::span<const AIPathSegment> source, int32_t first, int32_t count,
               piece_refit::MappedProbe* probes) {
  using namespace piece_refit;
  const int32_t n = static_cast<int32_t>(source.size());
  for (int32_t c = 0; c < count; ++c)
    piece_refit::probesOf(member, source[first + c], source[(first + c + 1) % n], probes + c * kProbes);
  if (count > 0) mapAnchorProbe(member, probes[kStart]);
  for (int32_t c = 0; c < count; ++c) {
    MappedProbe* piece = probes + c * kProbes;
    mapAnchorProbe(member, piece[kEnd]);
    if (c + 1 < count) piece[kProbes + kStart] = piece[kEnd];
    for (int k : kInnerProbes) mapProbe(member, piece[k]);
  }
}

// The mapped probes of a block of pieces, eight a piece in the refit's order;
// the anchors, each mapped once, are copied into the pieces they end.
template <class Member>
class ProbeBlock {
 public:
  // Maps the probes of the pieces first..first + count - 1 of source (the
  // last one closing the path when it ends at anchor n). The block's first
  // anchor comes from the block before when there was one.
  void map(const Member& member, std::span<const AIPathSegment> source, int32_t first, int32_t count, bool carried) {
    using namespace piece_refit;
    const int32_t n = static_cast<int32_t>(source.size());
    if (carried) anchors_[0] = anchors_[count_];
    for (int32_t c = carried ? 1 : 0; c <= count; ++c) {
      anchors_[c].point = source[(first + c) % n].p;
      mapAnchorProbe(member, anchors_[c]);
    }
    for (int32_t c = 0; c < count; ++c)
      piece_refit::probesOf(member, source[first + c], source[(first + c + 1) % n], piece(c));
    for (int32_t c = 0; c < count; ++c)
      for (int k : kInnerProbes) mapProbe(member, piece(c)[k]);
    for (int32_t c = 0; c < count; ++c) {
      piece(c)[kStart] = anchors_[c];
      piece(c)[kEnd] = anchors_[c + 1];
    }
    count_ = count;
  }
  // The eight mapped probes of the block's piece c.
  const piece_refit::MappedProbe* probesOf(int32_t c) const { return pieces_ + c * piece_refit::kProbes; }

 private:
  piece_refit::MappedProbe* piece(int32_t c) { return pieces_ + c * piece_refit::kProbes; }

  piece_refit::MappedProbe anchors_[kBlockPieces + 1];
  piece_refit::MappedProbe pieces_[kBlockPieces * piece_refit::kProbes];
  int32_t count_ = 0;
};

}  // namespace piece_loop

// The fitting pass of refitPathWith: probesOf(i) answers piece i's eight
// mapped probes (null when the member exits early, every piece kept). With
// memberError, a refit that fails ends the path (0, the error stored there).
template <class Member, class ProbesOf>
int32_t fitMappedPath(const Member& member, std::span<AIPathSegment> source, bool closed, AIPathSegment* out,
                      ProbesOf&& probesOf, AIErr* memberError = nullptr) {
  using namespace piece_loop;
  const int32_t n = static_cast<int32_t>(source.size());
  if (n < 2 || !out) return 0;
  const auto scalar = [&member](AIPathSegment pair[2], uint8_t check) {
    return piece_refit::refitPiece(member, pair, check);
  };
  const int32_t pieces = closed ? n : n - 1;
  int32_t j = 0;
  for (int32_t i = 0; i < pieces; ++i) {
    const piece_refit::MappedProbe* probes = probesOf(i);
    const bool closing = i == n - 1, last = closing || i == n - 2;
    if (j > kLastPieceStart) return 0;
    AIPathSegment pair[2] = {source[i], source[closing ? 0 : i + 1]};
    // The closing piece ends at the first anchor with its transformed out handle.
    if (closing) pair[1].out = out[0].out;
    const AIErr status = probes ? piece_refit::fitPiece(member, pair, 1, probes) : kNoErr;
    int32_t end = j + 1;
    if (status == kRefitNotFiniteStatus) return 0;
    if (memberError && status != kNoErr && status != kRefitSplitStatus) {
      *memberError = status;
      return 0;
    }
    out[j] = pair[0];
    if (status == kRefitSplitStatus) {
      out[end] = pair[1];
      end = refitPieces(out, j, end, scalar, memberError);
      if (end < 0) return 0;
    } else if (last) {
      out[end] = pair[1];
    }
    if (closing) {
      out[0] = out[end];
      return checkedCount(out, end);
    }
    // The next piece starts from the transformed in handle.
    source[i + 1].in = status == kRefitSplitStatus ? out[end].in : pair[1].in;
    j = end;
  }
  // The outer handles of an open path end retracted.
  out[0].in = out[0].p;
  out[j].out = out[j].p;
  return checkedCount(out, j + 1);
}

// refitPath without an area, for a member of RefitMembers.h.
template <class Member>
int32_t refitPathWith(const Member& member, std::span<AIPathSegment> source, bool closed, AIPathSegment* out,
                      AIErr* memberError = nullptr) {
  using namespace piece_loop;
  const int32_t n = static_cast<int32_t>(source.size());
  const int32_t pieces = closed ? n : n - 1;
  const bool mapping = !member.exitsEarly();
  ProbeBlock<Member> block;
  const auto probesOf = [&](int32_t i) -> const piece_refit::MappedProbe* {
    if (!mapping) return nullptr;
    const int32_t c = i % kBlockPieces;
    // Mapped when the loop reaches the block: the pieces before it have set
    // only in handles its probes do not read.
    if (c == 0) block.map(member, source, i, std::min(kBlockPieces, pieces - i), i > 0);
    return block.probesOf(c);
  };
  return fitMappedPath(member, source, closed, out, probesOf, memberError);
}

// refitPathWith with the member's procedure named at compile time when it is
// one of Named's (RefitMembers.h's ...Of twins), so that it is inlined.
template <class... Named, class Member>
int32_t refitPathInlined(const Member& member, std::span<AIPathSegment> source, bool closed, AIPathSegment* out) {
  int32_t count = 0;
  const bool named =
      ((member.procedure == Named::kProcedure && (count = refitPathWith(Named{member}, source, closed, out), true)) ||
       ...);
  return named ? count : refitPathWith(member, source, closed, out);
}
