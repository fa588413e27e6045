/*
 * Builds a small copy of the level's main routine and colours it through four shared materials.
 * Awake publishes the instance, Init creates the materials and then the routine, and the pieces
 * pick the materials up as they wake, so that order must hold. When the routine reports its
 * creation, the fit is computed from its node records and applied. Colour changes set start and
 * end colours, and ApplyColors writes the blend into the materials.
 */
#include "screens/PreviewRoutinesManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Trace.h"
#include "engine/Tweens.h"
#include "level/Info.h"
#include "level/LevelInfo.h"
#include "level/NodeInfo.h"
#include "level/RoutineInfo.h"
#include "level/SkinInfo.h"
#include "profile/Profile.h"
#include "profile/SkinProfile.h"
#include "runtime/Game.h"
#include "runtime/Routine.h"

TIBERON_COMPONENT(PreviewRoutinesManager);

void PreviewRoutinesManager::Awake() {
    RoutinesManager::Awake();
    instance_ = this;
}

void PreviewRoutinesManager::OnDestroy() {
    // A newer preview may have taken the place already: only this one's own entry goes.
    if (instance_.get() == this) instance_.Reset();
    // The tween's callbacks write to this object, so it is stopped before the base class tears
    // down.
    skinTween_.Kill();
    RoutinesManager::OnDestroy();
}

void PreviewRoutinesManager::Init() {
    RoutinesManager::Init();
    // Created before CreateRoutine, because pieces copy these pointers when they wake and would
    // otherwise hold null.
    previewBackMaterial = engine::Material::Create(kShader);
    previewFrameMaterial = engine::Material::Create(kShader);
    previewManualBackMaterial = engine::Material::Create(kShader);
    previewManualFrameMaterial = engine::Material::Create(kShader);
    if (const auto& skin = Profile::currentSkin()) {
        SetEndColors(skin->info());
    } else if (const SkinInfo* first = Info::GetSkin("1")) {
        SetEndColors(*first);
    }
    // With start equal to end, the skin's colours show at once, and the current colours are set
    // for a later ChangeSkin to start from.
    startBackColor = endBackColor;
    startFrameColor = endFrameColor;
    startManualBackColor = endManualBackColor;
    startManualFrameColor = endManualFrameColor;
    skinFactor = 0.0f;
    ApplyColors();

    Game* g = game.get();
    if (!g || !g->levelInfo) return;
    RoutineInfo* info = g->levelInfo->mainRoutine;
    if (!info) return;
    Routine* routine = CreateRoutine(info);
    if (!routine) return;
    routine->isMain = true;
    routine->hasDetails = false;
    // The handler is attached after CreateRoutine returns, so it relies on OnCreate firing later.
    // It disconnects itself to run once.
    mainCreated_ = routine->OnCreate.Add([this](Routine& r) {
        mainCreated_.Disconnect();
        OnMainRoutineCreate(r);
    });
    mainRoutine = routine;
}

bool PreviewRoutinesManager::FitNodes(const RoutineInfo& routine, Fit& out) {
    // The bounds start inverted, so if no node has finite coordinates the minimum stays above the
    // maximum and the check below returns false.
    float minX = std::numeric_limits<float>::infinity(), maxX = -minX, minY = minX, maxY = -minX;
    for (const auto& n : routine.nodes) {
        if (!n || !std::isfinite(n->x) || !std::isfinite(n->y)) continue;
        minX = std::min(minX, n->x);
        maxX = std::max(maxX, n->x);
        // The records' y runs opposite to the local y axis, hence the sign.
        minY = std::min(minY, -n->y);
        maxY = std::max(maxY, -n->y);
    }
    if (!(minX <= maxX) || !(minY <= maxY)) return false;
    const float w = maxX - minX, h = maxY - minY;
    out.position = engine::Vector3(-minX - w * 0.5f, -minY - h * 0.5f, 0.0f);
    // The added 2 leaves a margin of one unit on each side and keeps the divisor above zero for a
    // single node. Nodes spanning 17 by 10 give min(456 / 19, 554 / 12, 25) = 24.
    out.scale = std::min({kAreaWidth / (w + 2.0f), kAreaHeight / (h + 2.0f), kMaxScale});
    return true;
}

void PreviewRoutinesManager::OnMainRoutineCreate(Routine& routine) {
    Fit fit;
    if (!routine.info || !FitNodes(*routine.info, fit)) return;
    // The shift goes on the routine and the scale on this object, so the shift stays in unscaled
    // node units.
    routine.gameObject()->SetLocalPosition(fit.position);
    gameObject()->SetLocalScale(engine::Vector3(fit.scale, fit.scale, fit.scale));
    if (engine::Trace::enabled()) {
        const Game* g = game.get();
        const std::string id = g && g->levelInfo ? g->levelInfo->id : std::string();
        // At most nine digits, so std::stoi cannot overflow a 32-bit int; other ids are traced as
        // text.
        const bool number = !id.empty() && id.size() < 10 && std::all_of(id.begin(), id.end(), [](char c) { return c >= '0' && c <= '9'; });
        engine::Trace::Emit("preview", {{"level", number ? engine::Trace::Fields(std::stoi(id)) : engine::Trace::Fields(id)},
                                        {"scale", fit.scale},
                                        {"position", engine::Trace::Fields::array({fit.position.x, fit.position.y})}});
    }
}

void PreviewRoutinesManager::SetEndColors(const SkinInfo& skin) {
    endBackColor = skin.previewBackColor;
    endFrameColor = skin.previewFrameColor;
    endManualBackColor = skin.previewManualBackColor;
    endManualFrameColor = skin.previewManualFrameColor;
}

void PreviewRoutinesManager::ApplyColors() {
    currentBackColor = engine::Color::Lerp(startBackColor, endBackColor, skinFactor);
    currentFrameColor = engine::Color::Lerp(startFrameColor, endFrameColor, skinFactor);
    currentManualBackColor = engine::Color::Lerp(startManualBackColor, endManualBackColor, skinFactor);
    currentManualFrameColor = engine::Color::Lerp(startManualFrameColor, endManualFrameColor, skinFactor);
    // The checks let this run before Init has made the materials.
    if (previewBackMaterial) previewBackMaterial->color = currentBackColor;
    if (previewFrameMaterial) previewFrameMaterial->color = currentFrameColor;
    if (previewManualBackMaterial) previewManualBackMaterial->color = currentManualBackColor;
    if (previewManualFrameMaterial) previewManualFrameMaterial->color = currentManualFrameColor;
}

void PreviewRoutinesManager::ChangeSkin(const SkinProfile& skin) { ChangeSkin(skin.info()); }

void PreviewRoutinesManager::ChangeSkin(const SkinInfo& skin) {
    skinTween_.Kill();
    // Starting from the colours on screen avoids a jump when a blend is interrupted, since factor
    // 0 then matches what is shown.
    startBackColor = currentBackColor;
    startFrameColor = currentFrameColor;
    startManualBackColor = currentManualBackColor;
    startManualFrameColor = currentManualFrameColor;
    SetEndColors(skin);
    skinFactor = 0.0f;
    skinTween_ = engine::Tweens::Float(lifeToken(), 0.0f, 1.0f, kBlendSeconds, [this](float f) {
                     skinFactor = f;
                     ApplyColors();
                 })
                     .SetEase(engine::Ease::OutCubic)
                     .SetUnscaled()
                     .OnComplete([this] { skinTween_ = {}; });
}
