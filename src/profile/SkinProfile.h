#pragma once
// SkinProfile: one skin of the catalogue as the player has it. Skin "1" is always open; the
// level scene opens another when the level named by its openLevelId is won. The state lives
// only in memory: which skins the player may pick is judged from level progress (the campaign
// lists' IsSkinLocked).
#include "engine/CallbackList.h"
#include "level/SkinInfo.h"
#include "profile/SkinState.h"

class SkinProfile {
public:
    engine::CallbackList<SkinProfile&> OnChange;

    explicit SkinProfile(SkinInfo info);
    SkinProfile(const SkinProfile&) = delete;
    SkinProfile& operator=(const SkinProfile&) = delete;

    const SkinInfo& info() const { return info_; }
    SkinState state() const { return state_; }
    // Raises OnChange when the state changes.
    void SetState(SkinState state);
    // Closed again, except the default skin.
    void Clear();

private:
    bool IsDefault() const { return info_.id == "1"; }

    SkinInfo info_;
    SkinState state_;
};
