// Node pictures in mirrored routines (the runner's mirrored copies) are the mirror images of
// their sources', so flags and arrows read the same way as the mirrored paths; a loop's skip
// arrow points along its exit, mirrored or not.
#include <string>

#include "runtime/LoopNode.h"
#include "RuntimeTestSupport.h"

namespace {
using engine::Vector3;

class MirroredNodesTest : public runtimetest::PlayTest {
protected:
    // Plays the level (mirrored first when asked) until its routine is built.
    void Build(const std::string& json, bool mirror) {
        play.reset();
        auto level = runtimetest::ParseLevel(json);
        if (mirror) level->CopyRoutines(true);
        play = std::make_unique<HeadlessPlay>(level, HeadlessPlay::Options{});
        Frames(10);
    }
    // Where the picture's own x and y axes point in the world.
    static std::pair<Vector3, Vector3> Axes(const engine::GameObject& o) {
        const Vector3 at = o.TransformPoint(Vector3::Zero());
        return {o.TransformPoint(Vector3(1, 0, 0)) - at, o.TransformPoint(Vector3(0, 1, 0)) - at};
    }
    // Whether the picture points along the way from `node` to `to`.
    static bool PointsAlong(const engine::GameObject& picture, const Node& node, const Node& to) {
        const Vector3 way = to.gameObject()->position() - node.gameObject()->position();
        const Vector3 x = Axes(picture).first;
        return x.x * way.x + x.y * way.y > 0.0f;
    }
};

// A loop (body to the right, exit to the left) and an end node, both with flip `f`.
std::string Level(const std::string& f) {
    const std::string flip = f.empty() ? "" : ",\"f\":\"" + f + "\"";
    return runtimetest::OneRoutine(
        R"({"id":1,"t":"b","x":0,"y":0,"nxt":[{"id":2}]},{"id":2,"t":"ml","x":0,"y":4,"v":"s")" + flip +
        R"(,"nxt":[{"id":3},{"id":4}]},{"id":3,"t":"o","x":4,"y":4,"nxt":[{"id":2}]},)"
        R"({"id":4,"t":"o","x":-4,"y":4,"nxt":[{"id":5}]},{"id":5,"t":"e","x":-4,"y":12)" + flip + "}");
}

TEST_F(MirroredNodesTest, TurnedAndFlippedPicturesAreTheMirrorImagesOfTheirSources) {
    for (const std::string f : {"", "l", "r", "a", "v", "h"}) {
        Build(Level(f), false);
        const auto loop = Axes(*NodeAt(1, 2)->body.get());
        const auto end = Axes(*NodeAt(1, 5)->body.get());
        Build(Level(f), true);
        const auto mirroredLoop = Axes(*NodeAt(1, 2)->body.get());
        const auto mirroredEnd = Axes(*NodeAt(1, 5)->body.get());
        auto mirror = [](Vector3 v) { return Vector3(-v.x, v.y, v.z); };
        for (const auto& [source, copy, what] : {std::tuple{loop, mirroredLoop, "loop"}, std::tuple{end, mirroredEnd, "end"}}) {
            // An end node with no flip keeps its picture as it is (a flag that still reads).
            if (f.empty() && std::string(what) == "end") {
                EXPECT_NEAR(Vector3::Distance(copy.first, source.first), 0.0f, 1e-4f);
                continue;
            }
            EXPECT_NEAR(Vector3::Distance(copy.first, mirror(source.first)), 0.0f, 1e-4f) << what << " flip \"" << f << "\"";
            EXPECT_NEAR(Vector3::Distance(copy.second, mirror(source.second)), 0.0f, 1e-4f) << what << " flip \"" << f << "\"";
        }
    }
}

TEST_F(MirroredNodesTest, TheSkipArrowPointsAlongTheExitMirroredOrNot) {
    for (const std::string f : {"", "h", "a"})
        for (const bool mirror : {false, true}) {
            Build(Level(f), mirror);
            auto* loop = dynamic_cast<LoopNode*>(NodeAt(1, 2));
            ASSERT_NE(loop, nullptr);
            const Node& exit = *NodeAt(1, 4);
            EXPECT_TRUE(PointsAlong(*loop->skipImage.get(), *loop, exit)) << "flip \"" << f << "\" mirrored " << mirror;
            EXPECT_TRUE(PointsAlong(*loop->flashSkipImage.get(), *loop, exit)) << "flip \"" << f << "\" mirrored " << mirror;
            EXPECT_TRUE(loop->skipImage->activeSelf()) << "the loop starts on skip";
        }
}
}  // namespace
