// Node memory: a tree (its nodes and their children lists) freed on another
// thread than the one that built it (the teacher's solution preview is
// built on the opening thread and freed on the windows' thread); the blocks
// a thread keeps given back when it ends; and under the address sanitizer, a node freed
// with its tree is given back to the allocator, not kept for the next node,
// so that reading it afterwards is reported (that test exists only in
// sanitizer builds, gcc's or clang's address sanitizer).
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "model/Avaldis.h"
#include "model/AvaldisParser.h"
#include "model/NodeMemory.h"

#if defined(__SANITIZE_ADDRESS__)
#define KOLVIK_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KOLVIK_TEST_ASAN 1
#endif
#endif

namespace kolvik {
namespace {

// Each thread keeps the blocks it frees: those of a tree built elsewhere
// join its own lists, and the nodes later built from them on either thread
// are sound, also after the builder's thread has ended.
TEST(NodeMemory, ATreeFreedOnAnotherThreadThanItsBuilder)
{
    const std::string text = "2x+3x-{1/2}*(y-4)";
    std::unique_ptr<TAvaldis> built;
    std::thread([&] { built = ParseAvaldis(text); }).join();
    ASSERT_NE(built, nullptr);
    built.reset();
    for (int round = 0; round < 3; ++round)
        EXPECT_EQ(ParseAvaldis(text)->GetText(), text);

    std::unique_ptr<TAvaldis> here = ParseAvaldis(text);
    std::string there;
    std::thread([&] {
        here.reset();
        for (int round = 0; round < 3; ++round)
            there = ParseAvaldis(text)->GetText();
    }).join();
    EXPECT_EQ(there, text);
    EXPECT_EQ(ParseAvaldis(text)->GetText(), text);
}

// The children lists are kept as the nodes are, by the size of their
// buffer up to a limit and from the ordinary heap beyond it: sums whose
// lists grow across that limit, built on one thread, freed and grown again
// on another, read back whole.
TEST(NodeMemory, ChildrenListsOfEverySizeAcrossThreads)
{
    const auto grown = [](const TAvaldis& tree) {
        std::unique_ptr<TAvaldis> copy = tree.Clone();
        copy->SetChild(copy->ChildCount() + 2, ParseAvaldis("7"));
        return copy->GetText();
    };
    for (const int terms : {2, 4, 5, 31, 32, 33, 64, 100}) {
        std::string text = "1";
        for (int i = 2; i <= terms; ++i)
            text += (i % 2 == 0 ? "+" : "-") + std::to_string(i) + "x";
        const std::string expected = grown(*ParseAvaldis(text));
        std::unique_ptr<TAvaldis> built;
        std::thread([&] { built = ParseAvaldis(text); }).join();
        ASSERT_NE(built, nullptr) << text;
        EXPECT_EQ(built->ChildCount(), terms) << text;
        std::string there;
        std::thread([&] {
            there = grown(*built);
            built.reset();
        }).join();
        EXPECT_EQ(there, expected) << text;
        EXPECT_EQ(ParseAvaldis(text)->GetText(), text);
        EXPECT_EQ(grown(*ParseAvaldis(text)), expected) << text;
    }
}

// A thread that built and freed trees keeps their blocks while it lives and
// gives every one of them back to the heap when it ends. A build without
// kept blocks keeps none and gives none back.
TEST(NodeMemory, AnEndingThreadGivesItsKeptBlocksBack)
{
    const uint64_t before = NodeBlocksGivenBackAtThreadEnds();
    std::size_t kept = 0;
    std::thread([&kept] {
        {
            std::unique_ptr<TAvaldis> tree = ParseAvaldis("2x+3x-{1/2}*(y-4)+5(a-b)");
            for (int round = 0; round < 3; ++round)
                (void)tree->Clone();
        }
        kept = NodeBlocksKeptOnThread();
    }).join();
#if defined(KOLVIK_NO_NODE_BLOCKS) || defined(KOLVIK_TEST_ASAN)
    EXPECT_EQ(kept, 0u);
#else
    EXPECT_GT(kept, 10u);
#endif
    EXPECT_EQ(NodeBlocksGivenBackAtThreadEnds() - before, kept);
}

}  // namespace
}  // namespace kolvik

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
