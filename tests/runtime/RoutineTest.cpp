// Staged creation of a routine (at most ten items a frame: nodes, details, paths), node removal.
#include <string>

#include "runtime/Detail.h"
#include "runtime/NodePath.h"
#include "RuntimeTestSupport.h"

namespace {
using runtimetest::OneRoutine;

// A Begin node followed by Object nodes, `count` in all, one routine, 2 units apart.
std::string Chain(int count) {
    std::string nodes;
    for (int i = 1; i <= count; ++i) {
        if (i > 1) nodes += ",";
        // The last node links to id 0, which no node has, so that link yields no path: a chain of
        // 25 nodes gives 24 paths.
        const std::string next = i < count ? std::to_string(i + 1) : "0";
        nodes += "{\"id\":" + std::to_string(i) + ",\"t\":\"" + (i == 1 ? "b" : "o") + "\",\"x\":0,\"y\":" +
                 std::to_string(2 * i) + ",\"nxt\":[{\"id\":" + next + ",\"e\":\"a\"}]}";
    }
    return nodes;
}

// Counts the paths that exist now. A node's slot can be empty, before its path is built or after
// its target is removed, so null slots are skipped.
int PathCount(const Routine& r) {
    int n = 0;
    for (auto& node : r.nodes)
        for (auto& p : node->pathes) n += p ? 1 : 0;
    return n;
}

class RoutineTest : public runtimetest::PlayTest {};

TEST_F(RoutineTest, TwentyFiveNodesAreBuiltTenAFrameInThreePhases) {
    const std::string details = "{\"id\":1,\"t\":\"c\",\"x\":1,\"y\":1,\"k\":\"l\",\"txt\":\"k\"},"
                                "{\"id\":2,\"t\":\"l\",\"x\":0,\"y\":0,\"x2\":3,\"y2\":-4}";
    Start(OneRoutine(Chain(25), "", details));
    Routine* r = RoutineById(1);
    ASSERT_NE(r, nullptr);
    int createdAtFrame = 0;
    // The handler runs inside a step, before that step is added to frames(), hence the + 1: during
    // the seventh step frames() still reads 6.
    auto link = r->OnCreate.Add([&](Routine&) { createdAtFrame = static_cast<int>(play->frames()) + 1; });
    struct Expect {
        size_t nodes;
        size_t details;
        int paths;
    };
    // A phase does not use up what the one before it left over. Frame 3 builds only the last 5
    // nodes and the 2 details wait for frame 4; the 24 paths then take three frames as 10, 10 and
    // 4.
    const Expect frames[] = {{10, 0, 0}, {20, 0, 0}, {25, 0, 0}, {25, 2, 0}, {25, 2, 10}, {25, 2, 20}, {25, 2, 24}};
    for (size_t i = 0; i < std::size(frames); ++i) {
        Frames(1);
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        EXPECT_EQ(r->nodes.size(), frames[i].nodes);
        EXPECT_EQ(r->details.size(), frames[i].details);
        EXPECT_EQ(PathCount(*r), frames[i].paths);
        // The routine reports itself created only in the frame that builds the last path, not when
        // its nodes are complete.
        EXPECT_EQ(r->isCreated(), i + 1 == std::size(frames));
    }
    EXPECT_EQ(createdAtFrame, 7);
    EXPECT_EQ(r->beginNode.get(), r->GetNodeById(1));
    EXPECT_EQ(r->lastId, 25);
}

TEST_F(RoutineTest, RemovingANodeRemovesThePathsThatLeadToIt) {
    Start(OneRoutine("{\"id\":1,\"t\":\"b\",\"x\":0,\"y\":0,\"nxt\":[{\"id\":3,\"e\":\"a\"}]},"
                     "{\"id\":2,\"t\":\"o\",\"x\":2,\"y\":0,\"nxt\":[{\"id\":3,\"e\":\"a\"}]},"
                     "{\"id\":3,\"t\":\"i\",\"x\":0,\"y\":4,\"nxt\":[{\"id\":0,\"e\":\"a\"}]}"));
    Frames(5);
    Routine* r = RoutineById(1);
    ASSERT_TRUE(r->isCreated());
    Node* target = r->GetNodeById(3);
    Node* a = r->GetNodeById(1);
    Node* b = r->GetNodeById(2);
    ASSERT_EQ(a->NextNodeAt(0), target);
    // Two nodes lead to the target, so the removal has to search all remaining nodes and not stop
    // at the first link it finds. From here on target is used no more.
    r->RemoveNode(target);
    EXPECT_EQ(a->NextNodeAt(0), nullptr);
    EXPECT_EQ(b->NextNodeAt(0), nullptr);
    // The slot stays in place and only becomes empty, so the indices of a node's other links do
    // not shift.
    EXPECT_FALSE(a->pathes[0]);
    EXPECT_EQ(r->GetNodeById(3), nullptr);
    EXPECT_EQ(r->nodes.size(), 2u);
}

TEST_F(RoutineTest, DetailsArePlacedAndTheDottedLineRunsToItsEnd) {
    Start(OneRoutine("{\"id\":1,\"t\":\"b\",\"x\":0,\"y\":0,\"nxt\":[]}", "",
                     "{\"id\":2,\"t\":\"l\",\"x\":0,\"y\":0,\"x2\":3,\"y2\":-4}"));
    Frames(6);
    Routine* r = RoutineById(1);
    Detail* d = r->GetDetailById(2);
    ASSERT_NE(d, nullptr);
    // Level y counts downwards, so the end (3, -4) lies at (3, 4) in the world, and atan2(4, 3) is
    // 53.13 degrees.
    EXPECT_NEAR(d->gameObject()->localRotation(), 53.13f, 0.01f);
}
}  // namespace
