// Path layout: where the line starts and ends, its scale, the arrow head, and which of a
// node's distances a link uses.
#include "engine/GameObject.h"
#include "runtime/NodePath.h"
#include "RuntimeTestSupport.h"

namespace {
using engine::GameObject;
using engine::Vector3;

// One row of the layout table. Every row puts the target 4 units away and keeps 0.5 free at both
// ends, so the gap to fill is 4 - 0.5 - 0.5 = 3 units.
struct LayoutCase {
    const char* name;
    Vector3 toPos;
    bool arrow;
    float lineScale;  // times the initial x scale
    float arrowAt;
    float rotation;
};

class NodePathLayout : public ::testing::TestWithParam<LayoutCase> {
protected:
    engine::Engine engine;
};

TEST_P(NodePathLayout, LaysTheLineBetweenTheTwoNodes) {
    const LayoutCase& c = GetParam();
    GameObject* object = GameObject::Create("Path");
    GameObject* image = GameObject::Create("Image", object);
    GameObject* arrow = GameObject::Create("Arrow", object);
    auto* path = object->AddComponent<NodePath>();
    path->image = image;
    path->arrow = arrow;
    // The y scale of 0.1 is the line's thickness and must survive Arrange(). Only x is stretched,
    // so a 3 unit line without an arrow gets 3.0 * 2.0 = 6.0.
    path->initImageScale = Vector3(2.0f, 0.1f, 1.0f);
    path->toPos = c.toPos;
    path->showArrow = c.arrow;
    path->outDistance = 0.5f;
    path->inDistance = 0.5f;
    path->Arrange();
    EXPECT_NEAR(image->localScale().x, c.lineScale * 2.0f, 1e-5f);
    EXPECT_FLOAT_EQ(image->localScale().y, 0.1f);
    EXPECT_NEAR(image->localPosition().x, 0.5f, 1e-6f);
    EXPECT_EQ(arrow->activeSelf(), c.arrow);
    // The arrow's position is checked even when it is hidden: 4 - 0.5 = 3.5 along the object's own
    // x axis, whatever the direction, because the object itself is turned.
    EXPECT_NEAR(arrow->localPosition().x, c.arrowAt, 1e-5f);
    EXPECT_NEAR(object->localRotation(), c.rotation, 1e-3f);
    // The world end points span the full 3 units in every row, although a shown arrow shortens the
    // drawn line by 0.2, to 2.8.
    EXPECT_NEAR(Vector3::Distance(path->worldFromPos, path->worldToPos), 3.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Layouts, NodePathLayout,
                         ::testing::Values(LayoutCase{"ArrowRight", {4, 0, 0}, true, 2.8f, 3.5f, 0.0f},
                                           LayoutCase{"PlainRight", {4, 0, 0}, false, 3.0f, 3.5f, 0.0f},
                                           LayoutCase{"ArrowDown", {0, -4, 0}, true, 2.8f, 3.5f, -90.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

class NodePathChoice : public runtimetest::PlayTest {};

TEST_F(NodePathChoice, VerticalLinksUseTheYDistancesAndOthersTheX) {
    // Object nodes carry inDistance 0.8 / 0.75 and outDistance 0.7 / 0.65 (X / Y).
    Start(runtimetest::OneRoutine(
        "{\"id\":1,\"t\":\"o\",\"x\":0,\"y\":0,\"nxt\":[{\"id\":2,\"e\":\"a\"},{\"id\":3,\"e\":\"\"}]},"
        "{\"id\":2,\"t\":\"o\",\"x\":0,\"y\":3,\"nxt\":[]},{\"id\":3,\"t\":\"o\",\"x\":0.5,\"y\":3,\"nxt\":[]}"));
    Frames(6);
    Node* from = NodeAt(1, 1);
    ASSERT_NE(from, nullptr);
    NodePath* vertical = from->pathes[0].get();
    NodePath* slanted = from->pathes[1].get();
    ASSERT_TRUE(vertical && slanted);
    EXPECT_FLOAT_EQ(vertical->outDistance, 0.65f);
    EXPECT_FLOAT_EQ(vertical->inDistance, 0.75f);
    EXPECT_TRUE(vertical->showArrow);
    // A link counts as vertical only when both nodes share the same x. This one runs 0.5 across
    // and 3 along y, steep but not vertical, so it takes the X distances: 0.7 from the source and
    // 0.8 from the target.
    EXPECT_FLOAT_EQ(slanted->outDistance, 0.7f);
    EXPECT_FLOAT_EQ(slanted->inDistance, 0.8f);
    EXPECT_FALSE(slanted->showArrow);
    EXPECT_NEAR(vertical->toPos.y, -3.0f, 1e-6f);  // the world counts y upwards
}
}  // namespace
