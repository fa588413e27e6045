#include "main/LevelPlayer.h"
#include "main/CommandLine.h"
#include "main/ScreenSize.h"
#include "main/ScriptedRun.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>

#include "app/App.h"
#include "audio/SoundManager.h"
#include "camera/Background.h"
#include "camera/LevelCamera.h"
#include "camera/RunnerCamera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Invariant.h"
#include "engine/Log.h"
#include "engine/Templates.h"
#include "engine/Trace.h"
#include "engine/Time.h"
#include "engine/platform/GameLoop.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "input/TouchManager.h"
#include "level/DetailInfo.h"
#include "level/Info.h"
#include "level/LevelInfo.h"
#include "level/SkinInfo.h"
#include "localization/Localizing.h"
#include "localization/Strings.h"
#include "runtime/CharactersManager.h"
#include "runtime/Game.h"
#include "runtime/GameRandom.h"
#include "runtime/PlayTrace.h"
#include "runtime/HelpDetail.h"
#include "runtime/Hero.h"
#include "runtime/Node.h"
#include "runtime/Routine.h"
#include "runtime/RoutinesManager.h"
#include "runtime/TaskSampler.h"
#include "tasks/TaskProfile.h"

namespace {

constexpr const char* kUsage =
    "tiberon --play FILE [--runner] [--seed N] [--size WxH] [--taps FILE] [--screenshot OUT.png --at SECONDS] "
    "[--input SCRIPT [--max-seconds S]] [--trace]";
// Real seconds between the end of the play and its end card.
constexpr float kOutcomeDelay = 0.8f;
// Frames the end card is up before a screenshot of a finished play.
constexpr int kOutcomeFrames = 45;

int Fail(const std::string& message) {
    std::fprintf(stderr, "tiberon --play: %s\n", message.c_str());
    return 2;
}

const char* OutcomeTitle(const HeadlessPlay& play) {
    switch (play.outcome()) {
        case HeadlessPlay::Outcome::Win: return "Level complete!";
        case HeadlessPlay::Outcome::Lose: {
            const CharactersManager* cm = play.game().charactersManager.get();
            return cm && cm->heroStats.battery <= 0.0f ? "Battery empty" : "Caught by a glitch";
        }
        case HeadlessPlay::Outcome::Finish: break;
        case HeadlessPlay::Outcome::None: return "Time is up";
    }
    switch (play.result().value_or(FinishResult::Finished)) {
        case FinishResult::Killed: return "Caught by a glitch";
        case FinishResult::BatteryEmpty: return "Battery empty";
        case FinishResult::Finished: break;
    }
    return "Run finished";
}

const char* TaskLabel(TaskType type) {
    switch (type) {
        case TaskType::CollectBits: return "Bits collected";
        case TaskType::MaxSpeed: return "Top speed";
        case TaskType::MoveWay: return "Distance run";
        case TaskType::PlayTime: return "Play time";
        case TaskType::BatteryLevel: return "Battery left";
        case TaskType::TouchesCount: return "Taps";
        case TaskType::None: break;
    }
    return "Task";
}

const char* CompareSign(CompareType c) {
    switch (c) {
        case CompareType::Equal: return "=";
        case CompareType::Less: return "<";
        case CompareType::LessOrEqual: return "\u2264";
        case CompareType::Greater: return ">";
        case CompareType::GreaterOrEqual: return "\u2265";
    }
    return "";
}

const char* TaskUnit(TaskType type) {
    switch (type) {
        case TaskType::PlayTime: return " s";
        case TaskType::BatteryLevel: return "%";
        default: return "";
    }
}

// The end panel: a dimmed screen with a rounded card holding a title, one row per task and a
// hint. The card's height and the task rows are filled in by ShowOutcome.
constexpr const char* kOutcomePanel = R"({"name": "OutcomePanel",
  "components": [
    {"type": "RectTransform"},
    {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 50},
    {"type": "CanvasScaler", "referenceResolution": [1080, 1920]},
    {"type": "CanvasAdjuster"}
  ],
  "children": [
    {"name": "Dim", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "Image", "sprite": "UI/white", "color": "0A1A12A0", "raycastTarget": false}]},
    {"name": "Card", "components": [
      {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [900, 600], "anchoredPosition": [0, 60]},
      {"type": "Image", "sprite": "UI/panel", "imageType": "Sliced", "border": 40, "color": "F4F7FB", "raycastTarget": false}],
      "children": [
        {"name": "Title", "components": [
          {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [800, 130], "anchoredPosition": [0, -140]},
          {"type": "Text", "font": "Fonts/DejaVuSans-Bold", "fontSize": 72, "color": "1D2B36", "alignment": "MiddleCenter", "wrap": false, "bestFit": true, "minSize": 40}]},
        {"name": "Hint", "components": [
          {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "sizeDelta": [780, 80], "anchoredPosition": [0, 70]},
          {"type": "Text", "fontSize": 36, "color": "8A9AA6", "alignment": "MiddleCenter", "wrap": false}]}
      ]}
  ]})";

// One task row of the end panel: what is measured on the left, the value and the goal on the
// right, a round mark for met or not.
constexpr const char* kOutcomeRow = R"({{"name": "Row{0}",
  "components": [{{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [780, 96], "anchoredPosition": [0, {1}]}}],
  "children": [
    {{"name": "Back", "components": [
      {{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}},
      {{"type": "Image", "sprite": "UI/panel", "imageType": "Sliced", "border": 40, "pixelsPerUnitMultiplier": 1.6, "color": "E3E9F0", "raycastTarget": false}}]}},
    {{"name": "Label", "components": [
      {{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-60, 0], "anchoredPosition": [0, 0]}},
      {{"type": "Text", "text": "{2}", "fontSize": 44, "color": "34495A", "alignment": "MiddleLeft", "wrap": false}}]}},
    {{"name": "Value", "components": [
      {{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-150, 0], "anchoredPosition": [-45, 0]}},
      {{"type": "Text", "text": "{3}", "font": "Fonts/DejaVuSans-Bold", "fontSize": 44, "color": "1D2B36", "alignment": "MiddleRight", "wrap": false}}]}},
    {{"name": "Mark", "components": [
      {{"type": "RectTransform", "anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "sizeDelta": [64, 64], "anchoredPosition": [-50, 0]}},
      {{"type": "Image", "sprite": "UI/button_round", "color": "{4}", "raycastTarget": false}}],
      "children": [{{"name": "Sign", "components": [
        {{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0], "anchoredPosition": [0, 3]}},
        {{"type": "Text", "text": "{5}", "font": "Fonts/DejaVuSans-Bold", "fontSize": 40, "color": "FFFFFF", "alignment": "MiddleCenter", "wrap": false}}]}}]}}
  ]}})";

// One star of the end card, hanging over its top edge.
constexpr const char* kOutcomeStar = R"({{"name": "Star{0}", "components": [
  {{"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [{3}, {3}], "anchoredPosition": [{1}, {2}]}},
  {{"type": "Image", "sprite": "{4}", "color": "{5}", "raycastTarget": false, "preserveAspect": true}}]}})";

// A help bubble: the message in a card beside the highlighted node, and how to go on.
constexpr const char* kHelpBubble = R"({"name": "HelpBubble",
  "components": [
    {"type": "RectTransform"},
    {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 40},
    {"type": "CanvasScaler", "referenceResolution": [1080, 1920]},
    {"type": "CanvasAdjuster"}
  ],
  "children": [
    {"name": "Dim", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "Image", "sprite": "UI/white", "color": "0A1A1250", "raycastTarget": false}]},
    {"name": "Ring", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [300, 300]},
      {"type": "Image", "sprite": "Game/Skin1/Nodes/manual_ring", "color": "FFE082", "raycastTarget": false}]},
    {"name": "Pointer", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [96, 96]},
      {"type": "Image", "sprite": "Game/Skin1/Details/help_pointer", "raycastTarget": false}]},
    {"name": "Card", "components": [
      {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "sizeDelta": [860, 330]},
      {"type": "Image", "sprite": "UI/panel", "imageType": "Sliced", "border": 40, "color": "FFFDF4", "raycastTarget": false}],
      "children": [
        {"name": "Message", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-90, -120], "anchoredPosition": [0, 22]},
          {"type": "Text", "fontSize": 50, "color": "1D2B36", "alignment": "MiddleCenter", "wrap": true, "bestFit": true, "minSize": 30}]},
        {"name": "Hint", "components": [
          {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "sizeDelta": [780, 70], "anchoredPosition": [0, 50]},
          {"type": "Text", "text": "Tap to go on", "fontSize": 34, "color": "8A9AA6", "alignment": "MiddleCenter", "wrap": false}]}
      ]}
  ]})";

// The play's own read-out across the top, in the room the level camera leaves there: the
// shared battery, the play time, the bits collected, and a pause button.
constexpr const char* kHud = R"({"name": "Hud",
  "components": [
    {"type": "RectTransform"},
    {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 20},
    {"type": "CanvasScaler", "referenceResolution": [1080, 1920]},
    {"type": "CanvasAdjuster"}
  ],
  "children": [
    {"name": "Battery", "components": [
      {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1], "sizeDelta": [380, 96], "anchoredPosition": [230, -100]},
      {"type": "Image", "sprite": "UI/panel", "imageType": "Sliced", "border": 40, "pixelsPerUnitMultiplier": 1.5, "color": "0F2A1E8C", "raycastTarget": false}],
      "children": [
        {"name": "Icon", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "sizeDelta": [96, 96], "anchoredPosition": [56, 0]},
          {"type": "Image", "sprite": "Game/Skin1/Characters/battery", "raycastTarget": false}]},
        {"name": "Track", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "sizeDelta": [130, 30], "anchoredPosition": [175, 0]},
          {"type": "Image", "sprite": "UI/white", "color": "FFFFFF30", "raycastTarget": false}]},
        {"name": "Fill", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "sizeDelta": [130, 30], "anchoredPosition": [175, 0]},
          {"type": "Image", "sprite": "UI/white", "imageType": "Filled", "fillAmount": 1, "color": "34CD37", "raycastTarget": false}]},
        {"name": "Value", "components": [
          {"type": "RectTransform", "anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "sizeDelta": [120, 80], "anchoredPosition": [-68, 0]},
          {"type": "Text", "font": "Fonts/DejaVuSans-Bold", "fontSize": 32, "color": "FFFFFF", "alignment": "MiddleCenter", "wrap": false}]}
      ]},
    {"name": "Clock", "components": [
      {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "sizeDelta": [220, 96], "anchoredPosition": [0, -100]},
      {"type": "Image", "sprite": "UI/panel", "imageType": "Sliced", "border": 40, "pixelsPerUnitMultiplier": 1.5, "color": "0F2A1E8C", "raycastTarget": false}],
      "children": [
        {"name": "Time", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"type": "Text", "font": "Fonts/DejaVuSans-Bold", "fontSize": 52, "color": "FFFFFF", "alignment": "MiddleCenter", "wrap": false}]}
      ]},
    {"name": "Bits", "components": [
      {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "sizeDelta": [200, 96], "anchoredPosition": [-260, -100]},
      {"type": "Image", "sprite": "UI/panel", "imageType": "Sliced", "border": 40, "pixelsPerUnitMultiplier": 1.5, "color": "0F2A1E8C", "raycastTarget": false}],
      "children": [
        {"name": "Icon", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "sizeDelta": [100, 100], "anchoredPosition": [52, 0]},
          {"type": "Image", "sprite": "Game/Skin1/Characters/bit_1", "raycastTarget": false}]},
        {"name": "Value", "components": [
          {"type": "RectTransform", "anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "sizeDelta": [100, 80], "anchoredPosition": [-56, 0]},
          {"type": "Text", "font": "Fonts/DejaVuSans-Bold", "fontSize": 44, "color": "FFFFFF", "alignment": "MiddleCenter", "wrap": false}]}
      ]},
    {"name": "LevelName", "components": [
      {"type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "sizeDelta": [800, 80], "anchoredPosition": [0, 90]},
      {"type": "Text", "font": "Fonts/DejaVuSans-Bold", "fontSize": 40, "color": "FFFFFF80", "alignment": "MiddleCenter", "wrap": false}]},
    {"name": "PauseButton", "components": [
      {"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1], "sizeDelta": [110, 110], "anchoredPosition": [-90, -100]},
      {"type": "Image", "sprite": "UI/button_round", "color": "0F2A1E8C", "raycastTarget": true},
      {"type": "Button"}],
      "children": [
        {"name": "Icon", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-30, -30], "anchoredPosition": [0, 4]},
          {"type": "Image", "sprite": "UI/icon_pause", "raycastTarget": false}]}
      ]}
  ]})";

// The pause cover: the level dimmed under a word saying so.
constexpr const char* kPauseMark = R"({"name": "PauseMark",
  "components": [
    {"type": "RectTransform"},
    {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 15},
    {"type": "CanvasScaler", "referenceResolution": [1080, 1920]},
    {"type": "CanvasAdjuster"}
  ],
  "children": [
    {"name": "Dim", "components": [
      {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
      {"type": "Image", "sprite": "UI/white", "color": "0A1A1270", "raycastTarget": false}]},
    {"name": "Label", "components": [
      {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [800, 140], "anchoredPosition": [0, 40]},
      {"type": "Text", "text": "Paused", "font": "Fonts/DejaVuSans-Bold", "fontSize": 96, "color": "FFFFFF", "alignment": "MiddleCenter", "wrap": false}]},
    {"name": "Hint", "components": [
      {"type": "RectTransform", "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [800, 80], "anchoredPosition": [0, -60]},
      {"type": "Text", "text": "Space or the play button to go on", "fontSize": 40, "color": "FFFFFFC0", "alignment": "MiddleCenter", "wrap": false}]}
  ]})";

engine::GameObject* Build(const char* text, engine::GameObject* parent) {
    auto tmpl = engine::Templates::FromText(text, "LevelPlayer");
    return tmpl ? engine::Templates::Instantiate(*tmpl, parent) : nullptr;
}

void SetText(engine::GameObject* root, std::string_view path, std::string text) {
    engine::GameObject* o = root ? root->Find(path) : nullptr;
    if (auto* t = o ? o->GetComponent<engine::Text>() : nullptr) t->SetText(std::move(text));
}

}  // namespace

std::optional<LevelPlayer::Options> LevelPlayer::ParseArguments(const std::vector<std::string>& args, std::string* error) {
    Options o;
    auto fail = [&](std::string message) -> std::optional<Options> {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    CLI::App app("Tiberon level player", "tiberon --play");
    app.set_help_flag();
    std::vector<std::string> play;
    CommandLine::Text seed, size, taps, screenshot, at, input, maxSeconds;
    app.add_option("--play", play)->expected(0, 1)->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
    app.add_flag("--runner", o.runner);
    CommandLine::AddValue(app, "--seed", seed);
    CommandLine::AddValue(app, "--size", size);
    CommandLine::AddValue(app, "--taps", taps);
    CommandLine::AddValue(app, "--screenshot", screenshot);
    CommandLine::AddValue(app, "--at", at);
    CommandLine::AddValue(app, "--input", input);
    app.add_flag("--trace", o.trace);
    CommandLine::AddValue(app, "--max-seconds", maxSeconds);
    if (std::string problem = CommandLine::Parse(app, args); !problem.empty()) {
        if (problem.rfind("unknown argument ", 0) == 0)
            return fail("unknown argument \"" + problem.substr(17) + "\" (usage: " + kUsage + ")");
        return fail(problem);
    }
    const size_t plays = app.count("--play");
    if (plays > 1) return fail("--play is given twice");
    if (plays == 1 && (play.empty() || play[0].empty() || play[0][0] == '-')) return fail("--play needs a level file");
    if (!play.empty()) o.levelFile = play[0];
    for (const std::string& problem : {CommandLine::Seed(seed, o.seed), CommandLine::MaxSeconds(maxSeconds, o.maxSeconds),
                                       CommandLine::NonEmpty(taps, o.tapsFile, "--taps needs a file"),
                                       CommandLine::NonEmpty(screenshot, o.screenshot, "--screenshot needs a file"),
                                       CommandLine::NonEmpty(input, o.inputFile, "--input needs a script file")})
        if (!problem.empty()) return fail(problem);
    const bool sized = size.has_value();
    if (size && !ScreenSize::Parse(*size, o.width, o.height)) return fail("--size needs WxH from 16 to 8192, for example 1080x2340");
    if (at) {
        auto t = engine::Invariant::ParseDouble(*at);
        if (!t || !(*t >= 0.0) || *t > 3600.0) return fail("--at needs seconds of play time from 0 to 3600");
        o.at = *t;
    }
    if (o.levelFile.empty()) return fail(std::string("no level file given (usage: ") + kUsage + ")");
    if (!o.screenshot.empty() && o.at < 0.0) return fail("--screenshot needs --at SECONDS");
    if (o.screenshot.empty() && o.at >= 0.0) return fail("--at goes with --screenshot");
    if (o.screenshot.empty() && !o.tapsFile.empty()) return fail("--taps goes with --screenshot (in a window, tap yourself)");
    if (!o.screenshot.empty() && !o.inputFile.empty()) return fail("--screenshot and --input do not go together (use shot in the script)");
    if (!sized) {
        const bool window = o.screenshot.empty() && o.inputFile.empty();
        o.width = window ? 540 : 1080;
        o.height = window ? 960 : 1920;
    }
    return o;
}

LevelPlayer::LevelPlayer(engine::platform::GameLoop& loop, std::shared_ptr<LevelInfo> level, Options options,
                         std::vector<HeadlessPlay::Tap> taps)
    : loop_(loop), options_(std::move(options)), level_(std::move(level)), taps_(std::move(taps)) {
    std::stable_sort(taps_.begin(), taps_.end(), [](const auto& a, const auto& b) { return a.seconds < b.seconds; });
    scene_ = engine::GameObject::Create("LevelPlayer");
    engine::GameObject::Create("SoundManager", scene_)->AddComponent<SoundManager>();
    SoundManager::Init();
    TouchManager::instance();
    StartPlay();
}

LevelPlayer::~LevelPlayer() {
    pauseClick_.Disconnect();
    play_.reset();
    if (scene_) engine::GameObject::Destroy(scene_);
    if (engine::Engine* e = engine::Engine::CurrentOrNull()) e->FlushDestroyed();
}

void LevelPlayer::StartPlay() {
    playRoot_ = engine::GameObject::Create("Play", scene_);
    HeadlessPlay::Options o;
    o.runner = options_.runner;
    o.seed = options_.seed ? *options_.seed : GameRandom::RandomSeed();
    o.maxSeconds = 3600.0f;
    o.beforeInit = [this](Game& game) { BuildScene(game); };
    play_ = std::make_unique<HeadlessPlay>(level_, o);
    hud_ = Build(kHud, playRoot_.get());
    // The level's name at the foot; the runner's chain runs on under it, so it goes without.
    if (const LevelInfo* info = play_->game().levelInfo.get(); info && !options_.runner)
        SetText(hud_.get(), "LevelName", "Level " + info->id);
    if (engine::GameObject* b = hud_ ? hud_->Find("PauseButton") : nullptr)
        if (auto* button = b->GetComponent<engine::Button>())
            pauseClick_ = button->OnClick.Add([this] {
                SoundManager::PlaySoundFX("tap");
                TogglePause();
            });
    play_->game().helpWindowOpener = [this](HelpDetail& detail) { OpenHelpBubble(detail); };
    endTraced_ = false;
    TracePlayStart();
}

void LevelPlayer::TracePlayStart() {
    const LevelInfo* info = play_->game().levelInfo.get();
    PlayTrace::Start("file", info ? info->id : std::string(), options_.runner ? GamePlacement::Runner : GamePlacement::Level);
}

void LevelPlayer::TracePlayEnd() {
    if (endTraced_ || play_->outcome() == HeadlessPlay::Outcome::None) return;
    endTraced_ = true;
    if (engine::Trace::enabled()) PlayTrace::End(play_->ReportJSON());
}

void LevelPlayer::Restart() {
    // Called between frames: the old play and everything around it go at once.
    pauseClick_.Disconnect();
    openHelp_.Reset();
    play_.reset();
    if (engine::GameObject* root = playRoot_.get()) engine::GameObject::Destroy(root);
    if (engine::Engine* e = engine::Engine::CurrentOrNull()) e->FlushDestroyed();
    outcomeShown_ = false;
    paused_ = false;
    endSeenFor_ = 0.0f;
    helpShownFor_ = 0.0f;
    nextTap_ = 0;
    StartPlay();
}

void LevelPlayer::BuildScene(Game& game) {
    // The background of the level's skin behind everything, then the camera of the mode, which
    // follows the play from its start.
    const std::string skin = game.skin ? game.skin->backgroundSkinId : std::string("1");
    engine::GameObject* root = playRoot_.get();
    if (!engine::Templates::Instantiate("Game/Skin" + skin + "/Background", root))
        engine::Templates::Instantiate("Game/Skin1/Background", root);
    engine::GameObject* cam = engine::Templates::Instantiate(options_.runner ? "Game/RunnerCamera" : "Game/LevelCamera", root);
    if (!cam) return;
    camera_ = cam;
    if (auto* lc = cam->GetComponent<LevelCamera>()) lc->SetGame(&game);
    if (auto* rc = cam->GetComponent<RunnerCamera>()) rc->SetGame(&game);
}

void LevelPlayer::OpenHelpBubble(HelpDetail& detail) {
    CloseHelpBubble();
    engine::GameObject* bubble = Build(kHelpBubble, playRoot_.get());
    if (!bubble) {
        detail.OnHelpWindowHideComplete();
        return;
    }
    helpBubble_ = bubble;
    openHelp_ = &detail;
    helpShownFor_ = 0.0f;
    const DetailInfo* info = detail.info;
    SetText(bubble, "Card/Message", info && !info->text.empty() ? Strings::Text(info->text) : std::string());

    // Ring on the detail's place, card above or below it, in canvas units.
    const engine::Screen& screen = engine::Screen::Current();
    engine::Camera* cam = camera_ ? camera_->GetComponent<engine::Camera>() : nullptr;
    if (!cam) return;
    // Canvas units per pixel: the canvas matches the width on screens narrower than 9:16 and the
    // height on the others (as the canvas adjuster sets it).
    const float w = static_cast<float>(std::max(1, screen.width())), h = static_cast<float>(std::max(1, screen.height()));
    const float perPixel = w / h < 0.5625f ? 1080.0f / w : 1920.0f / h;
    const float canvasHeight = h * perPixel;
    const engine::Vector3 at = cam->WorldToScreenPoint(detail.gameObject()->position()) * perPixel;
    const float unit = cam->PixelsPerUnit(screen) * perPixel;
    const float ring = std::max(160.0f, 2.0f * (info && info->radius > 0.0f ? info->radius : 1.2f) * unit);
    if (auto* rt = bubble->Find("Ring") ? bubble->Find("Ring")->GetComponent<engine::RectTransform>() : nullptr) {
        rt->SetSizeDelta({ring, ring, 0.0f});
        rt->SetAnchoredPosition({at.x, at.y, 0.0f});
    }
    if (auto* rt = bubble->Find("Card") ? bubble->Find("Card")->GetComponent<engine::RectTransform>() : nullptr) {
        // The side the detail names, else where there is more room.
        const std::string side = info ? info->kind : std::string();
        const bool above = side == "t" || (side != "b" && at.y < canvasHeight * 0.45f);
        // Ring edge, then the pointer (80 units), then the card's half height (165).
        const float edge = above ? at.y + ring * 0.5f : at.y - ring * 0.5f;
        const float y = above ? edge + 80.0f + 165.0f : edge - 80.0f - 165.0f;
        rt->SetAnchoredPosition({0.0f, y, 0.0f});
        // The pointer between the card and the ring, its tip towards the ring.
        if (engine::GameObject* p = bubble->Find("Pointer")) {
            const float py = above ? edge + 42.0f : edge - 42.0f;
            p->SetLocalRotation(above ? 0.0f : 180.0f);
            if (auto* prt = p->GetComponent<engine::RectTransform>()) prt->SetAnchoredPosition({at.x, py, 0.0f});
        }
    }
}

void LevelPlayer::CloseHelpBubble() {
    if (engine::GameObject* b = helpBubble_.get()) engine::GameObject::Destroy(b);
    helpBubble_.Reset();
    if (HelpDetail* d = openHelp_.get()) {
        openHelp_.Reset();
        d->OnHelpWindowHideComplete();
    }
}

void LevelPlayer::TogglePause() {
    if (outcomeShown_ || helpBubble_) return;
    paused_ = !paused_;
    play_->game().SetPaused(paused_);
    ShowPauseMark(paused_);
    engine::GameObject* icon = hud_ ? hud_->Find("PauseButton/Icon") : nullptr;
    if (auto* image = icon ? icon->GetComponent<engine::Image>() : nullptr) image->sprite = paused_ ? "UI/icon_play" : "UI/icon_pause";
}

void LevelPlayer::UpdateHud() {
    engine::GameObject* hud = hud_.get();
    if (!hud) return;
    const Game& game = play_->game();
    const CharactersManager* cm = game.charactersManager.get();
    const float battery = std::clamp(cm ? cm->heroStats.battery : 1.0f, 0.0f, 1.0f);
    SetText(hud, "Battery/Value", fmt::format("{}%", static_cast<int>(std::lround(battery * 100.0f))));
    if (auto* fill = hud->Find("Battery/Fill") ? hud->Find("Battery/Fill")->GetComponent<engine::Image>() : nullptr) {
        fill->fillAmount = battery;
        if (cm)
            for (Hero* hero : cm->GetHeroes())
                if (hero) {
                    fill->color = hero->BatteryColor(battery);
                    break;
                }
    }
    const int seconds = static_cast<int>(std::floor(std::max(0.0f, game.playTime())));
    SetText(hud, "Clock/Time", fmt::format("{}:{:02}", seconds / 60, seconds % 60));
    SetText(hud, "Bits/Value", std::to_string(game.bits));
}

void LevelPlayer::ShowPauseMark(bool shown) {
    if (!shown) {
        if (engine::GameObject* m = pauseMark_.get()) engine::GameObject::Destroy(m);
        pauseMark_.Reset();
    } else if (!pauseMark_) {
        pauseMark_ = Build(kPauseMark, playRoot_.get());
    }
}

void LevelPlayer::ShowOutcome() {
    outcomeShown_ = true;
    CloseHelpBubble();
    ShowPauseMark(false);
    engine::GameObject* panel = Build(kOutcomePanel, playRoot_.get());
    engine::GameObject* card = panel ? panel->Find("Card") : nullptr;
    if (!card) return;
    const Game& game = play_->game();
    TaskSampler::Tasks tasks;
    if (game.levelInfo)
        for (auto& info : game.levelInfo->tasks)
            if (info && info->type != TaskType::None) tasks.push_back(std::make_shared<TaskProfile>(info));
    TaskSampler::SetTaskTempValues(tasks, game);
    // A level is won only when its main task (the first) holds at the end.
    std::string title = OutcomeTitle(*play_);
    const bool mainMet = tasks.empty() || tasks.front()->IsValueSatisfy(tasks.front()->tempValue());
    if (play_->outcome() == HeadlessPlay::Outcome::Win && !mainMet) title = "Goal not reached";
    const bool earnsStars = (play_->outcome() == HeadlessPlay::Outcome::Win && mainMet) ||
                            play_->outcome() == HeadlessPlay::Outcome::Finish;
    SetText(panel, "Card/Title", title);
    constexpr float kRowStep = 112.0f, kTop = -260.0f;
    for (size_t i = 0; i < tasks.size(); ++i) {
        const TaskProfile& t = *tasks[i];
        const TaskType type = t.info().type;
        std::string value = t.GetValueString(t.tempValue());
        if (value.empty()) value = "0";
        std::string goal = t.GetValueString(t.info().value);
        const bool met = t.IsValueSatisfy(t.tempValue());
        const std::string row = fmt::format(kOutcomeRow, i, kTop - kRowStep * static_cast<float>(i), TaskLabel(type),
                                            fmt::format("{}{}  ({} {}{})", value, TaskUnit(type), CompareSign(t.info().compare),
                                                        goal, TaskUnit(type)),
                                            met ? "3DDC84" : "FF6B6B", met ? "\u2713" : "\u2715");
        Build(row.c_str(), card);
    }
    // A star for every task met, over the card's top edge; the middle one a little higher.
    int metCount = 0;
    for (const auto& t : tasks) metCount += earnsStars && t->IsValueSatisfy(t->tempValue()) ? 1 : 0;
    for (size_t i = 0; i < tasks.size(); ++i) {
        const float middle = (static_cast<float>(tasks.size()) - 1.0f) * 0.5f;
        const float x = (static_cast<float>(i) - middle) * 170.0f;
        const bool lit = static_cast<int>(i) < metCount;
        const bool centre = std::fabs(static_cast<float>(i) - middle) < 0.1f;
        Build(fmt::format(kOutcomeStar, i, x, centre ? 60.0f : 30.0f, centre ? 190.0f : 150.0f,
                          lit ? "UI/star" : "UI/star_empty", lit ? "FFD54F" : "FFFFFFB0")
                  .c_str(),
              card);
    }
    std::string hint = tasks.empty() ? "This level has no tasks" : options_.screenshot.empty() ? "R plays again, Esc leaves" : "";
    const float height = 246.0f + kRowStep * static_cast<float>(std::max<size_t>(tasks.size(), 1)) + (hint.empty() ? 0.0f : 80.0f);
    if (auto* rt = card->GetComponent<engine::RectTransform>()) rt->SetSizeDelta({900.0f, height, 0.0f});
    SetText(panel, "Card/Hint", std::move(hint));
}

void LevelPlayer::PressDueTaps() {
    engine::InputState& input = loop_.input();
    if (pressHeld_) {
        input.MouseButton(0, false);
        pressHeld_ = false;
    }
    const float now = play_->game().playTime();
    engine::Camera* cam = camera_ ? camera_->GetComponent<engine::Camera>() : nullptr;
    while (nextTap_ < taps_.size() && taps_[nextTap_].seconds <= now) {
        const HeadlessPlay::Tap& tap = taps_[nextTap_++];
        RoutinesManager* rm = play_->game().routinesManager.get();
        Routine* routine = rm ? rm->GetRoutineById(tap.routineId) : nullptr;
        Node* node = routine ? routine->GetNodeById(tap.nodeId) : nullptr;
        if (!node || !cam) {
            engine::Log::Warn("LevelPlayer", "tap at {} s: node {} of routine {} is not there", tap.seconds, tap.nodeId,
                              tap.routineId);
            continue;
        }
        engine::Vector3 screen = cam->WorldToScreenPoint(node->gameObject()->position());
        screen.z = 0.0f;
        input.MouseMove(screen);
        input.MouseButton(0, true);
        pressHeld_ = true;
        break;  // one press a frame; the next waits for this one's release
    }
}

void LevelPlayer::BeforeFrame() {
    if (!taps_.empty()) PressDueTaps();
}

void LevelPlayer::AfterFrame() {
    const engine::InputState& input = loop_.input();
    if (helpBubble_) {
        helpShownFor_ += engine::Time::unscaledDeltaTime();
        const bool unattended = !options_.screenshot.empty() && helpShownFor_ >= kUnattendedHelpSeconds;
        const bool tapped = helpShownFor_ > 0.3f && (input.GetMouseButtonDown(0) || input.GetKeyDown(engine::KeyCode::Space) ||
                                                     (!input.touches().empty() && input.touches().front().phase == engine::TouchPhase::Began));
        if (unattended || tapped) CloseHelpBubble();
    } else if (input.GetKeyDown(engine::KeyCode::Space)) {
        TogglePause();
    }
    UpdateHud();
    TracePlayEnd();
    // The end card comes a moment after the end, so the last burst or the finish is seen.
    if (!outcomeShown_ && play_->outcome() != HeadlessPlay::Outcome::None) {
        endSeenFor_ += engine::Time::unscaledDeltaTime();
        if (endSeenFor_ >= kOutcomeDelay) ShowOutcome();
    }
}

int LevelPlayer::RunWindow() {
    loop_.onFramePresented = [this](long long) {
        play_->CountFrame();
        const engine::InputState& input = loop_.input();
        if (input.GetKeyDown(engine::KeyCode::Escape)) loop_.Quit();
        if (input.GetKeyDown(engine::KeyCode::R)) {
            Restart();
            return;
        }
        AfterFrame();
    };
    return loop_.Run();
}

int LevelPlayer::RunScript(engine::platform::DriverScript script) {
    loop_.onFramePresented = [this](long long) {
        play_->CountFrame();
        const engine::InputState& input = loop_.input();
        if (input.GetKeyDown(engine::KeyCode::R)) {
            Restart();
            return;
        }
        AfterFrame();
    };
    return ScriptedRun::Run(loop_, std::move(script), options_.maxSeconds);
}

void LevelPlayer::StepFrame() {
    loop_.input().BeginFrame();
    BeforeFrame();
    // The play's own step while it runs (it counts the frames of the report), then plain
    // frames so the end panel can come in.
    if (play_->isOver())
        engine::Engine::Current().Tick(HeadlessPlay::kFrameStep);
    else
        play_->Step();
    AfterFrame();
}

int LevelPlayer::RunScreenshot() {
    engine::platform::RenderDevice& device = loop_.device();
    const float at = static_cast<float>(options_.at);
    // Game time stands still in pauses (help bubbles) and after the end: allow for both.
    const long long maxFrames = static_cast<long long>(std::ceil(at / HeadlessPlay::kFrameStep)) * 4 + 1200;
    int afterEnd = 0;
    for (long long frame = 0; frame < maxFrames; ++frame) {
        StepFrame();
        const bool started = play_->game().playTime() > 0.0f || at <= 0.0f;
        // Play time stands still under a help bubble: a moment just past the bubble's shows it.
        const float now = play_->game().playTime();
        const bool reached = started && (now + HeadlessPlay::kFrameStep * 0.5f >= at ||
                                         (helpBubble_ && helpShownFor_ >= 0.5f && now + 0.1f >= at));
        if (outcomeShown_) ++afterEnd;
        if ((reached && !outcomeShown_) || afterEnd >= kOutcomeFrames) break;
        device.Present();
    }
    if (!device.SaveScreenshot(options_.screenshot)) {
        std::fprintf(stderr, "tiberon --play: cannot write %s\n", options_.screenshot.c_str());
        return 1;
    }
    device.Present();
    return 0;
}

int RunLevelPlayer(const std::vector<std::string>& args) {
    std::string error;
    auto options = LevelPlayer::ParseArguments(args, &error);
    if (!options) return Fail(error);

    auto text = HeadlessPlay::ReadInputFile(options->levelFile, &error);
    if (!text) return Fail(error);
    std::shared_ptr<LevelInfo> level = LevelInfo::Parse(*text, &error);
    if (!level) return Fail(options->levelFile + ": " + error);
    std::vector<HeadlessPlay::Tap> taps;
    if (!options->tapsFile.empty()) {
        auto tapsText = HeadlessPlay::ReadInputFile(options->tapsFile, &error);
        if (!tapsText) return Fail(error);
        auto parsed = HeadlessPlay::ParseTaps(*tapsText, &error);
        if (!parsed) return Fail(options->tapsFile + ": " + error);
        if (!HeadlessPlay::CheckTaps(*level, *parsed, options->runner, &error)) return Fail(options->tapsFile + ": " + error);
        taps = std::move(*parsed);
    }

    // A script is checked whole before anything starts.
    std::optional<engine::platform::DriverScript> script;
    if (!options->inputFile.empty()) {
        script = ScriptedRun::Load(options->inputFile);
        if (!script) return 2;
        ScriptedRun::UseHeadlessDrivers();
    }
    const bool offscreen = !options->screenshot.empty() || script;
    // A picture needs no sound card.
    if (offscreen) setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (options->trace) engine::Trace::Enable();
    if (options->seed) GameRandom::SetRunSeed(*options->seed);
    Localizing::Init();
    Info::Init();

    engine::Engine engine;
    engine::platform::GameLoop::Options loopOptions;
    loopOptions.width = options->width;
    loopOptions.height = options->height;
    loopOptions.offscreen = offscreen;
    loopOptions.sortingLayers = App::SortingLayers();
    loopOptions.title = std::string(App::kName) + " - " + std::filesystem::path(options->levelFile).filename().string();
    engine::platform::GameLoop loop(engine, loopOptions);
    if (!loop.ok()) {
        std::fprintf(stderr, "tiberon --play: cannot open the %s\n", offscreen ? "offscreen frame" : "window");
        return 1;
    }
    engine::EventSystem events;
    int status = 0;
    std::string report;
    {
        LevelPlayer player(loop, level, *options, std::move(taps));
        status = script ? player.RunScript(std::move(*script)) : offscreen ? player.RunScreenshot() : player.RunWindow();
        report = player.play().ReportJSON() + "\n";
    }
    // Under --trace standard output holds trace lines only: the play's "end" line has the report.
    if (!options->trace) std::fwrite(report.data(), 1, report.size(), stdout);
    std::fflush(stdout);
    return status;
}
