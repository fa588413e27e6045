// A comment in a level speaks the language of the moment: switching languages during a play
// changes its text at once.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <memory>
#include <string>
#include <vector>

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
    // The comment is made while the level plays, so up to 60 frames are run before it is looked
    // for. The loop stops sooner if the play ends.
    for (int i = 0; i < 60 && play.Step(); ++i) {
    }
    engine::TextMesh* shown = nullptr;
    for (engine::GameObject* root : engine.roots())
        for (CommentDetail* c : root->GetComponentsInChildren<CommentDetail>(true))
            if (!shown) shown = c->rightText.get();
    ASSERT_NE(shown, nullptr) << "the level's comment was not made";
    const std::string english = Strings::Text("LevelTitle_Preset1");
    EXPECT_EQ(shown->text, english);
    // No frame is stepped between the switch and the checks, so the text that already exists must
    // be changed by the switch itself.
    Localizing::SetCurrentLanguage("ru");
    EXPECT_NE(shown->text, english);
    EXPECT_EQ(shown->text, Strings::Text("LevelTitle_Preset1"));
    // Switching back shows that the text follows every change and not just the first, and it
    // leaves English set for later tests.
    Localizing::SetCurrentLanguage("en");
    EXPECT_EQ(shown->text, english);
}

}  // namespace

namespace {

// A comment beside the begin node of a one-node level, with the given extra JSON members.
std::vector<engine::TextMesh*> CommentTexts(engine::Engine& engine, std::unique_ptr<HeadlessPlay>& play,
                                           const std::string& members) {
    // The extra members are pasted directly after the txt value, so a text that is not empty must
    // begin with a comma, as in the width case below.
    const std::string level = R"({"tsk":[],"mr":1,"rtn":[{"id":1,"b":1,"nod":[{"id":1,"t":"b","x":0,"y":0,"nxt":[]}],)"
                              R"("dtl":[{"id":1,"t":"c","x":0.8,"y":0,"k":"r","txt":"LevelTitle_Preset1")" +
                              members + "}]}]}";
    HeadlessPlay::Options options;
    options.seed = 1;
    // The play is handed to the caller because the returned pointers lead to texts in its scene; a
    // local play would be gone before they were read.
    play = std::make_unique<HeadlessPlay>(runtimetest::ParseLevel(level), options);
    for (int i = 0; i < 30 && play->Step(); ++i) {
    }
    // Stays empty if no comment was made, which the callers catch by asserting a size of 2: left
    // text, then right.
    std::vector<engine::TextMesh*> texts;
    for (engine::GameObject* root : engine.roots())
        for (CommentDetail* c : root->GetComponentsInChildren<CommentDetail>(true))
            texts = {c->leftText.get(), c->rightText.get()};
    return texts;
}

TEST(CommentDetail, AWidthGivenInTheLevelIsWhereItWraps) {
    Localizing::Init("en");
    {
        // Each block has its own engine, so the search through the roots cannot find the other
        // block's comment. The play is declared after the engine and is therefore destroyed before
        // it.
        engine::Engine engine;
        std::unique_ptr<HeadlessPlay> play;
        const auto plain = CommentTexts(engine, play, "");
        ASSERT_EQ(plain.size(), 2u);
        ASSERT_TRUE(plain[0] && plain[1]);
        EXPECT_FLOAT_EQ(plain[1]->wrapWidth, 5.5f);  // the template's own
    }
    {
        engine::Engine engine;
        std::unique_ptr<HeadlessPlay> play;
        const auto wide = CommentTexts(engine, play, R"(,"w":11.5)");
        ASSERT_EQ(wide.size(), 2u);
        // A width from the level applies to both sides, although this comment is set to only one
        // of them.
        for (engine::TextMesh* t : wide) EXPECT_FLOAT_EQ(t->wrapWidth, 11.5f);
    }
}

}  // namespace
