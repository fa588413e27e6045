#pragma once
// RunnerCamera: follows the hero in the endless runner and zooms out as it speeds up. It starts
// at the main routine's begin node (StartAt), then every frame eases its size towards the
// target size (factor: real frame time) and its followed point towards the hero (three times
// faster), keeping the hero at the middle of the screen area between the top inset and the
// bottom padding, banner and bottom inset. Sizes are in world units before the canvas scale k.
// Set the game when the runner starts: it then starts at the main routine and follows each new
// hero by itself.
#include <functional>
#include <optional>

#include "camera/BannerFeed.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "engine/render/Camera.h"

class Game;
class Hero;
class Routine;

class RunnerCamera : public engine::Component {
public:
    static RunnerCamera* instance() { return instance_.get(); }

    // What the camera follows: the hero's object and its speeds, and where the next manual node
    // on its way stands (none when there is none near), which the framing keeps in view too.
    struct Target {
        engine::Ref<engine::GameObject> object;
        std::function<float()> moveSpeed;
        std::function<float()> baseSpeed;
        std::function<std::optional<engine::Vector3>()> nextManualNode;
    };

    engine::Ref<engine::Camera> camera;
    float stopSize = 12.0f;
    float moveSize = 15.0f;
    float maxSize = 20.0f;

    bool inited = false;
    engine::Vector3 destPos, currPos;
    float destSize = 0.0f, currSize = 0.0f;
    float canvasScale = 1.0f;
    float topPadding = 0.0f, bottomPadding = 200.0f;
    float safeAreaTop = 0.0f, safeAreaBottom = 0.0f;
    float bannerHeight = 0.0f;

    Game* game() const { return game_.get(); }
    void SetGame(Game* game);

    // Recomputes k, the paddings, the insets and the banner height for the current screen.
    void Adjust();
    // The banner's state (height in canvas units); takes effect from the next frame.
    void SetBanner(bool shown, float height);
    // Frames the main routine's begin node at the stop size.
    void StartAt(const engine::Vector3& beginNodePosition);
    // Follows this hero from now on (the most recent one wins).
    void Follow(Target target) { target_ = std::move(target); }
    const Target& target() const { return target_; }
    // One frame of following, `unscaledDelta` real seconds (LateUpdate does it).
    void Step(float unscaledDelta);

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void OnGameInit();
    void OnRoutineCreate(Routine& routine);
    void OnHeroCreated(Hero& hero);

    static engine::Ref<RunnerCamera> instance_;
    engine::Ref<Game> game_;
    engine::ScopedConnection initConnection_;
    engine::ScopedConnection routineCreateConnection_;
    engine::ConnectionGroup charactersConnections_;
    Target target_;
    bool bannerShown_ = false;
    BannerFeed banner_;
    float bannerCanvasHeight_ = 0.0f;
};
