#pragma once
// PreviewRoutinesManager: the routines manager of the level preview in the tasks window. It
// builds the level's main routine (without details) from the preview's own two-tone pieces,
// fits it into the preview's 456 x 554 area, centred, and tints every piece through four
// shared materials, so one change of a material recolours the whole preview. A skin change
// blends the four colours over 0.5 s (out-cubic, real time); a second change goes on from the
// colours reached so far.
#include <memory>

#include "engine/Color.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/Vector3.h"
#include "engine/render/Material.h"
#include "runtime/RoutinesManager.h"

class SkinInfo;
class SkinProfile;

class PreviewRoutinesManager : public RoutinesManager {
public:
    static constexpr float kAreaWidth = 456.0f;
    static constexpr float kAreaHeight = 554.0f;
    static constexpr float kMaxScale = 25.0f;
    static constexpr float kBlendSeconds = 0.5f;
    static constexpr const char* kShader = "UI/Default";

    // The live preview manager, read by preview nodes and paths when they are made.
    static PreviewRoutinesManager* instance() { return instance_.get(); }

    std::shared_ptr<engine::Material> previewBackMaterial;
    std::shared_ptr<engine::Material> previewFrameMaterial;
    std::shared_ptr<engine::Material> previewManualBackMaterial;
    std::shared_ptr<engine::Material> previewManualFrameMaterial;
    float skinFactor = 0.0f;
    engine::Color startBackColor, currentBackColor, endBackColor;
    engine::Color startFrameColor, currentFrameColor, endFrameColor;
    engine::Color startManualBackColor, currentManualBackColor, endManualBackColor;
    engine::Color startManualFrameColor, currentManualFrameColor, endManualFrameColor;

    void Init() override;
    void ChangeSkin(const SkinProfile& skin);
    void ChangeSkin(const SkinInfo& skin);
    // current = start blended to end by skinFactor; the materials take the current colours.
    void ApplyColors();
    bool isBlending() const { return skinTween_.isActive(); }

    // The fit of a routine's node records: scale and the routine's local position that
    // centres them; false for a routine without nodes.
    struct Fit {
        float scale = 1.0f;
        engine::Vector3 position;
    };
    static bool FitNodes(const RoutineInfo& routine, Fit& out);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnMainRoutineCreate(Routine& routine);
    void SetEndColors(const SkinInfo& skin);

    static inline engine::Ref<PreviewRoutinesManager> instance_;
    engine::TweenHandle skinTween_;
    engine::ScopedConnection mainCreated_;
};
