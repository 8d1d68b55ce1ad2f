// The piece loop templated on what refits a piece, so that a tool's member and
// its point procedure are inlined. refitPathWith maps a path's probes a block
// of pieces at a time, each anchor once, in one pass over arrays, and fits
// them in a second, or fits probes mapped beforehand (mapPieces, so that a
// long path's mapping can be shared out: the 3D engine's round of few long
// paths); a piece that asks to be halved goes on through the splitting loop
// (refitPieces). Its output is the same as the member's one-piece refit
// taken piece by piece. A long path is refit in shares on the worker pool,
// its segments joined after (which the area tools' refitPath does too): the
// same output again (its source's in handles are then left as they were).
// Every run goes through one body; the parts of the loop are
// piece_loop::detail's, for this header and PieceLoop.cpp alone.
#pragma once
#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <limits>
#include <span>
#include <type_traits>

#include "PieceLoop.h"
#include "RefitMembers.h"
#include "WorkerPool.h"

namespace piece_loop::detail {

// A piece halved this often is taken without checking: a discontinuity never
// meets its tolerance, and halving on would only fill the buffer.
constexpr int kMaxHalvings = 24;
// refitPieces' answer when a halving would write past the room it was given.
constexpr int32_t kPastRoom = -2;

}  // namespace piece_loop::detail

namespace piece_loop {

// Refits the pieces from out[k] to out[end], halving a piece where its refit
// asks while the buffer has room, and leaves the transformed end anchor at
// out[end]. Answers the final end index, or -1 when a mapping was not finite or
// a refit failed with memberError given (the error stored there). Given a
// room (an output index), a halving that would write past it answers
// kPastRoom instead of taking the piece unchecked. Given anchors, a refit
// called with them (refit(pair, check, anchors)) takes the first piece's
// anchors from there, and the loop hands each piece the anchors it knows: a
// halved piece's, the end of the piece before; anchors gets the last end
// anchor's as the next piece's start. halving: the first piece's checked
// refit already asked to be halved.
template <class Refit>
int32_t refitPieces(AIPathSegment* out, int32_t k, int32_t end, const Refit& refit, AIErr* memberError = nullptr,
                    int32_t room = 0, piece_refit::PieceAnchors* anchors = nullptr, bool halving = false) {
  using detail::kMaxHalvings, detail::kPastRoom, piece_refit::PieceAnchors;
  constexpr bool mapsAnchors = std::is_invocable_v<const Refit&, AIPathSegment*, uint8_t, PieceAnchors&>;
  // How often each piece waiting behind the current one was halved; the next
  // piece's depth on top. Depths grow toward the top, so kMaxHalvings bounds it.
  std::array<uint8_t, kMaxHalvings + 2> waiting{};
  // The end anchor of each waiting piece, as mapped when its piece was halved.
  std::array<piece_refit::MappedProbe, kMaxHalvings + 2> waitingEnds;
  std::array<bool, kMaxHalvings + 2> waitingEndKnown{};
  // Worked on in place: the caller's anchors are handed on to its next piece.
  PieceAnchors unknown;
  PieceAnchors& known = anchors ? *anchors : unknown;
  int waitingCount = end - k - 1;
  int depth = 0;
  bool bufferHasRoom = true;
  AIPathSegment pair[2];
  for (;;) {
    pair[0] = out[k];
    pair[1] = out[k + 1];
    const uint8_t check = bufferHasRoom && depth < kMaxHalvings;
    AIErr status = kRefitSplitStatus;
    if (halving)
      halving = false;
    else if constexpr (mapsAnchors)
      status = refit(pair, check, known);
    else
      status = refit(pair, check);
    if (status == kRefitNotFiniteStatus) return -1;
    if (memberError && status != kNoErr && status != kRefitSplitStatus) {
      *memberError = status;
      return -1;
    }
    if (status == kRefitSplitStatus && check) {
      if (room > 0 && end >= room) return kPastRoom;
      if (end > kMaxDriverSegments) {
        bufferHasRoom = false;
        continue;
      }
      ++end;
      // Indices stop one past kMaxDriverSegments (just above).
      static_assert(kMaxDriverSegments + 1 <= std::numeric_limits<int16_t>::max());
      addPoint(out, static_cast<int16_t>(k), static_cast<int16_t>(end));
      waitingEnds[waitingCount] = known.end;
      waitingEndKnown[waitingCount] = known.endKnown;
      waiting[waitingCount++] = static_cast<uint8_t>(++depth);
      known.endKnown = false;
      continue;
    }
    // Accepted, or the procedure failed and the piece stays as it was.
    out[k] = pair[0];
    known.start = known.end;
    known.startKnown = known.endKnown;
    if (++k == end) break;
    out[k].in = pair[1].in;
    depth = waiting[--waitingCount];
    known.end = waitingEnds[waitingCount];
    known.endKnown = waitingEndKnown[waitingCount];
  }
  out[end] = pair[1];
  known.endKnown = false;
  return end;
}

// Maps the probes of the pieces first..first + count - 1 of source (the last
// one closing the path when it ends at anchor n) into probes, eight a piece in
// the refit's order; each anchor is mapped once and copied into both pieces it
// ends.
template <class Member>
void mapPieces(const Member& member, std::span<const AIPathSegment> source, int32_t first, int32_t count,
               piece_refit::MappedProbe* probes) {
  // Declared here, so that a name of the includer's cannot make them ambiguous.
  using piece_refit::kEnd, piece_refit::kProbes, piece_refit::kStart, piece_refit::MappedProbe,
      piece_refit::detail::kInnerProbes, piece_refit::detail::mapAnchorProbe, piece_refit::detail::mapProbe;
  const int32_t n = static_cast<int32_t>(source.size());
  for (int32_t c = 0; c < count; ++c)
    piece_refit::detail::probesOf(member, source[first + c], source[(first + c + 1) % n], probes + c * kProbes);
  if (count > 0) mapAnchorProbe(member, probes[kStart]);
  for (int32_t c = 0; c < count; ++c) {
    MappedProbe* piece = probes + c * kProbes;
    mapAnchorProbe(member, piece[kEnd]);
    if (c + 1 < count) piece[kProbes + kStart] = piece[kEnd];
    for (int k : kInnerProbes) mapProbe(member, piece[k]);
  }
}

// The count to write for a path whose pieces ended at out[end]: a closed
// path's first anchor is its closing piece's end (keeping its out handle), an
// open path's outer handles end retracted.
int32_t finishedCount(AIPathSegment* out, bool closed, int32_t end);

}  // namespace piece_loop

namespace piece_loop::detail {

// The pieces mapped together: enough to keep the arrays in the cache.
constexpr int32_t kBlockPieces = 128;

// The mapped probes of a block of pieces, eight a piece in the refit's order;
// the anchors, each mapped once, are copied into the pieces they end.
template <class Member>
class ProbeBlock {
 public:
  // Maps the probes of the pieces first..first + count - 1 of source (the
  // last one closing the path when it ends at anchor n). The block's first
  // anchor comes from the block before when there was one.
  void map(const Member& member, std::span<const AIPathSegment> source, int32_t first, int32_t count, bool carried) {
    using piece_refit::kEnd, piece_refit::kStart, piece_refit::detail::kInnerProbes,
        piece_refit::detail::mapAnchorProbe, piece_refit::detail::mapProbe;
    const int32_t n = static_cast<int32_t>(source.size());
    if (carried) anchors_[0] = anchors_[count_];
    for (int32_t c = carried ? 1 : 0; c <= count; ++c) {
      anchors_[c].point = source[(first + c) % n].p;
      mapAnchorProbe(member, anchors_[c]);
    }
    for (int32_t c = 0; c < count; ++c)
      piece_refit::detail::probesOf(member, source[first + c], source[(first + c + 1) % n], piece(c));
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

// The pieces first..last - 1 of a path, refit into out from out[0].
struct PieceRun {
  int32_t first;
  int32_t last;
  // A piece starting past this output index ends the run (kPastRoom).
  int32_t lastStart;
  // The room refitPieces is given (0: the whole buffer, as the whole path's run).
  int32_t room;
  // The whole path's run overwrites the source's in handles; a share leaves
  // them, as the share before it reads its first anchor.
  bool writesSource;
  // The segments the path's shares have come to so far, added to by each as
  // it goes (none: one run, or shares that answer a failure): past the cap
  // the path stays as it was, so every share may stop there.
  std::atomic<int64_t>* made = nullptr;
};

// A share's running count of its segments, handed to PieceRun::made a batch
// at a time.
class MadeCount {
 public:
  explicit MadeCount(std::atomic<int64_t>* made) : made_(made) {}
  // Adds a piece's segments; whether the shares together have passed the cap.
  bool add(int32_t segments) {
    if (!made_) return false;
    pending_ += segments;
    if (pending_ < kBatch) return false;
    const int64_t total = made_->fetch_add(pending_, std::memory_order_relaxed) + pending_;
    pending_ = 0;
    return total > kMaxDriverSegments;
  }

 private:
  // Few enough shared additions to keep the shares apart.
  static constexpr int32_t kBatch = 256;
  std::atomic<int64_t>* made_;
  int32_t pending_ = 0;
};

// Where a run ended: the output index of its last end anchor (-1 when a
// mapping was not finite, or kPastRoom), and the in handle it carries on to
// the next piece's start. Past its room, the fewest segments its pieces
// come to: all of them where it went on counting past its part, otherwise
// what it wrote and one for each piece it did not reach.
struct RunEnd {
  int32_t end;
  AIRealPoint carried;
  int32_t atLeast = 0;
};

// The run body every refit shares: refits run's pieces into out from out[0]
// one after another, piece.refit(i, j, carried) refitting piece i from
// out[j] (the in handle carried from the piece before) and answering the
// index of its end, -1 (not finite, or a member's error) or kPastRoom;
// piece.again(j) redoing the piece's last step from out[j] after kPastRoom;
// piece.carried(end) the in handle the next piece starts from. A share past
// its part (run.made given) goes on refitting its pieces from the part's
// start, overwriting what it wrote, and counts the segments they come to,
// until the shares together pass the cap: a path past the cap is then known
// from the shares alone.
template <class Piece>
RunEnd runPieces(std::span<AIPathSegment> source, const PieceRun& run, Piece& piece) {
  const int32_t n = static_cast<int32_t>(source.size());
  const bool counts = run.made != nullptr;
  MadeCount made(run.made);
  // The segments of the part's fillings overwritten so far.
  int32_t counted = 0;
  int32_t j = 0;
  AIRealPoint carried = source[run.first].in;
  for (int32_t i = run.first; i < run.last; ++i) {
    if (j > run.lastStart) {
      if (!counts) return {kPastRoom, carried, j + run.last - i};
      counted += j;
      j = 0;
    }
    int32_t end = piece.refit(i, j, carried);
    // A piece past the room is refit once more from the part's start.
    if (end == kPastRoom && counts && j > 0) {
      counted += j;
      j = 0;
      end = piece.again(j);
    }
    if (end < 0) return {end, carried, counted + run.room + run.last - i - 1};
    carried = piece.carried(end);
    if (run.writesSource && i + 1 < n) source[i + 1].in = carried;
    const int32_t segments = end - j;
    j = end;
    if (made.add(segments)) return {kPastRoom, carried, counted + j + run.last - i - 1};
  }
  if (counted > 0) return {kPastRoom, carried, counted + j};
  return {j, carried};
}

// The fitting pass over run's pieces: probesOf(i) answers piece i's eight
// mapped probes (null when the member exits early, every piece kept). With
// memberError, a refit that fails ends the run (-1, the error stored there).
template <class Member, class ProbesOf>
RunEnd fitRun(const Member& member, std::span<AIPathSegment> source, bool closed, const PieceRun& run,
              AIPathSegment* out, ProbesOf&& probesOf, AIErr* memberError) {
  const int32_t n = static_cast<int32_t>(source.size());
  const auto scalar = [&member](AIPathSegment pair[2], uint8_t check, piece_refit::PieceAnchors& anchors) {
    return piece_refit::refitPiece(member, pair, check, &anchors);
  };
  using Scalar = decltype(scalar);
  struct Fitted {
    const Member& member;
    std::span<AIPathSegment> source;
    bool closed;
    int32_t n;
    const PieceRun& run;
    AIPathSegment* out;
    ProbesOf& probesOf;
    AIErr* memberError;
    const Scalar& scalar;
    AIPathSegment pair[2]{};
    const piece_refit::MappedProbe* probes = nullptr;
    bool halved = false;

    int32_t refit(int32_t i, int32_t j, const AIRealPoint& carried) {
      probes = probesOf(i);
      const bool closing = closed && i == n - 1, last = closing || i == n - 2;
      pair[0] = source[i];
      pair[1] = source[closing ? 0 : i + 1];
      pair[0].in = carried;
      // The closing piece ends at the first anchor with its transformed out handle.
      if (closing) pair[1].out = out[0].out;
      const AIErr status = probes ? piece_refit::detail::fitPiece(member, pair, 1, probes) : kNoErr;
      if (status == kRefitNotFiniteStatus) return -1;
      if (memberError && status != kNoErr && status != kRefitSplitStatus) {
        *memberError = status;
        return -1;
      }
      out[j] = pair[0];
      halved = status == kRefitSplitStatus;
      if (halved) return again(j);
      if (last) out[j + 1] = pair[1];
      return j + 1;
    }
    // Halved from the probes just fitted: its anchors are mapped.
    int32_t again(int32_t from) {
      out[from] = pair[0];
      out[from + 1] = pair[1];
      piece_refit::PieceAnchors anchors{probes[piece_refit::kStart], probes[piece_refit::kEnd], true, true};
      return refitPieces(out, from, from + 1, scalar, memberError, run.room, &anchors, true);
    }
    // The next piece starts from the transformed in handle.
    AIRealPoint carried(int32_t end) const { return halved ? out[end].in : pair[1].in; }
  } piece{member, source, closed, n, run, out, probesOf, memberError, scalar};
  return runPieces(source, run, piece);
}

// fitRun over probes mapped a block of pieces at a time as the loop reaches them.
template <class Member>
RunEnd refitRun(const Member& member, std::span<AIPathSegment> source, bool closed, const PieceRun& run,
                AIPathSegment* out, AIErr* memberError = nullptr) {
  const bool mapping = !member.exitsEarly();
  ProbeBlock<Member> block;
  const auto probesOf = [&](int32_t i) -> const piece_refit::MappedProbe* {
    if (!mapping) return nullptr;
    const int32_t c = (i - run.first) % kBlockPieces;
    // Mapped when the loop reaches the block: the pieces before it have set
    // only in handles its probes do not read.
    if (c == 0) block.map(member, source, i, std::min(kBlockPieces, run.last - i), i > run.first);
    return block.probesOf(c);
  };
  return fitRun(member, source, closed, run, out, probesOf, memberError);
}

// A path of this many pieces or more is refit in shares of at least this many.
constexpr int32_t kSharePieces = 1024;

// The shares a path is refit in: one when the pool is busy (a round's work)
// or the path is short.
inline int32_t shareCount(int32_t pieces) {
  if (WorkerPool::onWorker()) return 1;
  return std::max<int32_t>(1, std::min<int32_t>(int32_t(WorkerPool::shared().size()), pieces / kSharePieces));
}

// Refits a path of `pieces` pieces in `shares` shares on the worker pool and
// joins their segments (one share: the whole path here). runShare(s, run,
// part, error) refits share s's pieces (run) into part, its own part of out,
// as refitRun does. A share that fills its part leaves the path to one run;
// past the buffer's cap the path stays as it was, as for one run, also when
// the shares pass it together, those that filled their parts counted in full
// where they went on counting, at their least otherwise: one run would end
// there too. With
// memberError the path's error is its first failure in piece order: a
// share's decides it where one run would have met it before the cap, one run
// does otherwise.
template <class RunShare>
int32_t refitInShares(int32_t pieces, bool closed, AIPathSegment* out, int32_t shares, const RunShare& runShare,
                      AIErr* memberError = nullptr) {
  const auto oneRun = [&] {
    const PieceRun whole = {0, pieces, kLastPieceStart, 0, true};
    return finishedCount(out, closed, runShare(size_t(0), whole, out, memberError).end);
  };
  shares = std::min(shares, int32_t(WorkerPool::shared().size()));
  if (shares <= 1) return oneRun();
  struct Shares {
    const RunShare& runShare;
    AIPathSegment* out;
    int32_t count;
    int32_t pieces;
    int32_t part;
    bool failing;
    std::atomic<int64_t> made = 0;
    std::array<RunEnd, WorkerPool::kMaxWorkers> ends{};
    std::array<AIErr, WorkerPool::kMaxWorkers> errors{};

    void refit(size_t s) {
      const auto k = static_cast<int32_t>(s);
      const int32_t first = int32_t(int64_t(pieces) * k / count), last = int32_t(int64_t(pieces) * (k + 1) / count);
      ends[s] = runShare(s, PieceRun{first, last, part - 3, part - 1, false, failing ? nullptr : &made}, out + int64_t(k) * part,
                         failing ? &errors[s] : nullptr);
    }
  } run{runShare, out, shares, pieces, kSegmentBufferCount / shares, memberError != nullptr};
  // One pointer: the pool's std::function keeps it without allocating.
  WorkerPool::shared().run(size_t(shares), [&run](size_t s) { run.refit(s); });

  if (!run.failing) {
    int64_t atLeast = 0;
    for (int32_t s = 0; s < shares; ++s) {
      const RunEnd& end = run.ends[s];
      // Not finite: one run meets it too, or the cap before it.
      if (end.end == -1) return 0;
      atLeast += end.end == kPastRoom ? end.atLeast : end.end;
    }
    // An open path's last anchor ends no piece.
    if (atLeast + (closed ? 0 : 1) > kMaxDriverSegments) return 0;
  }
  int32_t at = 0;
  for (int32_t s = 0; s < shares; ++s) {
    const int32_t end = run.ends[s].end;
    if (end == kPastRoom) return oneRun();
    if (end < 0) {
      // Not finite: one run meets it too, or the cap before it.
      if (!run.errors[s]) return 0;
      // Within the cap one run refits the share's pieces as the share did.
      if (at + run.part > kMaxDriverSegments) return oneRun();
      *memberError = run.errors[s];
      return 0;
    }
    at += end;
  }
  // Each share's segments follow the one before's; its first anchor takes the
  // in handle that share carried.
  at = 0;
  for (int32_t s = 0; s < shares; ++s) {
    const int32_t taken = run.ends[s].end + (s + 1 == shares ? 1 : 0);
    if (s > 0) {
      std::memmove(out + at, out + int64_t(s) * run.part, sizeof(AIPathSegment) * size_t(taken));
      out[at].in = run.ends[s - 1].carried;
    }
    at += taken;
  }
  return finishedCount(out, closed, at - 1);
}

}  // namespace piece_loop::detail

// A path's refit without an area, for members of RefitMembers.h. members is
// the member, or memberOf(s) answering the member share s of a long path
// refits with, so that a member that raises something of its own (the 3D
// depth) raises it apart in each share. With memberError, a refit that fails
// ends the path (0, its first failure in piece order stored there). mapped:
// the path's probes mapped beforehand (mapPieces, kProbes a piece), fitted
// without mapping again; none (null): mapped as the loop reaches them. On
// any thread; on the host's thread a long path is refit in shares on the
// worker pool.
template <class Members, class Mapped = std::nullptr_t>
int32_t refitPathWith(const Members& members, std::span<AIPathSegment> source, bool closed, AIPathSegment* out,
                      AIErr* memberError = nullptr, Mapped mapped = nullptr) {
  using namespace piece_loop::detail;
  const int32_t n = static_cast<int32_t>(source.size());
  if (n < 2 || !out) return 0;
  const int32_t pieces = closed ? n : n - 1;
  const auto memberOf = [&members](size_t s) -> decltype(auto) {
    if constexpr (std::is_invocable_v<const Members&, size_t>)
      return members(s);
    else
      return (members);
  };
  const auto runShare = [&](size_t s, const PieceRun& run, AIPathSegment* part, AIErr* error) {
    if constexpr (!std::is_null_pointer_v<Mapped>) {
      if (mapped) {
        const auto probesOf = [mapped](int32_t i) { return mapped + size_t(i) * piece_refit::kProbes; };
        return fitRun(memberOf(s), source, closed, run, part, probesOf, error);
      }
    }
    return refitRun(memberOf(s), source, closed, run, part, error);
  };
  return refitInShares(pieces, closed, out, shareCount(pieces), runShare, memberError);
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
