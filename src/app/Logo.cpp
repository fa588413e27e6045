/*
 * Collects the title's parts from the template or, failing that, from its children, then starts
 * them in turn from a coroutine. Awake must fill the list before OnEnable begins the show.
 */
#include "app/Logo.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"

TIBERON_COMPONENT(Logo);

void Logo::LoadFields(const engine::TemplateFields& f) {
    // Names that match no object, or an object without a LogoPart, are skipped.
    for (const auto& entry : engine::Json::GetArray(f.json(), "parts"))
        if (engine::GameObject* o = f.root().Find(engine::Json::AsString(entry)))
            if (auto* p = o->GetComponent<LogoPart>()) parts.emplace_back(p);
}

void Logo::Awake() {
    if (parts.empty())
        for (LogoPart* p : gameObject()->GetComponentsInChildren<LogoPart>(true)) parts.emplace_back(p);
}

void Logo::OnEnable() { Show(); }

void Logo::Show() {
    // The flag is not reset here, so enabling the logo again does not replay it.
    if (shown) return;
    shown = true;
    StartCoroutine(ShowParts());
}

engine::Coroutine Logo::ShowParts() {
    co_await engine::WaitRealSeconds{1.0f};
    for (auto& p : parts) {
        // The wait comes before each part, so the first starts at 1.075 s and the third at 1.225
        // s.
        co_await engine::WaitRealSeconds{0.075f};
        if (LogoPart* part = p.get()) part->Show(0.0f, false);
    }
}
