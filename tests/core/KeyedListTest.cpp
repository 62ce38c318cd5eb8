/*
 * Exercises KeyedList, a table that keeps its entries in insertion order while finding, adding and
 * removing them by key without regard to case. Iteration yields entries with key and value fields,
 * and Snapshot gives a copy to walk while the list itself changes. The last test checks that a
 * value being destroyed can look up its own list and sees it already without the removed keys.
 */
#include "core/KeyedList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace oppelby {
namespace {

std::vector<std::string> Keys(const KeyedList<int>& list) {
    std::vector<std::string> keys;
    for (const auto& entry : list) {
        keys.push_back(entry.key);
    }
    return keys;
}

TEST(KeyedList, KeepsInsertionOrderAndFindsKeysIgnoringCase) {
    KeyedList<int> list;
    EXPECT_TRUE(list.Add("Door", 1));
    EXPECT_TRUE(list.Add("apple", 2));
    EXPECT_TRUE(list.Add("zebra", 3));
    EXPECT_EQ(Keys(list), (std::vector<std::string>{"Door", "apple", "zebra"}));
    ASSERT_NE(list.Find("DOOR"), nullptr);
    EXPECT_EQ(*list.Find("door"), 1);
    EXPECT_EQ(list.Find("window"), nullptr);
}

TEST(KeyedList, FindOrNullGivesACopyOfAPointerOrNull) {
    KeyedList<std::shared_ptr<int>> list;
    const auto door = std::make_shared<int>(1);
    list.Add("Door", door);
    // FindOrNull returns the stored pointer itself, and an empty pointer when the key is absent.
    EXPECT_EQ(list.FindOrNull("DOOR"), door);
    EXPECT_EQ(list.FindOrNull("window"), nullptr);
}

TEST(KeyedList, RejectsASecondEntryUnderAKeyInAnyCase) {
    KeyedList<int> list;
    EXPECT_TRUE(list.Add("general", 10));
    // A key differing only in case is refused, and the first value is kept.
    EXPECT_FALSE(list.Add("General", 20));
    EXPECT_EQ(list.Count(), 1u);
    EXPECT_EQ(*list.Find("GENERAL"), 10);
}

TEST(KeyedList, RemoveKeepsTheOrderAndTheLookUpsOfTheRest) {
    KeyedList<int> list;
    list.Add("a", 1);
    list.Add("b", 2);
    list.Add("c", 3);
    list.Add("d", 4);
    // Removal ignores case and returns false once the key is gone.
    EXPECT_TRUE(list.Remove("B"));
    EXPECT_FALSE(list.Remove("b"));
    EXPECT_EQ(Keys(list), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(*list.Find("c"), 3);
    EXPECT_EQ(*list.Find("d"), 4);
    // A key added again after removal goes to the end, not back to its old place.
    EXPECT_TRUE(list.Add("b", 5));
    EXPECT_EQ(Keys(list), (std::vector<std::string>{"a", "c", "d", "b"}));
    EXPECT_EQ(list.At(3).value, 5);
}

TEST(KeyedList, SnapshotSurvivesChangesDuringAWalk) {
    KeyedList<int> list;
    list.Add("a", 1);
    list.Add("b", 2);
    int visited = 0;
    // The walk runs over a copy, so removing each key inside the loop still visits both entries.
    for (const auto& entry : list.Snapshot()) {
        list.Remove(entry.key);
        ++visited;
    }
    EXPECT_EQ(visited, 2);
    EXPECT_TRUE(list.Empty());
}

// A value whose destructor looks its own list up, as a game object asks the
// global table whether it is global while being dropped.
struct LookingBack {
    KeyedList<std::shared_ptr<LookingBack>>* list = nullptr;
    std::vector<std::string>* seen = nullptr;
    ~LookingBack() {
        for (const char* key : {"a", "b", "c"}) {
            seen->push_back(std::string(key) + (list->Contains(key) ? "+" : "-"));
        }
    }
};

TEST(KeyedList, AValueDiesOnlyOnceTheListIsWholeAgain) {
    KeyedList<std::shared_ptr<LookingBack>> list;
    std::vector<std::string> seen;
    for (const char* key : {"a", "b", "c"}) {
        auto value = std::make_shared<LookingBack>();
        value->list = &list;
        value->seen = &seen;
        list.Add(key, value);
    }
    list.Remove("a");
    // The value of a dies after a is gone from the list, while b and c are still found.
    EXPECT_EQ(seen, (std::vector<std::string>{"a-", "b+", "c+"}));
    seen.clear();
    list.Clear();
    // Clear destroys the values of b and c only once every key is gone: two destructors, each
    // looking up three keys.
    EXPECT_EQ(seen, (std::vector<std::string>{"a-", "b-", "c-", "a-", "b-", "c-"}));
}

}  // namespace
}  // namespace oppelby
