/*
 * Tracks whether one skin is open, and tells listeners when SetState really changes that.
 */
#include "profile/SkinProfile.h"

SkinProfile::SkinProfile(SkinInfo info)
    : info_(std::move(info)), state_(IsDefault() ? SkinState::Opened : SkinState::Closed) {}

void SkinProfile::SetState(SkinState state) {
    if (state == state_) return;
    state_ = state;
    OnChange(*this);
}

// Sets the field directly, so OnChange is not raised.
void SkinProfile::Clear() { state_ = IsDefault() ? SkinState::Opened : SkinState::Closed; }
