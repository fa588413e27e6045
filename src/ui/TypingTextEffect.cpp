/*
 * Types a text by cutting an ever longer prefix of it into the widget on a timer. ShowText resets
 * the state that Update then advances step by step, while SetText jumps to the finished state.
 * Lengths are counted in code points and become byte offsets only when Prefix cuts.
 */
#include "ui/TypingTextEffect.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Utf8.h"

TIBERON_COMPONENT(TypingTextEffect);

void TypingTextEffect::Awake() { textField = gameObject()->GetComponent<engine::Text>(); }

int TypingTextEffect::Letters() const { return static_cast<int>(engine::Utf8::Length(text_)); }

size_t TypingTextEffect::Prefix(int letters) const {
    size_t i = 0;
    for (int seen = 0; i < text_.size() && seen < letters; ++seen) i += engine::Utf8::At(text_, i).bytes.size();
    return i;
}

void TypingTextEffect::ShowText(const std::string& text) {
    text_ = text;
    if (auto* t = textField.get()) t->SetText("");
    mode = 0;
    shownLength = 0;
    lastTime = engine::Time::unscaledTime();
}

void TypingTextEffect::SetText(const std::string& text) {
    text_ = text;
    if (auto* t = textField.get()) t->SetText(text_);
    mode = 1;
    shownLength = Letters() + 1;
}

void TypingTextEffect::Update() {
    auto* t = textField.get();
    if (text_.empty() || !t) return;
    if (mode != 0) return;
    double now = engine::Time::unscaledTime();
    if (now - lastTime < kStep - 1e-9) return;
    t->SetText(text_.substr(0, Prefix(shownLength)));
    ++shownLength;
    lastTime = now;
    // For "abc" the steps show 0, 1, 2 and 3 letters; then shownLength is 4, more than 3, and
    // typing ends.
    if (shownLength > Letters()) {
        mode = 1;
        OnShowComplete.Invoke();
    }
}
