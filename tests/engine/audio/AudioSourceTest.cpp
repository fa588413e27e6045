/*
 * Checks the AudioSource component inside a running engine: set up from template fields, started
 * and stopped with its object, and faded by its distance to the listener. The fixture installs a
 * silent device as the current one and lets it read the engine's unscaled time, so running frames
 * is what moves the sound forward. MakeSource builds an object with a source from a JSON text.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/NullAudioDevice.h"
#include "engine/platform/TestWav.h"

using namespace engine;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        res_.Write("Sound/hum.wav", testwav::Wav(2.0));
        AudioDevice::SetCurrent(std::make_shared<NullAudioDevice>([this] { return engine_.time().unscaledTime; }));
    }
    // The device is shared through a global and its clock reads this fixture's engine, so it has
    // to be withdrawn before the fixture goes away.
    void TearDown() override { AudioDevice::SetCurrent(nullptr); }

    AudioSource* MakeSource(const char* fields) {
        GameObject* go = GameObject::Create("Source");
        auto* source = go->AddComponent<AudioSource>();
        auto json = Json::Parse(fields);
        // Here the fields arrive after AddComponent, while a template loads them before Awake.
        // That is why the play-on-awake test switches the object off and on again to have the
        // setting take effect.
        source->LoadFields(TemplateFields(json.value, *go, *go));
        return source;
    }

    testwav::TempResources res_;
    Engine engine_;
};

TEST_F(AudioSourceTest, TemplateFieldsSetItUpAndDisablingStopsIt) {
    AudioSource* s = MakeSource(R"({"clip":"Sound/hum","volume":0.5,"loop":true})");
    EXPECT_TRUE(s->clip().valid());
    EXPECT_EQ(s->volume(), 0.5f);
    EXPECT_TRUE(s->loop());
    EXPECT_FALSE(s->isPlaying());  // playOnAwake is off
    s->Play();
    engine_.RunFrames(10);
    EXPECT_TRUE(s->isPlaying());
    s->gameObject()->SetActive(false);
    // Deactivating the object must silence it even though the clip loops and would not end by
    // itself.
    EXPECT_FALSE(s->isPlaying());

    AudioSource* broken = MakeSource(R"({"clip":"Sound/none"})");
    // A clip that failed to load leaves a source on which Play has no effect.
    broken->Play();
    EXPECT_FALSE(broken->isPlaying());
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWhenEnabled) {
    AudioSource* s = MakeSource(R"({"clip":"Sound/hum","playOnAwake":true})");
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    s->gameObject()->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioSourceTest, FadesWithDistanceToTheListenerWhilePlaying) {
    GameObject::Create("Camera")->AddComponent<AudioListener>();
    AudioSource* s = MakeSource(R"({"clip":"Sound/hum","maxDistance":25})");
    s->gameObject()->SetPosition({10, 0, 0});
    s->Play();
    // Right after Play, with no frame run yet, the distance already counts: 1 - 10/25 = 0.6.
    EXPECT_FLOAT_EQ(s->effectiveVolume(), 0.6f);
    s->gameObject()->SetPosition({0, 20, 0});
    // The source takes up its new position during a frame, so one has to run before the volume is
    // read: 1 - 20/25 = 0.2.
    engine_.RunFrames(1);
    EXPECT_NEAR(s->effectiveVolume(), 0.2f, 1e-6);
    s->gameObject()->SetPosition({0, 40, 0});
    engine_.RunFrames(1);
    EXPECT_EQ(s->effectiveVolume(), 0.0f);
}

}  // namespace
