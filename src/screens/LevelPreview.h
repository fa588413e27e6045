#pragma once
// LevelPreview: the live miniature of the current level's main routine in the tasks window's
// preview header. When first enabled it plays the level in a game of placement Preview (no
// characters: nothing moves) and, once the routine is built, shows its window part. Without a
// current level, a main routine or nodes there is no preview (the part stays hidden).
//
// Template fields: "windowPart" (object with a WindowPart; this object's by default),
// "view" (object with the CameraView that shows the routine; this object's by default).
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/Component.h"
#include "engine/ui/CameraView.h"
#include "runtime/Game.h"
#include "ui/WindowPart.h"

class Routine;

class LevelPreview : public engine::Component {
public:
    engine::Ref<WindowPart> windowPart;
    engine::Ref<engine::CameraView> view;
    engine::Ref<Game> game;

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Start() override;

private:
    void OnMainRoutineCreate(Routine& routine);
    engine::ScopedConnection mainCreated_;
};
