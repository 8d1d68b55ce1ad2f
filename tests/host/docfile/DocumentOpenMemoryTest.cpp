// A document of tens of MB of file opened from the disk: the reader streams
// the file, so at the open's peak the process holds the document and a little
// more, never the file. Counted in bytes (support/AllocationPeak.h), so the
// bound holds on any machine, under the sanitizers too.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "Host.h"
#include "document/Document.h"
#include "support/AllocationPeak.h"
#include "support/TempFolder.h"

namespace {

using kxhost::doc::ArtId;
using kxhost::doc::kNoArt;

constexpr int kPathsOpened = 1500;
constexpr int kAnchorsEach = 100;

// Paths whose coordinates take all their digits in the file: the file is more
// than twice the document it holds, so a reader holding it whole would show.
void drawPaths(kxhost::doc::Document& d) {
  for (int p = 0; p < kPathsOpened; ++p) {
    ArtId path = kNoArt;
    ASSERT_EQ(d.newArt(kPathArt, kPlaceAboveAll, kNoArt, &path), kNoErr);
    std::vector<AIPathSegment> segments(kAnchorsEach);
    for (int i = 0; i < kAnchorsEach; ++i) {
      const AIReal x = AIReal(p + i / 7.0), y = AIReal(std::sin(p * 0.37 + i) * 50);
      segments[size_t(i)] = {{x, y}, {x - AIReal(0.3), y}, {x + AIReal(0.3), y}, false};
    }
    ASSERT_EQ(d.setGeometry(path, std::move(segments), false), kNoErr);
  }
}

TEST(DocumentOpenMemory, PeaksInProportionToTheDocumentNotTheFile) {
  TempFolder home;
  kxhost::Host host{{home.path()}};
  ASSERT_NO_FATAL_FAILURE(drawPaths(host.newDocument()));
  const std::filesystem::path file = home.path() / "large.svg";
  ASSERT_EQ(host.saveDocument(file), kNoErr);
  host.closeDocument();

  const AllocationPeak opening;
  host.openDocument(file);
  const int64_t document = opening.held(), peak = opening.peak();
  const int64_t fileBytes = int64_t(std::filesystem::file_size(file));
  ASSERT_GT(fileBytes, int64_t(20) << 20) << "a file of tens of MB";
  // Half the document again for what the reader holds while it builds it (a
  // chunk of the file, the line, a path's segments before they are kept).
  const int64_t bound = document + document / 2 + (int64_t(4) << 20);
  ASSERT_LT(bound, document + fileBytes) << "a bound that lets the file be held whole";
  EXPECT_LE(peak, bound) << "the document is " << document << " bytes, the file " << fileBytes;
}

}  // namespace
