/*
 * Builds a game for the current level on this object and shows the window part once the level's
 * main routine reports that it has been created. Start checks the level, builds and initialises
 * the game, then subscribes to the routine, and OnMainRoutineCreate finishes the display.
 */
#include "screens/LevelPreview.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateFields.h"
#include "level/LevelInfo.h"
#include "level/RoutineInfo.h"
#include "profile/Profile.h"
#include "runtime/Routine.h"
#include "screens/PreviewRoutinesManager.h"
#include "screens/WindowedGame.h"
#include "ui/WindowsManager.h"

TIBERON_COMPONENT(LevelPreview);

void LevelPreview::LoadFields(const engine::TemplateFields& fields) {
    if (auto* p = fields.Get<WindowPart>("windowPart")) windowPart = p;
    if (auto* v = fields.Get<engine::CameraView>("view")) view = v;
}

void LevelPreview::Start() {
    if (!windowPart) windowPart = gameObject()->GetComponent<WindowPart>();
    if (!view) view = gameObject()->GetComponent<engine::CameraView>();
    WindowsManager::SetUpView(view.get());

    const std::shared_ptr<LevelInfo> level = Profile::currentLevel ? Profile::currentLevel->info() : nullptr;
    const RoutineInfo* main = level ? level->mainRoutine : nullptr;
    // main is null whenever level is, so the message tests level first to name the earliest thing
    // that is absent.
    if (!main || main->nodes.empty()) {
        engine::Log::Warn("LevelPreview", "no preview: {}", !level ? "no current level" : !main ? "the level has no main routine" : "its main routine has no nodes");
        return;
    }
    Game* g = WindowedGame::Build<PreviewRoutinesManager>(gameObject(), GamePlacement::Preview, false);
    game = g;
    g->interactive = false;
    g->Init(level);
    if (Routine* r = g->routinesManager ? g->routinesManager->mainRoutine.get() : nullptr)
        mainCreated_ = r->OnCreate.Add([this](Routine& routine) {
            // Dropping the connection on the first call keeps a later OnCreate from showing the
            // part again.
            mainCreated_.Disconnect();
            OnMainRoutineCreate(routine);
        });
}

void LevelPreview::OnMainRoutineCreate(Routine& routine) {
    // The layer is set first, so the part appears with its routine already in place.
    WindowedGame::PutOnWindowsLayer(routine.gameObject());
    if (WindowPart* p = windowPart.get()) p->Show(0.0f, false);
}
