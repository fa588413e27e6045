#pragma once
// SkinProfile: whether the player has opened one skin of the catalogue. Skin "1" is always
// open; the others open when the level named by the skin's openLevelId is won. Not stored:
// the screens derive it from level progress.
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
