/*
 * Checks how a JSON text becomes a tree of game objects, and what comes back when the text or path
 * is no good. Probe is registered under a type name that the text uses; it records what LoadFields
 * gave it and what was already in place when Awake and OnEnable ran. The first test parses once
 * and instantiates twice, and the second expects null and an empty engine.
 */
#include <gtest/gtest.h>

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/Templates.h"

using namespace engine;

namespace {
// A template component with a number, a vector and a reference into its own tree.
class Probe : public Component {
public:
    float speed = 0;
    Vector3 offset;
    GameObject* body = nullptr;
    bool bodySeenAtAwake = false;
    int enables = 0;
    void LoadFields(const TemplateFields& f) override {
        // The text gives speed as the string "2.5" and the test expects the number 2.5; the second
        // argument is what an absent field yields.
        speed = f.Float("speed", 1.0f);
        offset = f.Vector("offset");
        body = f.Object("body");
    }

protected:
    // Notes whether the reference was filled in by the time Awake ran, which holds if LoadFields
    // came first and the child objects already existed.
    void Awake() override { bodySeenAtAwake = body != nullptr; }
    void OnEnable() override { ++enables; }
};
TIBERON_COMPONENT_NAMED(Probe, "TemplatesTestProbe");

// Besides the plain cases this holds a component type nobody registered, which must be skipped
// without losing the rest, an offset without z, read as 0, and an inactive grandchild.
constexpr const char* kText = R"({
  "name": "Thing", "position": [1, 2, 0], "scale": [2, 2, 1],
  "components": [ { "type": "TemplatesTestProbe", "speed": "2.5", "offset": {"x": 1, "y": -1}, "body": "Body" },
                  { "type": "NoSuchComponent" } ],
  "children": [ { "name": "Body", "rotation": 90,
                  "children": [ { "name": "Hidden", "active": false,
                                  "components": [ { "type": "TemplatesTestProbe" } ] } ] } ]
})";
}  // namespace

TEST(TemplatesTest, InstantiatesTreeWithFieldsBeforeAwake) {
    Engine engine;
    auto tmpl = Templates::FromText(kText, "test");
    ASSERT_TRUE(tmpl);
    GameObject* parent = GameObject::Create("parent");
    GameObject* a = Templates::Instantiate(*tmpl, parent);
    GameObject* b = Templates::Instantiate(*tmpl, parent);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->parent(), parent);
    EXPECT_EQ(a->localPosition(), Vector3(1, 2, 0));
    auto* probe = a->GetComponent<Probe>();
    ASSERT_TRUE(probe);
    EXPECT_FLOAT_EQ(probe->speed, 2.5f);
    EXPECT_EQ(probe->offset, Vector3(1, -1, 0));
    // The reference must point into the same copy: a's probe to a's Body, although b has a child
    // of that name too.
    EXPECT_EQ(probe->body, a->Find("Body"));
    EXPECT_TRUE(probe->bodySeenAtAwake);
    EXPECT_EQ(probe->enables, 1);
    auto* hidden = a->Find("Body/Hidden");
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(hidden->activeSelf());
    // An inactive object gets its components but no OnEnable; the count moves to 1 when it is
    // switched on.
    EXPECT_EQ(hidden->GetComponent<Probe>()->enables, 0);
    hidden->SetActive(true);
    EXPECT_EQ(hidden->GetComponent<Probe>()->enables, 1);
}

TEST(TemplatesTest, MissingOrBrokenTemplatesGiveNull) {
    Engine engine;
    EXPECT_EQ(Templates::Load("No/Such/Template"), nullptr);
    EXPECT_EQ(Templates::Instantiate("No/Such/Template"), nullptr);
    EXPECT_EQ(Templates::FromText("{ not json"), nullptr);
    EXPECT_EQ(Templates::FromText("[1, 2]"), nullptr);
    // A path that climbs out of the resource folder is refused like a missing one.
    EXPECT_EQ(Templates::Load("../../etc/passwd"), nullptr);
    // None of the failed calls may leave a half-built object behind.
    EXPECT_EQ(engine.objectCount(), 0u);
}
