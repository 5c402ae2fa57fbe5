// The list that keeps its first few items inside itself: the same answers as a vector, on both sides of
// the move to the heap, and every item destroyed exactly once.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/InlineList.h"

using engine::InlineList;

namespace {

// One step on both lists: put `value` at `at` (-1: the end), or erase [at, at + count).
struct InlineListStep {
    // A default step `{}` is an append, `{true, 0}` an insert at the front, and `{false, 1, 3}` an
    // erase of the items at 1, 2 and 3.
    bool insert = true;
    int at = -1;
    // Read for erases alone; an insert puts in one item whatever this says.
    int count = 1;
};

struct InlineListCase {
    const char* name;
    std::vector<InlineListStep> steps;
};

TEST(InlineList, AnswersAsAVectorAcrossTheMoveToTheHeap) {
    // The list under test has room for 4, so a fifth item forces the move to the heap. In the case
    // that erases a range, six appends give 0 1 2 3 4 5, the erase leaves 0 4 5, the insert makes
    // 0 6 4 5, and the last erase leaves 6 4 5.
    const InlineListCase cases[] = {
        {"within the room", {{}, {}, {true, 0}, {false, 1}}},
        {"fills the room exactly", {{}, {}, {}, {}}},
        {"spills at the end", {{}, {}, {}, {}, {}, {}}},
        {"spills by an insert at the front", {{}, {}, {}, {}, {true, 0}, {true, 2}}},
        {"spills twice", {{}, {}, {}, {}, {}, {}, {}, {}, {}, {true, 4}}},
        {"erases a range after spilling", {{}, {}, {}, {}, {}, {}, {false, 1, 3}, {true, 1}, {false, 0}}},
        {"erases everything and grows again", {{}, {}, {}, {}, {}, {false, 0, 5}, {}, {true, 0}}},
        {"inserts before the last", {{}, {}, {}, {true, 2}, {true, 3}, {true, 4}}},
    };
    for (const InlineListCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps one reference to every item created, erased ones too, and outlives both lists so
        // that the counts can be read after they are gone.
        std::vector<std::shared_ptr<int>> made;
        {
            InlineList<std::shared_ptr<int>, 4> list;
            std::vector<std::shared_ptr<int>> expected;
            int next = 0;
            for (const InlineListStep& s : c.steps) {
                if (s.insert) {
                    // Each item is a new allocation, and shared pointers compare by address, so
                    // two items in swapped places can't pass for each other.
                    auto item = std::make_shared<int>(next++);
                    made.push_back(item);
                    // Taken before either list grows, so both insert at the same index.
                    const size_t at = s.at < 0 ? expected.size() : static_cast<size_t>(s.at);
                    EXPECT_EQ(*list.insert(list.begin() + at, item), item);
                    expected.insert(expected.begin() + static_cast<long>(at), item);
                } else {
                    auto* after = list.erase(list.begin() + s.at, list.begin() + s.at + s.count);
                    EXPECT_EQ(after, list.begin() + s.at);
                    expected.erase(expected.begin() + s.at, expected.begin() + s.at + s.count);
                }
                // This has to stop the test on a mismatch: `std::equal` below reads as many items
                // from `expected` as the list has, and would run past its end.
                ASSERT_EQ(list.size(), expected.size());
                EXPECT_GE(list.capacity(), list.size());
                EXPECT_TRUE(std::equal(list.begin(), list.end(), expected.begin()));
                EXPECT_TRUE(std::equal(list.rbegin(), list.rend(), expected.rbegin()));
            }
            // The list and `expected` hold one reference each to every item still listed.
            for (const auto& item : list) EXPECT_EQ(item.use_count(), 3);
        }
        // Both lists are destroyed by now. A count of 2 would mean the list had left a copy
        // undestroyed.
        for (const auto& item : made) EXPECT_EQ(item.use_count(), 1);
    }
}

// Counts the items moved onto themselves, which most types do not allow.
struct InlineListSelfMoveCounter {
    int* selfMoves;
    explicit InlineListSelfMoveCounter(int* counter) : selfMoves(counter) {}
    InlineListSelfMoveCounter(InlineListSelfMoveCounter&&) noexcept = default;
    InlineListSelfMoveCounter& operator=(InlineListSelfMoveCounter&& other) noexcept {
        // Checked by address before the assignment. The defaulted move constructor copies the
        // pointer, so even a moved-from item can still reach the counter.
        if (this == &other) ++*selfMoves;
        selfMoves = other.selfMoves;
        return *this;
    }
};

TEST(InlineList, AnEmptyEraseInTheMiddleMovesNothing) {
    int selfMoves = 0;
    InlineList<InlineListSelfMoveCounter, 2> list;
    // Three items in a list with room for two, so the erase works on heap storage.
    for (int i = 0; i < 3; ++i) list.push_back(InlineListSelfMoveCounter(&selfMoves));
    // Two items follow the empty range; closing a gap of zero places would assign each to itself
    // and count 2.
    EXPECT_EQ(list.erase(list.begin() + 1, list.begin() + 1), list.begin() + 1);
    EXPECT_EQ(list.size(), 3u);
    EXPECT_EQ(selfMoves, 0);
}

TEST(InlineList, ClearDestroysTheItemsAndKeepsTheRoom) {
    auto item = std::make_shared<int>(1);
    InlineList<std::shared_ptr<int>, 2> list;
    for (int i = 0; i < 5; ++i) list.push_back(item);
    const size_t room = list.capacity();
    EXPECT_GE(room, 5u);
    list.clear();
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(list.capacity(), room);
    // Five copies in the list had made this 6, so `clear()` must drop them at once rather than
    // when the list dies.
    EXPECT_EQ(item.use_count(), 1);
    list.push_back(item);
    EXPECT_EQ(list.front(), item);
    EXPECT_EQ(list.back(), item);
}

}  // namespace
