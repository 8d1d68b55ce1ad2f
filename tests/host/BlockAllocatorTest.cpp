/*
 * Checks the allocator behind named blocks: what it hands out is zeroed and listed as live until
 * disposed of, and its failures are answered as error codes. Each test uses an allocator of its
 * own, so limits and injected failures do not carry over.
 */
#include "BlockAllocator.h"

#include <gtest/gtest.h>

#include "AIErrors.h"

using kxhost::BlockAllocator;

TEST(BlockAllocator, AllocatesZeroedNamedBlocksAndFreesThem) {
  BlockAllocator blocks;
  void* block = nullptr;
  ASSERT_EQ(blocks.allocate(16, "Record", &block), kNoErr);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(static_cast<unsigned char*>(block)[i], 0);
  ASSERT_EQ(blocks.live().size(), 1u);
  EXPECT_EQ(blocks.live()[0].name, "Record");
  EXPECT_EQ(blocks.dispose(block), kNoErr);
  EXPECT_TRUE(blocks.live().empty());
}

TEST(BlockAllocator, RefusesUnknownPointersAndDoubleFrees) {
  BlockAllocator blocks;
  int local = 0;
  EXPECT_EQ(blocks.dispose(&local), kBadParameterErr);
  void* block = nullptr;
  ASSERT_EQ(blocks.allocate(8, "x", &block), kNoErr);
  EXPECT_EQ(blocks.dispose(block), kNoErr);
  // Once freed, the pointer is as unknown as the local's address above.
  EXPECT_EQ(blocks.dispose(block), kBadParameterErr);
  EXPECT_EQ(blocks.allocate(8, "x", nullptr), kBadParameterErr);
}

TEST(BlockAllocator, FailsPastTheByteLimitAndOnInjection) {
  BlockAllocator blocks;
  blocks.setByteLimit(100);
  void* a = nullptr;
  void* b = nullptr;
  ASSERT_EQ(blocks.allocate(60, "a", &a), kNoErr);
  // 60 bytes in use and 60 more would make 120, past the limit of 100; the output stays null.
  EXPECT_EQ(blocks.allocate(60, "b", &b), kOutOfMemoryErr);
  EXPECT_EQ(b, nullptr);
  blocks.failNextAllocationNamed("c");
  // The injected failure is used up by one attempt, so the same request then succeeds.
  EXPECT_EQ(blocks.allocate(1, "c", &b), kOutOfMemoryErr);
  EXPECT_EQ(blocks.allocate(1, "c", &b), kNoErr);
  // Live here are "a" and the second "c"; the refused requests left no blocks.
  EXPECT_EQ(blocks.reclaimAll().size(), 2u);
  EXPECT_EQ(blocks.bytesInUse(), 0u);
}
