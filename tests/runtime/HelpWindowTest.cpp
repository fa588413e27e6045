// The help window's layout: the hole around the spot, the cloud on the named side pushed out
// by the hole's radius and kept 30 canvas units inside the screen, the hand or the tap note.
#include <gtest/gtest.h>

#include "LevelSceneTestSupport.h"
#include "camera/LayoutRectUtils.h"
#include "engine/Json.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "runtime/HelpWindow.h"

namespace {
using leveltest::LevelSceneTest;

class HelpWindowTest : public LevelSceneTest {
protected:
    // `dx` canvas units right of the screen's centre.
    HelpWindow* Show(const char* json, float dx, float scale, std::string text = {}) {
        DetailInfo detail(nullptr, engine::Json::Parse(json).value);
        const engine::Vector3 centre = WindowsManager::instance()->windowsLayer->position();
        HelpWindow* w = HelpWindow::Show(detail, centre + engine::Vector3{dx, 0, 0}, scale, std::move(text));
        Frames(2);
        return w;
    }
    // The spot's offset of the shown cloud's group, in the window's own space.
    engine::Vector3 Offset(HelpWindow& w) { return w.content->localPosition() - w.fadeMask->localPosition(); }
};

TEST_F(HelpWindowTest, TheCloudSitsOutsideTheHoleOnItsSide) {
    HelpWindow* w = Show(R"({"id":1,"t":"h","x":0,"y":0,"k":"b","r":2,"txt":"Help_TapToSwitch"})", 0.0f, 1.0f);
    ASSERT_NE(w, nullptr);
    EXPECT_FLOAT_EQ(w->fadeMaskImage->localScale().x, 2.0f);
    EXPECT_NEAR(Offset(*w).y, -(2.0f * 100.0f - 28.0f), 0.01f);
    EXPECT_NEAR(Offset(*w).x, 0.0f, 0.01f);
    EXPECT_TRUE(w->bottom.content->activeSelf());
    EXPECT_FALSE(w->top.content->activeSelf());
    EXPECT_FALSE(w->bottom.message->text.empty());
}

TEST_F(HelpWindowTest, ACloudAboveNearTheLeftEdgeEndsThirtyUnitsInside) {
    const float half = HelpWindow::HalfScreenWidth();
    HelpWindow* w = Show(R"({"id":1,"t":"h","x":0,"y":0,"k":"t","r":1,"txt":""})", -half + 40.0f, 1.0f, "alternate");
    ASSERT_NE(w, nullptr);
    const float cloudHalf = LayoutRectUtils::GetWidth(w->top.cloud->GetComponent<engine::RectTransform>()) * 0.5f;
    EXPECT_NEAR(w->content->localPosition().x - cloudHalf, -(half - 30.0f), 0.5f);
    EXPECT_EQ(w->top.message->text, "alternate") << "an empty text key shows the alternate text";
}

TEST_F(HelpWindowTest, TheHandHidesTheNoteAndAnUnknownKindShowsNoCloud) {
    HelpWindow* hand = Show(R"({"id":1,"t":"h","x":0,"y":0,"k":"q","r":1,"h":1,"txt":""})", 0.0f, 1.0f);
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(hand->hintHand->activeSelf());
    EXPECT_FALSE(hand->touchMessage->gameObject()->activeSelf());
    for (auto* side : {&hand->top, &hand->bottom, &hand->left, &hand->right}) EXPECT_FALSE(side->content->activeSelf());
}

}  // namespace
