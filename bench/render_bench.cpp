// render_bench: the cost of drawing a busy level frame with the software renderer at
// 1080 x 1920, next to a bare loop that only clears and presents the same frame. The scene
// has what a large level shows: the parallax background, 60 nodes with icons and counters,
// the paths between them with arrow heads, 50 characters (hero looks: body, leaves, eyes)
// moving along the paths, a few particle effects and an interface canvas with texts.
// Prints CPU and wall time per frame for both loops, their ratio and the peak memory.
// RENDER_BENCH_SHOT=file.png also saves the scene's last frame.
#include <SDL.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/platform/SdlRenderDevice.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

constexpr int kWidth = 1080, kHeight = 1920;
constexpr int kWarmup = 30, kFrames = 300;
constexpr int kNodes = 60, kCharacters = 50;
// Both cameras build their culling masks from this bit, 1 << 8, so an object is drawn by exactly
// one of them.
constexpr int kBackgroundLayer = 8;

// Processor time of the whole process, all threads included. Only the difference between two calls
// is of use.
double CpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec * 1e-9;
}
// The steady clock never jumps when the system time is set, and only differences between calls
// mean anything.
double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Moves a character round the loop of node positions at a steady speed.
class PathWalker : public Component {
public:
    // Keeps the address of the list, not a copy, so the list must outlive every Update and hold at
    // least one point. The start value is a node index with a fraction.
    PathWalker(const std::vector<Vector3>* points, float start) : points_(points), at_(start) {}

protected:
    void Update() override {
        // Progress is counted in nodes, two per second, whatever the distance. Neighbours are 4
        // units apart, which gives 8 units per second, but the closing stretch from the last node
        // to the first is 36 units and takes the same half second.
        at_ += Time::deltaTime() * 2.0f;
        float total = static_cast<float>(points_->size());
        // Wrapping keeps the index below the list size. With 60 points, 59.5 gives index 59 and t
        // 0.5, and the next index, 60 % 60, is 0.
        at_ = std::fmod(at_, total);
        int i = static_cast<int>(at_);
        float t = at_ - i;
        const Vector3& a = (*points_)[i];
        const Vector3& b = (*points_)[(i + 1) % points_->size()];
        gameObject()->SetPosition(Vector3::Lerp(a, b, t));
    }

private:
    const std::vector<Vector3>* points_;
    float at_;
};

// Returns the renderer so that callers can still change colour, size, layer or transform. The
// object's culling layer is not set here, so background callers must do that themselves.
SpriteRenderer* Sprite(GameObject* parent, const char* name, const char* picture, const char* layer, int order,
                       Vector3 local = {}, float scale = 1.0f) {
    GameObject* go = GameObject::Create(name, parent);
    go->SetLocalPosition(local);
    go->SetLocalScale({scale, scale, 1});
    auto* s = go->AddComponent<SpriteRenderer>();
    s->sprite = picture;
    s->sortingLayerName = layer;
    s->sortingOrder = order;
    return s;
}

// Needs a live Engine. The loop must be filled by the node step before paths, characters and
// effects are built, since all of them take positions from it.
void BuildScene(std::vector<Vector3>& loop) {
    const std::string skin = "Game/Skin1/";
    GameObject* camObj = GameObject::Create("LevelCamera");
    camObj->SetPosition({0, 0, -10});
    auto* cam = camObj->AddComponent<Camera>();
    // Half the view height: the camera sees 32 units by 18 at this frame shape. The nodes reach
    // from -10 to 10 across and -18 to 18 down, so the outer ones lie past the edges.
    cam->SetOrthographicSize(16.0f);
    // Leaves the colours already in the frame alone; a full clear here would wipe out the
    // background camera's picture.
    cam->clearFlags = Camera::ClearFlags::DepthOnly;
    cam->cullingMask = ~(1u << kBackgroundLayer);

    // Background: its own camera (a still level: drawn once, then copied) with the fill and
    // three tiled layers.
    GameObject* bgCam = GameObject::Create("BackgroundCamera");
    bgCam->SetPosition({0, 0, 40});
    auto* bc = bgCam->AddComponent<Camera>();
    bc->SetOrthographicSize(16.0f / 1.5f);
    // The lower depth makes this camera draw first, underneath the level.
    bc->depth = -1;
    bc->cullingMask = 1u << kBackgroundLayer;
    bc->cacheDrawing = true;
    bc->backgroundColor = Color(0.184f, 0.42f, 0.31f);
    GameObject* bg = GameObject::Create("Background");
    bg->SetLayer(kBackgroundLayer);
    bg->SetPosition({0, 0, 50});
    auto* fill = Sprite(bg, "Fill", "Game/Skin1/Background/fill", "Background", 0);
    fill->color = Color(0.184f, 0.42f, 0.31f);
    fill->gameObject()->SetLayer(kBackgroundLayer);
    // The background view is 21.33 units high and, at 0.5625 of that, 12 wide. Divided by 5.12
    // this gives a scale of about 2.34 by 4.17.
    fill->gameObject()->SetLocalScale({2 * 16 / 1.5f * 0.5625f / 5.12f, 2 * 16 / 1.5f / 5.12f, 1});
    for (int i = 0; i < 3; ++i) {
        std::string pic = skin + "Background/layer_" + std::to_string(i);
        auto* layer = Sprite(bg, "Layer", "", "Background", 1 + i);
        layer->sprite = pic;
        layer->drawMode = SpriteRenderer::DrawMode::Tiled;
        // Far larger than the 12 by 21.33 view, so the small shifts given to each layer below do
        // not bring an edge into sight.
        layer->size = {61.44f, 61.44f, 0};
        layer->gameObject()->SetLocalPosition({-1.3f * (i + 1), 0.7f * i, 0});
        layer->gameObject()->SetLayer(kBackgroundLayer);
    }

    // Nodes on a snake of 6 columns by 10 rows, 4 units apart.
    const char* faces[] = {"node_action", "node_condition", "node_loop", "node_input", "node_subroutine", "node_point"};
    GameObject* routine = GameObject::Create("Routine");
    for (int i = 0; i < kNodes; ++i) {
        // Odd rows run backwards so that consecutive nodes stay neighbours: node 5 ends row 0 in
        // column 5, and node 6 starts row 1 in column 5 right below it.
        int row = i / 6, col = row % 2 == 0 ? i % 6 : 5 - i % 6;
        Vector3 p{-10.0f + col * 4.0f, 18.0f - row * 4.0f, 0};
        loop.push_back(p);
        GameObject* node = GameObject::Create("Node", routine);
        node->SetPosition(p);
        const char* face = i == 0 ? "node_begin" : i == kNodes - 1 ? "node_end" : faces[i % 6];
        Sprite(node, "Face", (skin + "Nodes/" + face).c_str(), "Nodes", 0);
        if (i % 6 == 0 && i > 0) Sprite(node, "Icon", (skin + "Icons/action_icon_speedup").c_str(), "Nodes", 1, {}, 0.8f);
        // Picks one node per row, ten in all. The order of 2 puts the number above the face at 0
        // and the icon at 1.
        if (i % 6 == 2) {
            auto* t = GameObject::Create("Counter", node)->AddComponent<TextMesh>();
            t->text = std::to_string(i % 4 + 1);
            t->characterSize = 0.5f;
            t->color = Color(0.11f, 0.17f, 0.21f);
            t->sortingLayerName = "Nodes";
            t->sortingOrder = 2;
        }
    }
    // Paths between consecutive nodes, with arrow heads.
    for (int i = 0; i + 1 < kNodes; ++i) {
        GameObject* path = GameObject::Create("Path", routine);
        auto* line = path->AddComponent<LineRenderer>();
        line->sprite = skin + "Nodes/path_line";
        line->useWorldSpace = true;
        line->width = 0.18f;
        line->color = Color(1, 1, 1, 0.85f);
        line->sortingLayerName = "Paths";
        // The unit direction lets the line stop short of both nodes: of the 4 units between
        // centres, 0.7 and 0.9 are cut off and 2.4 remain.
        Vector3 a = loop[i], b = loop[i + 1], d = (b - a).normalized();
        line->SetPositions({a + d * 0.7f, b - d * 0.9f});
        auto* arrow = Sprite(routine, "Arrow", (skin + "Nodes/path_arrow").c_str(), "Paths", 1);
        arrow->gameObject()->SetPosition(b - d * 0.95f);
        // Turns the direction into degrees: a step to the right gives 0, a step to the left 180
        // and a step down -90.
        arrow->gameObject()->SetLocalRotation(std::atan2(d.y, d.x) * 180.0f / 3.14159265f);
        arrow->gameObject()->SetLocalScale({0.7f, 0.7f, 1});
    }
    // Characters: one hero look and bits, each body with leaves and two eyes.
    for (int i = 0; i < kCharacters; ++i) {
        GameObject* ch = GameObject::Create("Character");
        // Spreads the characters along the loop, from 0 to 57.33 for the last one, so they do not
        // move as one stack.
        ch->AddComponent<PathWalker>(&loop, i * 1.17f);
        // Ten characters get the hero look with six sprites each, and the other forty get three
        // each, 180 sprites in total.
        if (i % 5 == 0) {
            Sprite(ch, "Body", (skin + "Characters/hero_body").c_str(), "Characters", 0);
            auto* leaves = Sprite(ch, "Leaves", (skin + "Characters/hero_leaves").c_str(), "Characters", 1, {0, 0.5f, 0});
            leaves->color = Color(0.2f, 0.8f, 0.22f);
            for (float x : {-0.17f, 0.17f}) {
                Sprite(ch, "Eye", (skin + "Characters/eye_white").c_str(), "Characters", 2, {x, 0.05f, 0}, 0.8f);
                // Both pupils are shifted the same 0.03 to the right of their eyes, and the higher
                // order keeps them on top of the white.
                Sprite(ch, "Pupil", (skin + "Characters/eye_pupil").c_str(), "Characters", 3, {x + 0.03f, 0.03f, 0}, 0.8f);
            }
        } else {
            std::string look = i % 7 == 0 ? "glitch_" + std::to_string(i % 7 + 1) : "bit_" + std::to_string(i % 5 + 1);
            Sprite(ch, "Body", (skin + "Characters/" + look).c_str(), "Characters", 0, {}, 0.8f);
            for (int k = 0; k < 2; ++k)
                Sprite(ch, "Part", (skin + "Characters/bit_part").c_str(), "Characters", 1, {0.45f * (k ? 1 : -1), 0.2f, 0}, 0.6f);
        }
    }
    // A few running effects.
    for (int i = 0; i < 3; ++i) {
        GameObject* fx = GameObject::Create("Effect");
        // Takes nodes 5, 25 and 45, so the list needs at least 46 points.
        fx->SetPosition(loop[i * 20 + 5]);
        auto* ps = fx->AddComponent<ParticleSystem>();
        ps->sprite = skin + "Characters/particle_dot";
        ps->rateOverTime = 30;
        ps->sizeMin = 0.2f;
        ps->sizeMax = 0.4f;
        ps->sortingLayerName = "Effects";
    }
    // The play's interface: top bar with task texts and a pause button.
    GameObject* canvasObj = GameObject::Create("Canvas");
    canvasObj->AddComponent<Canvas>();
    // A value of 1 scales the interface by screen height alone.
    canvasObj->AddComponent<CanvasScaler>()->matchWidthOrHeight = 1.0f;
    // Anchors each widget to the top centre of the canvas, so x counts from the middle and a
    // negative y goes down from the top edge. The object is returned for the caller to add its
    // visible component.
    auto widget = [&](const char* name, Vector3 pos, Vector3 size) {
        GameObject* go = GameObject::Create(name, canvasObj);
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetAnchorMin({0.5f, 1});
        rt->SetAnchorMax({0.5f, 1});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return go;
    };
    auto* bar = widget("Bar", {0, -90}, {1040, 150})->AddComponent<Image>();
    bar->sprite = "UI/panel";
    // Sliced drawing keeps the 40 wide borders at their own size and stretches only the parts
    // between them, so the wide bar does not distort its corners.
    bar->type = Image::Type::Sliced;
    bar->borderLeft = bar->borderRight = bar->borderTop = bar->borderBottom = 40;
    bar->color = Color(0.09f, 0.24f, 0.17f, 0.9f);
    const char* labels[] = {"Bits 12/20", "Speed 3.5", "Time 00:42"};
    for (int i = 0; i < 3; ++i) {
        auto* t = widget("Task", {-300.0f + i * 300.0f, -90}, {280, 80})->AddComponent<Text>();
        t->text = labels[i];
        t->fontSize = 40;
    }
    widget("Pause", {440, -90}, {110, 110})->AddComponent<Image>()->sprite = "UI/icon_pause";
}

struct Figures {
    double cpuMs = 0, wallMs = 0;
};

// Calls the frame 330 times but times only the last 300, so first-use work such as loading
// pictures is left out. The totals become milliseconds per frame: 1.5 s over 300 frames is 5 ms.
template <typename F>
Figures Measure(F&& frame) {
    for (int i = 0; i < kWarmup; ++i) frame();
    double c0 = CpuSeconds(), w0 = WallSeconds();
    for (int i = 0; i < kFrames; ++i) frame();
    return {(CpuSeconds() - c0) * 1000.0 / kFrames, (WallSeconds() - w0) * 1000.0 / kFrames};
}

}  // namespace

int main() {
    platform::SdlRenderDevice::Options o;
    o.width = kWidth;
    o.height = kHeight;
    o.offscreen = true;

    Figures bare;
    {
        // The device lives only in this block, so it is gone before the scene creates its own and
        // the two runs share none.
        auto device = platform::SdlRenderDevice::Create(o);
        if (!device) return 1;
        SDL_Renderer* r = device->renderer();
        bare = Measure([&] {
            // The same green as the scene's background colour, in bytes: 0.184, 0.42 and 0.31
            // times 255.
            SDL_SetRenderDrawColor(r, 47, 107, 79, 255);
            SDL_RenderClear(r);
            SDL_RenderPresent(r);
        });
    }

    Figures scene;
    size_t drawn = 0, textures = 0;
    {
        auto device = platform::SdlRenderDevice::Create(o);
        if (!device) return 1;
        Engine engine;
        // Built from the engine and the device, so it is declared after both and destroyed before
        // them.
        SceneRenderer renderer(engine, *device);
        // Has to come before the measured frames: they call only Tick and Present, so the drawing
        // takes place inside Tick.
        renderer.Install();
        std::vector<Vector3> loop;
        BuildScene(loop);
        scene = Measure([&] {
            // A fixed step makes the scene advance equally on fast and slow machines: 330 frames
            // are 5.5 s of scene time.
            engine.Tick(1.0f / 60.0f);
            device->Present();
        });
        // Read inside the block, because the renderer and the device end with it. The count
        // describes the last measured frame.
        drawn = renderer.lastDrawn().size();
        textures = device->textures().textureCount();
        if (const char* shot = std::getenv("RENDER_BENCH_SHOT")) {
            // Draws a fresh frame and saves it before any Present, since SDL does not keep the
            // back buffer's content after presenting. The figures are already taken, so this does
            // not affect the timings.
            engine.Tick(1.0f / 60.0f);
            device->SaveScreenshot(shot);
        }
    }

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("frame %dx%d, software renderer, %d frames after %d warm-up\n", kWidth, kHeight, kFrames, kWarmup);
    std::printf("bare clear+present : %7.3f ms CPU  %7.3f ms wall\n", bare.cpuMs, bare.wallMs);
    std::printf("level scene        : %7.3f ms CPU  %7.3f ms wall  (%zu renderers, %zu textures)\n", scene.cpuMs,
                scene.wallMs, drawn, textures);
    std::printf("ratio scene / bare : %7.2f x CPU\n", bare.cpuMs > 0 ? scene.cpuMs / bare.cpuMs : 0.0);
    // Linux reports this value in kilobytes. It is the highest point of the whole process, so it
    // covers both runs and the screenshot if one was made.
    std::printf("peak memory        : %7.1f MB\n", usage.ru_maxrss / 1024.0);
    // The goals are printed for the reader and not checked; the program returns 0 even when they
    // are missed.
    std::printf("goals: < 4 ms CPU, <= 3x the bare loop, < 150 MB\n");
    return 0;
}
