// The catalogue of our other games against a loopback server this test starts: what a good,
// missing, failing, garbled, oversized or silent answer does, and the pictures' downloads
// (PNG, JPEG, corrupt, too large, slow with rising progress, the cap on downloads at once, and
// a request whose asker has gone).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Preferences.h"
#include "engine/platform/DecodedPictures.h"
#include "engine/platform/InputState.h"
#include "engine/ui/Image.h"
#include "engine/web/LoopbackServer.h"
#include "localization/Localizing.h"
#include "profile/Settings.h"
#include "promo/Quorvex.h"
#include "ui/LoadingIndicator.h"

namespace {

// A file that can't be opened gives an empty string, not an error. Binary mode keeps the picture
// bytes unchanged.
std::string Slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// A 2 x 2 PNG, and a PNG header claiming 10000 x 10000 (its data would never be read).
std::string SmallPng() { return Slurp(std::filesystem::path(TIBERON_TEST_DATA_DIR).parent_path().parent_path() /
                                      "resources/Promo/gamesdata/quorvex/pictures/glimmerfold_icon.png"); }
// A PNG starts with an 8-byte signature, then the 4-byte length and 4-byte type of its header
// chunk, so width and height follow at offset 16 as big-endian numbers: 0x2710 is 39 * 256 + 16 =
// 10000. The small picture has to be readable, since replace throws when the string is shorter
// than 16 bytes.
std::string HugePng() {
    std::string p = SmallPng();
    const unsigned char size[8] = {0, 0, 0x27, 0x10, 0, 0, 0x27, 0x10};  // 10000, 10000
    p.replace(16, 8, reinterpret_cast<const char*>(size), 8);
    return p;
}

// Runs a whole engine against a server in the same process. The handlers run on the server's own
// threads, so the catalogue fields are shared under lock_ and the picture counters are atomic,
// while the test advances the engine itself through Frames.
class QuorvexLoadTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    void SetUp() override {
        engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
        Localizing::Init("en");
        server_.server.Get("/gamesdata/quorvex/quorvexandroid.json", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard<std::mutex> g(lock_);
            // Sleeps with the lock held, so a test that wants to change the answer waits until the
            // delayed one has been built.
            if (catalogueDelayMs_ > 0) std::this_thread::sleep_for(std::chrono::milliseconds(catalogueDelayMs_));
            res.status = catalogueStatus_;
            res.set_content(catalogue_, "application/json");
        });
        // The last part of the path selects the answer, and names without a case of their own,
        // such as "wait0", get the small picture.
        server_.server.Get(R"(/p/(\w+))", [this](const httplib::Request& req, httplib::Response& res) {
            const std::string name = req.matches[1];
            // Counts the handlers at work at the same moment. The long sleep for the "wait" names
            // makes their requests overlap, so maxRunning_ shows how many the client really had
            // open.
            ++running_;
            maxRunning_ = std::max(maxRunning_.load(), running_.load());
            // The corrupt body is a correct 8-byte PNG signature followed by 6 bytes that are no
            // PNG data, which makes the explicit length of 14.
            std::string body = name == "png" ? SmallPng()
                               : name == "jpeg" ? Slurp(std::string(TIBERON_TEST_DATA_DIR) + "/promo/picture.jpg")
                               : name == "huge" ? HugePng()
                               : name == "corrupt" ? std::string("\x89PNG\r\n\x1a\nbroken", 14)
                                                   : SmallPng();
            if (name == "slow") {
                // The provider is called after this handler has returned, when the local body is
                // gone, so the lambda shares ownership of a copy.
                auto shared = std::make_shared<std::string>(body);
                res.set_content_provider(shared->size(), "image/png",
                                         [shared, this](size_t offset, size_t, httplib::DataSink& sink) {
                                             std::this_thread::sleep_for(std::chrono::milliseconds(120));
                                             // Sends a quarter plus one byte at a time: 1000 bytes
                                             // go out as 251, 251, 251 and 247, with a pause
                                             // before each. The minimum keeps the last piece
                                             // inside the string.
                                             const size_t n = std::min<size_t>(shared->size() - offset, shared->size() / 4 + 1);
                                             sink.write(shared->data() + offset, n);
                                             return true;
                                         });
            } else {
                if (name.rfind("wait", 0) == 0) std::this_thread::sleep_for(std::chrono::milliseconds(300));
                // Every picture is labelled image/png, the JPEG too, so the client can't rely on
                // the content type to decode it.
                res.set_content(body, "image/png");
            }
            --running_;
        });
        ASSERT_TRUE(server_.Start());
        engine_.web().SetPollWait(2);
    }
    void TearDown() override {
        // The overrides are static and would otherwise carry this server's address into later
        // tests.
        Settings::ClearOverrides();
        engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
    }

    // The host goes into the JSON text unescaped, so it must not contain quotes or backslashes.
    // The timeout and the listeners are set after the component is added but before any frame
    // runs, and the tests count on them for the first load.
    Quorvex* StartQuorvex(const std::string& host) {
        Settings::SetOverrides("{\"promoHost\":\"" + host + "\",\"gameId\":\"tiberon\"}");
        auto* q = engine::GameObject::Create("Quorvex")->AddComponent<Quorvex>();
        q->catalogueTimeoutMs = 800;
        errors_ = 0;
        completes_ = 0;
        // Listeners stay connected until links_ is cleared, so a second start without clearing
        // would count each event twice.
        links_.push_back(Quorvex::OnLoadError.Add([this] { ++errors_; }));
        links_.push_back(Quorvex::OnLoadComplete.Add([this] { ++completes_; }));
        return q;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            input_.BeginFrame();
            engine_.Tick(kStep);
            // Gives the server threads a chance to run, since a tick does not wait for an answer.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    // Frames until `done`; the limit is a backstop, generous for a loaded machine.
    bool RunUntil(const std::function<bool()>& done, float seconds = 60.0f) {
        // The limit is measured in real time, not in frames, because the server's delays are real
        // as well.
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        while (std::chrono::steady_clock::now() < until) {
            if (done()) return true;
            Frames(1);
        }
        // The condition may have come true in the last frame, so it is checked once more before
        // giving up.
        return done();
    }
    std::string Catalogue(const std::string& pictureUrl = "") const {
        const std::string url = pictureUrl.empty() ? "pictures/x.png" : pictureUrl;
        return R"({"revision":5,"games":[{"id":"tiberon","crossPromo":"b"},{"id":"a","image":{"url":{"en":")" + url +
               R"("}}},{"id":"b"},{"id":"c"}]})";
    }
    // The substitute text tells a record that was not stored from one that is empty.
    std::string Stored() const { return engine::Preferences::Current().Get(Quorvex::kRecordKey).value_or("<none>"); }

    engine::Engine engine_;
    engine::InputState input_;
    webtest::LoopbackServer server_;
    std::mutex lock_;
    int catalogueStatus_ = 200;
    int catalogueDelayMs_ = 0;
    std::string catalogue_;
    std::atomic<int> running_{0}, maxRunning_{0};
    int errors_ = 0, completes_ = 0;
    // Declared last and so destroyed first, which disconnects the callbacks before the counters
    // they write to go away.
    std::vector<engine::ScopedConnection> links_;
};

TEST_F(QuorvexLoadTest, AnswersDecideBetweenLoadedHiddenAndTryAgain) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        int delayMs;
        bool refused;
        bool loaded, hidden;
    };
    const std::string big(2 * 1024 * 1024, ' ');
    // An answer that a retry would not mend (404, garbage, no games, too large) hides the feature,
    // while a server error, a timeout or a refused connection leaves it neither loaded nor hidden.
    // The silent case works because its 1500 ms delay exceeds the 800 ms timeout set in
    // StartQuorvex.
    const Case cases[] = {
        {"ok", 200, Catalogue(), 0, false, true, false},
        {"404", 404, "missing", 0, false, false, true},
        {"500", 500, "oops", 0, false, false, false},
        {"garbage", 200, "<html>not json", 0, false, false, true},
        {"no games", 200, R"({"revision":9})", 0, false, false, true},
        {"2 MiB", 200, "{\"games\":[]," + big + "}", 0, false, false, true},
        {"silent", 200, Catalogue(), 1500, false, false, false},
        {"refused", 200, "", 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            std::lock_guard<std::mutex> g(lock_);
            catalogueStatus_ = c.status;
            catalogue_ = c.body;
            catalogueDelayMs_ = c.delayMs;
        }
        engine::Preferences::SetCurrent(engine::Preferences::OpenInMemory());
        const std::string host = c.refused ? "http://127.0.0.1:" + std::to_string(webtest::LoopbackServer::ClosedPort()) + "/"
                                           : server_.url("/");
        Quorvex* q = StartQuorvex(host);
        // Waits for either event, so a wrong outcome shows up at once in the checks below and not
        // as a timeout.
        ASSERT_TRUE(RunUntil([&] { return completes_ + errors_ > 0; }));
        EXPECT_EQ(Quorvex::isLoaded(), c.loaded);
        EXPECT_EQ(Quorvex::isHidden(), c.hidden);
        if (c.loaded) {
            // The catalogue lists four games, and the one whose id equals the configured gameId,
            // "tiberon", is left out. Games without an image still count.
            EXPECT_EQ(Quorvex::descriptions().size(), 3u);
            EXPECT_EQ(Stored(), R"({"r":5,"cp":""})");  // saved at every load
        } else {
            EXPECT_EQ(errors_, 1);
            EXPECT_EQ(Stored(), "<none>");  // nothing stored for a failed load
        }
        engine::GameObject::Destroy(q->gameObject());
        Frames(2);
        // Drops the listeners of this case, so that the next one counts only its own events.
        links_.clear();
    }
}

TEST_F(QuorvexLoadTest, ATryAgainAfterAServerErrorLoads) {
    {
        std::lock_guard<std::mutex> g(lock_);
        catalogueStatus_ = 503;
        catalogue_ = "busy";
    }
    StartQuorvex(server_.url("/"));
    ASSERT_TRUE(RunUntil([&] { return errors_ > 0; }));
    EXPECT_FALSE(Quorvex::isHidden());
    {
        std::lock_guard<std::mutex> g(lock_);
        catalogueStatus_ = 200;
        catalogue_ = Catalogue();
    }
    // Repeats the load on the same component, and the server's answer has been changed before it,
    // so the earlier error must not block success.
    Quorvex::Load();
    ASSERT_TRUE(RunUntil([&] { return completes_ > 0; }));
    EXPECT_TRUE(Quorvex::isLoaded());
}

TEST_F(QuorvexLoadTest, AnUnreadableRecordIsKeptAsideAndTheEmptyHostHidesEverything) {
    // Has to be in the store before the component starts, since that is when the record is read.
    engine::Preferences::Current().SetString(Quorvex::kRecordKey, "{broken");
    Quorvex* q = StartQuorvex("");
    // No server is involved with an empty host, so a fixed number of frames is enough.
    Frames(2);
    EXPECT_TRUE(Quorvex::isHidden());
    EXPECT_EQ(errors_, 1);
    EXPECT_EQ(engine::Preferences::Current().Get(std::string(Quorvex::kRecordKey) + ".corrupt").value_or(""), "{broken");
    EXPECT_EQ(q->storedRevision, 0);
    EXPECT_TRUE(q->visitedCrossPromo.empty());
}

struct Picture {
    engine::GameObject* object;
    engine::Image* image;
    LoadingIndicator* indicator;
};

// The indicator gets a child object of its own, so it can be switched off without hiding the
// picture.
Picture MakePicture(const std::string& name) {
    auto* o = engine::GameObject::Create(name);
    auto* image = o->AddComponent<engine::Image>();
    auto* indicatorObject = engine::GameObject::Create("Indicator", o);
    return {o, image, indicatorObject->AddComponent<LoadingIndicator>()};
}

// The address is filed under "en", the language chosen in SetUp. The life token belongs to the
// parent object, so destroying that object is what tells the loader that the asker has gone.
void Ask(const Picture& p, const std::string& url) {
    ImageDescription d;
    d.url.values["en"] = url;
    d.width = 0;  // the catalogue's size is only a hint
    Quorvex::RequestPicture(d, engine::Ref<engine::Image>(p.image), engine::Ref<LoadingIndicator>(p.indicator),
                            p.object->lifeToken());
}

TEST_F(QuorvexLoadTest, PicturesAreDecodedFromMemoryOrLeaveTheirIndicator) {
    catalogue_ = Catalogue();
    StartQuorvex(server_.url("/"));
    ASSERT_TRUE(RunUntil([&] { return completes_ > 0; }));
    struct Case {
        const char* path;
        bool shown;
        int width;
    };
    const Case cases[] = {{"/p/png", true, 48}, {"/p/jpeg", true, 8}, {"/p/corrupt", false, 0}, {"/p/huge", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Picture p = MakePicture(c.path);
        Ask(p, server_.url(c.path));
        // Until its download has ended, shown or not (a fixed wait would miss a slow answer).
        ASSERT_TRUE(RunUntil([&] {
            const PromoPictures& pictures = Quorvex::instance()->pictures();
            // Both counts matter, because a picture still in the queue is not yet among the
            // running ones.
            return pictures.runningCount() == 0 && pictures.waitingCount() == 0;
        }));
        Frames(3);
        EXPECT_EQ(!p.image->sprite.empty(), c.shown);
        EXPECT_EQ(p.indicator->gameObject()->activeSelf(), !c.shown);
        if (c.shown) {
            const auto* decoded = engine::platform::DecodedPictures::Find(p.image->sprite);
            ASSERT_NE(decoded, nullptr);
            EXPECT_EQ(decoded->width, c.width);  // its own size, whatever the catalogue said
        }
    }
    // A picture fetched once is given at once the next time, without a download.
    Picture again = MakePicture("again");
    // No frame runs between this request and the check, so the sprite has to be set within the
    // call itself.
    Ask(again, server_.url("/p/png"));
    EXPECT_FALSE(again.image->sprite.empty());
}

TEST_F(QuorvexLoadTest, ASlowPictureShowsRisingProgress) {
    catalogue_ = Catalogue();
    StartQuorvex(server_.url("/"));
    ASSERT_TRUE(RunUntil([&] { return completes_ > 0; }));
    Picture p = MakePicture("slow");
    Ask(p, server_.url("/p/slow"));
    std::vector<float> seen;
    RunUntil([&] {
        const float v = p.indicator->progress();
        // Keeps only values above the last one, so the list rises by construction. What the test
        // proves is that at least two different values appeared and that the first was below 1.
        if (v > 0.0f && (seen.empty() || v > seen.back())) seen.push_back(v);
        return !p.image->sprite.empty();
    });
    EXPECT_FALSE(p.image->sprite.empty());
    ASSERT_GE(seen.size(), 2u);
    EXPECT_LT(seen.front(), 1.0f);
}

TEST_F(QuorvexLoadTest, AtMostFourDownloadsAtOnceAndAGoneAskerStopsItsOwn) {
    catalogue_ = Catalogue();
    StartQuorvex(server_.url("/"));
    ASSERT_TRUE(RunUntil([&] { return completes_ > 0; }));
    std::vector<Picture> pictures;
    for (int i = 0; i < 7; ++i) {
        pictures.push_back(MakePicture("p" + std::to_string(i)));
        Ask(pictures.back(), server_.url("/p/wait" + std::to_string(i)));
    }
    Frames(1);
    EXPECT_EQ(Quorvex::instance()->pictures().runningCount(), PromoPictures::kMaxDownloads);
    // Seven requests against a limit of four leave three in the queue.
    EXPECT_EQ(Quorvex::instance()->pictures().waitingCount(), 3);
    // The last asker goes away before its turn: its download never starts.
    engine::GameObject::Destroy(pictures.back().object);
    // The image pointer in this entry belongs to the destroyed object, and the loops below would
    // still read it.
    pictures.pop_back();
    Frames(2);
    // The first four answers take at least 300 ms, so within these few frames the queue shrinks
    // only by the request that was given up, from 3 to 2.
    EXPECT_EQ(Quorvex::instance()->pictures().waitingCount(), 2);
    RunUntil([&] {
        for (const auto& p : pictures)
            if (p.image->sprite.empty()) return false;
        return true;
    });
    for (const auto& p : pictures) EXPECT_FALSE(p.image->sprite.empty());
    // This is the server's own count, so it checks the limit independently of what the client
    // reports. It is an upper bound because the handlers need not all overlap.
    EXPECT_LE(maxRunning_.load(), PromoPictures::kMaxDownloads);
}

}  // namespace
