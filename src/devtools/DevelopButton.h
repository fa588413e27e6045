#pragma once
// DevelopButton: opens the developer window. In normal play it hides itself the moment it is
// first enabled, so a player never meets it; in a developer run (DevelopTools) it stays.
#include "engine/Component.h"
#include "engine/Connection.h"

class DevelopButton : public engine::Component {
public:
    static constexpr const char* kWindow = "DevelopWindow";

    void OnClick();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::ScopedConnection click_;
    bool enabledOnce_ = false;
};
