#pragma once
// TypingTextEffect: types a text out on its text widget letter by letter, one letter every
// 0.03 s of unscaled time; a text of n letters takes n + 1 steps (the first shows nothing) and
// OnShowComplete fires on the step that shows it whole. Letters are Unicode code points, so
// Cyrillic and Devanagari type out without broken characters.
#include <string>

#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"

class TypingTextEffect : public engine::Component {
public:
    static constexpr double kStep = 0.03;

    engine::CallbackList<> OnShowComplete;
    engine::Ref<engine::Text> textField;
    int shownLength = 0;
    double lastTime = 0.0;
    int mode = 1;  // 0 typing, 1 finished

    const std::string& text() const { return text_; }
    // Starts typing `text` from nothing.
    void ShowText(const std::string& text);
    // Shows `text` whole at once.
    void SetText(const std::string& text);

protected:
    void Awake() override;
    void Update() override;

private:
    // Byte length of the first `letters` code points of text_.
    size_t Prefix(int letters) const;
    int Letters() const;
    std::string text_;
};
