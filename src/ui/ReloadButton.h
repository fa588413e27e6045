#pragma once
// ReloadButton: loads the scene it is in again, on a press of the button on its object (the
// bench scene's way to try a window from a fresh start).
#include "engine/Component.h"
#include "engine/Connection.h"

class ReloadButton : public engine::Component {
public:
    void OnButtonClick();

protected:
    void Awake() override;

private:
    engine::ScopedConnection click_;
};
