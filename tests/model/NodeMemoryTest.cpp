// Node memory under the address sanitizer: a node freed with its tree is
// given back to the allocator, not kept for the next node, so that reading it
// afterwards is reported. This test exists only in sanitizer builds (gcc's or
// clang's address sanitizer).
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "model/Avaldis.h"
#include "model/AvaldisParser.h"

#if defined(__SANITIZE_ADDRESS__)
#define KOLVIK_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KOLVIK_TEST_ASAN 1
#endif
#endif

#ifdef KOLVIK_TEST_ASAN

namespace kolvik {
namespace {

// Reads a byte of a node of a tree that is freed first. The read goes
// through a volatile pointer, so that the optimiser keeps it although its
// value is not used, and calls no member of the dead node.
int32_t ReadChildOfFreedTree()
{
    std::unique_ptr<TAvaldis> tree = ParseAvaldis("2+3*4");
    const TAvaldis* child = tree->GetChildren().back();
    tree.reset();
    const volatile unsigned char* bytes = reinterpret_cast<const volatile unsigned char*>(child);
    return bytes[sizeof(void*)];
}

TEST(NodeMemoryDeathTest, ReadingAFreedNodeIsReported)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH((void)ReadChildOfFreedTree(), "heap-use-after-free");
}

}  // namespace
}  // namespace kolvik

#endif
