#pragma once
// PreviewNode: a node of the level preview. It only shows where the node is: a back and a
// frame picture tinted by the preview manager's shared back and frame materials. It takes no
// taps and no runner ever reaches it.
//
// Template fields: "back", "frame" (objects with a SpriteRenderer, each optional), plus the
// Node fields.
#include "engine/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "runtime/Node.h"

class PreviewRoutinesManager;

class PreviewNode : public Node {
public:
    engine::Ref<engine::SpriteRenderer> back;
    engine::Ref<engine::SpriteRenderer> frame;

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    // Gives the pictures their materials (manual nodes take the manual pair).
    virtual void TakeMaterials(const PreviewRoutinesManager& manager);
};
