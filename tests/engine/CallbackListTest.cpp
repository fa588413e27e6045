/*
 * Checks what a callback list does when it changes while it is in use. Handlers remove themselves
 * or others, add new ones, or destroy the list in the middle of a dispatch, and the recorded calls
 * show who was still reached.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/CallbackList.h"

using engine::CallbackList;
using engine::Connection;
using engine::ScopedConnection;

TEST(CallbackListTest, MutationDuringDispatch) {
    CallbackList<int> list;
    std::vector<std::string> calls;
    Connection second;
    Connection selfRemoving;
    // The handler captures the variable by reference, so it sees the connection that Add returns
    // only afterwards.
    selfRemoving = list.Add([&](int) {
        calls.push_back("self");
        selfRemoving.Disconnect();
    });
    list.Add([&](int v) {
        calls.push_back("first");
        second.Disconnect();  // removed before its turn: not called
        list.Add([&](int) { calls.push_back("added"); });
        (void)v;
    });
    second = list.Add([&](int) { calls.push_back("second"); });
    list.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "first"}));
    calls.clear();
    // The handler added during the first dispatch gets its first call now. This round adds another
    // one, which again has to wait.
    list.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(CallbackListTest, ScopedConnectionAndListDeathAreSafe) {
    auto list = std::make_unique<CallbackList<>>();
    int hits = 0;
    {
        ScopedConnection c = list->Add([&] { ++hits; });
        list->Invoke();
    }
    list->Invoke();
    EXPECT_EQ(hits, 1);
    Connection dangling = list->Add([&] { ++hits; });
    list.reset();
    dangling.Disconnect();  // the list is gone: nothing happens
    EXPECT_FALSE(dangling.connected());

    // A handler may destroy the list that is calling it.
    auto owner = std::make_unique<CallbackList<>>();
    int after = 0;
    owner->Add([&] { owner.reset(); });
    owner->Add([&] { ++after; });
    owner->Invoke();
    EXPECT_EQ(owner, nullptr);
    // The second handler must not run once the first has destroyed the list.
    EXPECT_EQ(after, 0);
}

TEST(CallbackListTest, RemoveByOwnerTag) {
    CallbackList<> list;
    int a = 0, b = 0;
    // Only the addresses serve as owner tags, so the values stay unset.
    int tagA, tagB;
    list.Add([&] { ++a; }, &tagA);
    list.Add([&] { ++b; }, &tagB);
    list.RemoveOwner(&tagA);
    list.Invoke();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(list.Count(), 1u);
}
