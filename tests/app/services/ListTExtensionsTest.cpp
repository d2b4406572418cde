/*
 * Pins helpers that use a plain vector as a stack, a queue or a bounded buffer, and that shuffle,
 * pick, swap and permute its elements. Push and Enqueue both add at the back, Pop takes from the
 * back and Dequeue from the front, so the calls in a test depend on those before them. The random
 * helpers draw from the engine's generator, so setting its seed again repeats their result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/services/extensions/ListTExtensions.h"
#include "tests/support/World.h"

using L = Brightfold::ListTExtensions;

namespace {

TEST(ListTExt, ShuffleKeepsTheElementsAndRepeatsUnderASeed) {
    testing_support::World w;
    std::vector<int> one = {42};
    L::Shuffle(w.engine, one);
    EXPECT_EQ(one, std::vector<int>{42});

    std::vector<int> base(20);
    for (int i = 0; i < 20; ++i) base[static_cast<size_t>(i)] = i;
    auto a = base, b = base;
    w.engine.random().setSeed(11);
    L::Shuffle(w.engine, a);
    // The first shuffle has moved the generator on, so the seed must be set again to get the same
    // order for b.
    w.engine.random().setSeed(11);
    L::Shuffle(w.engine, b);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, base);
    std::sort(a.begin(), a.end());
    // Sorting gives back 0 to 19, which shows that the shuffle neither lost nor doubled an
    // element.
    EXPECT_EQ(a, base);
}

TEST(ListTExt, StackAndQueueEnds) {
    std::vector<std::string> empty;
    // Pop returns a default-built value on an empty list, here "", while Dequeue, Peek and First
    // return an empty optional.
    EXPECT_EQ(L::Pop(empty), "");
    EXPECT_TRUE(empty.empty());
    EXPECT_FALSE(L::Dequeue(empty));
    EXPECT_FALSE(L::Peek(empty));
    EXPECT_FALSE(L::First(empty));

    std::vector<std::string> list;
    L::Push(list, std::string("a"), 1);  // capacity does not limit
    L::Push(list, std::string("b"), 1);
    L::Enqueue(list, std::string("c"), 1);
    EXPECT_EQ(L::Last(list), "c");
    // Peek counts back from the end: in a, b, c a depth of 2 reaches "a". Depths 3 and -1 are out
    // of range and give nothing.
    EXPECT_EQ(L::Peek(list, 2), "a");
    EXPECT_FALSE(L::Peek(list, 3));
    EXPECT_FALSE(L::Peek(list, -1));
    EXPECT_EQ(L::First(list), "a");
    EXPECT_EQ(L::Pop(list), "c");
    EXPECT_EQ(L::Dequeue(list), "a");
    EXPECT_EQ(list, std::vector<std::string>{"b"});
}

TEST(ListTExt, RandomPicksAnElementAndRemovesOnlyWhenAsked) {
    testing_support::World w;
    std::vector<int> empty;
    EXPECT_FALSE(L::Random(w.engine, empty, true));
    L::SeedRandom(w.engine, 3);
    std::vector<int> list = {1, 2, 3};
    const auto kept = L::Random(w.engine, list);
    ASSERT_TRUE(kept);
    EXPECT_EQ(list.size(), 3u);
    const auto taken = L::Random(w.engine, list, true);
    ASSERT_TRUE(taken);
    EXPECT_EQ(list.size(), 2u);
    // The values are distinct, so a count of 0 proves that the element removed is the one
    // returned.
    EXPECT_EQ(std::count(list.begin(), list.end(), *taken), 0);
}

TEST(ListTExt, CramAtCapacityDropsTheFirst) {
    std::vector<int> ring;
    ring.reserve(3);
    for (int i = 1; i <= 3; ++i) L::Cram(ring, i);
    // The vector's capacity is the limit Cram works with. reserve may allocate more than asked, so
    // this makes sure the list is really full before the next call.
    ASSERT_EQ(ring.size(), ring.capacity());
    L::Cram(ring, 4);
    EXPECT_EQ(ring, (std::vector<int>{2, 3, 4}));
    std::vector<int> unreserved;
    L::Cram(unreserved, 1);  // an empty list with no room just grows
    EXPECT_EQ(unreserved, std::vector<int>{1});
}

TEST(ListTExt, SwapAndContains) {
    std::vector<int> list = {1, 2, 3};
    L::Swap(list, 0, 2);
    L::Swap(list, 0, 3);  // out of range: nothing
    EXPECT_EQ(list, (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(L::Contains(list, [](int v) { return v == 2; }));
    EXPECT_FALSE(L::Contains(list, [](int v) { return v > 3; }));
}

// The third argument is an exclusive end index, not a count: {9, 1, 2, 3} with 1 and 4 permutes
// indexes 1 to 3, giving 3! = 6. Duplicates divide the number: {1, 1, 2, 2} gives 4! / (2! * 2!) =
// 6.
TEST(ListTExt, PermutationsAreDistinctWithDuplicates) {
    struct Case {
        std::vector<int> list;
        int start, length;
        size_t expected;
    };
    for (const Case& c :
         {Case{{1, 2, 3}, 0, 3, 6}, Case{{1, 1, 2}, 0, 3, 3}, Case{{1, 1, 2, 2}, 0, 4, 6},
          Case{{7}, 0, 1, 1}, Case{{9, 1, 2, 3}, 1, 4, 6}, Case{{1, 2, 3, 4}, 0, 2, 2}}) {
        const auto perms = L::FindAllDistinctPermutations(c.list, c.start, c.length);
        EXPECT_EQ(perms.size(), c.expected);
        const std::set<std::vector<int>> unique(perms.begin(), perms.end());
        // A set drops repeats, so equal sizes mean that no permutation was returned twice.
        EXPECT_EQ(unique.size(), perms.size());
        for (const auto& p : perms) {
            ASSERT_EQ(p.size(), c.list.size());
            EXPECT_TRUE(std::is_permutation(p.begin(), p.end(), c.list.begin()));
            // Elements outside the range stay put.
            for (int i = 0; i < static_cast<int>(p.size()); ++i) {
                if (i < c.start || i >= c.length) {
                    EXPECT_EQ(p[static_cast<size_t>(i)], c.list[static_cast<size_t>(i)]);
                }
            }
        }
    }
}

}  // namespace
