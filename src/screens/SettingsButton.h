#pragma once
// SettingsButton: the lobby's button that opens the settings window.
#include "engine/Component.h"
#include "engine/Connection.h"

class SettingsButton : public engine::Component {
public:
    void OnButtonClick();

protected:
    void Awake() override;

private:
    engine::ScopedConnection click_;
};
