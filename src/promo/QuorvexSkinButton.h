#pragma once
// QuorvexSkinButton: the lobby's button to the catalogue of our other games, coloured by the
// current skin's menu colours; it is hidden in a run without a catalogue.
//
// Template fields: "back", "frame", "title", "flashFrame", "flashTitle" (objects with a
// Graphic).
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/ui/Graphic.h"

class QuorvexSkinButton : public engine::Component {
public:
    engine::Ref<engine::Graphic> back;
    engine::Ref<engine::Graphic> frame;
    engine::Ref<engine::Graphic> title;
    engine::Ref<engine::Graphic> flashFrame;
    engine::Ref<engine::Graphic> flashTitle;

    void OnButtonClick();
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowIfAvailable();

    engine::ScopedConnection click_;
    engine::ScopedConnection loadError_;
};
