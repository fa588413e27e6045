#pragma once
// Bench: the plain backdrop scene "Bench" that `tiberon --open WINDOW [KEY=VALUE...]` starts
// in: the current skin's background, a title naming the window, a ReloadButton, and the window
// itself, once the scene is uncovered, opened by name through its registered opener (engine/OpenableWindows.h) or, for a
// window nobody registered, through WindowsManager alone. An opener's problem (a bad value)
// ends the run with one line on stderr and exit status 2.
//
// Template fields: "title" (Text).
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/OpenableWindows.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

class Bench : public engine::Component {
public:
    static constexpr const char* kScene = "Bench";

    engine::Ref<engine::Text> title;

    // The window the next bench opens (set once at start-up).
    static void Configure(engine::OpenableWindows::Request request) { request_ = std::move(request); }
    static const engine::OpenableWindows::Request& request() { return request_; }
    // Whether a window of that name can be opened without a registration (it has a template).
    static bool HasWindowTemplate(const std::string& window);

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void Open();

    engine::ScopedConnection opened_;
    static inline engine::OpenableWindows::Request request_;
};
