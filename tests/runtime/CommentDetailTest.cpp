// A comment in a level speaks the language of the moment: switching languages during a play
// changes its text at once.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "localization/Localizing.h"
#include "localization/Strings.h"
#include "runtime/CommentDetail.h"
#include "engine/render/TextMesh.h"
#include "RuntimeTestSupport.h"

namespace {

TEST(CommentDetail, ItsTextFollowsTheLanguage) {
    std::ifstream in(std::filesystem::path(TIBERON_RESOURCE_DIR) / "Levels/Preset/Episode1/level_1.json");
    std::ostringstream text;
    text << in.rdbuf();
    Localizing::Init("en");
    engine::Engine engine;
    HeadlessPlay::Options options;
    options.seed = 1;
    HeadlessPlay play(runtimetest::ParseLevel(text.str()), options);
    for (int i = 0; i < 60 && play.Step(); ++i) {
    }
    engine::TextMesh* shown = nullptr;
    for (engine::GameObject* root : engine.roots())
        for (CommentDetail* c : root->GetComponentsInChildren<CommentDetail>(true))
            if (!shown) shown = c->rightText.get();
    ASSERT_NE(shown, nullptr) << "the level's comment was not made";
    const std::string english = Strings::Text("LevelTitle_Preset1");
    EXPECT_EQ(shown->text, english);
    Localizing::SetCurrentLanguage("ru");
    EXPECT_NE(shown->text, english);
    EXPECT_EQ(shown->text, Strings::Text("LevelTitle_Preset1"));
    Localizing::SetCurrentLanguage("en");
    EXPECT_EQ(shown->text, english);
}

}  // namespace
