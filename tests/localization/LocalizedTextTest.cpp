/*
 * Checks that LocalizedText writes the text of its key into the Text component on the same object
 * and keeps it in step with the current language. One test builds the object in code and follows
 * it through language changes, hiding and destruction; the other builds it from a template, with
 * and without a key. The base fixture supplies the string table and an empty preferences store.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/Text.h"
#include "localization/LocalizedText.h"
#include "LocalizationFixture.h"

class LocalizedTextTest : public LocalizationFixture {
protected:
    void SetUp() override {
        LocalizationFixture::SetUp();
        // This must come after the base SetUp, which points the resources at the test table; with
        // no saved or device language the start is English.
        Localizing::Init("");
    }
};

TEST_F(LocalizedTextTest, FollowsTheLanguageUntilDestroyed) {
    engine::Engine engine;
    auto* o = engine::GameObject::Create("Title");
    auto* text = o->AddComponent<engine::Text>();
    auto* localized = o->AddComponent<LocalizedText>();
    localized->SetKey("Greeting");
    EXPECT_EQ(text->text, "Hello");

    Localizing::SetCurrentLanguage("ru");
    EXPECT_EQ(text->text, "Привет");

    // Hidden during a change, right when shown again.
    o->SetActive(false);
    Localizing::SetCurrentLanguage("fr");
    o->SetActive(true);
    EXPECT_EQ(text->text, "Bonjour");

    engine::GameObject::Destroy(o);
    // A frame is run after Destroy, so that the object is gone before the language changes again.
    engine.Tick(1.0f / 60);
    Localizing::SetCurrentLanguage("en");  // no handler left behind to reach the destroyed widget
    EXPECT_EQ(Localizing::OnLanguageChange().Count(), 0u);
}

TEST_F(LocalizedTextTest, TemplateKeyIsShownAndEmptyKeyKeepsTheText) {
    engine::Engine engine;
    auto tmpl = engine::Templates::FromText(R"({"name": "Label", "children": [
        {"name": "Keyed", "components": [{"type": "Text", "text": "placeholder"}, {"type": "LocalizedText", "key": "Greeting"}]},
        {"name": "Plain", "components": [{"type": "Text", "text": "as written"}, {"type": "LocalizedText"}]}]})");
    ASSERT_TRUE(tmpl);
    auto* root = engine::Templates::Instantiate(*tmpl);
    ASSERT_NE(root, nullptr);
    auto textOf = [&](const char* name) {
        engine::GameObject* o = root->Find(name);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        // A missing object or Text component gives a marker that matches neither expected text, so
        // the check fails instead of reading through null.
        return t ? t->text : std::string("<none>");
    };
    EXPECT_EQ(textOf("Keyed"), "Hello");
    EXPECT_EQ(textOf("Plain"), "as written");
}
