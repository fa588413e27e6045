#pragma once
// BackButton: goes back to a named scene, on a press of the button on its object or on the
// back key (Escape) while no window is open, so one press never both closes a window and
// leaves the screen.
//
// Template fields: "scene", "backByEsc".
#include <string>

#include "engine/Component.h"
#include "engine/Connection.h"

class BackButton : public engine::Component {
public:
    std::string scene;
    bool backByEsc = true;

    void OnButtonClick();
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::ScopedConnection click_;
};
