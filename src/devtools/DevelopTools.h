#pragma once
// DevelopTools: the way to the developer window, on an object that lives for the whole run.
// Ctrl+Shift+D opens the window in any scene. A developer run (`tiberon --developer`) also
// puts a DevelopButton in the lower left corner of every scene after the splash
// ("UI/DevelopButton", above the banner, drawn under the windows; traced runs get its ready
// line, named "DevelopButton") and opens the window once, when the intro has loaded.
#include "engine/Component.h"
#include "engine/Connection.h"

class DevelopTools : public engine::Component {
public:
    static constexpr const char* kButtonTemplate = "UI/DevelopButton";
    static constexpr const char* kButtonName = "DevelopButton";

    // Read by the next DevelopTools and by every DevelopButton.
    static void Configure(bool developer) { developer_ = developer; }
    static bool developer() { return developer_; }

    // Shows the developer window on top of everything open unless it is open already.
    static void OpenWindow();

protected:
    void Awake() override;
    void Update() override;

private:
    void OnSceneLoaded();

    static inline bool developer_ = false;
    engine::ScopedConnection loaded_;
    bool openedAtIntro_ = false;
};
