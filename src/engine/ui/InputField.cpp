/*
 * Keeps an edited string and mirrors it into a text widget. Typed text passes through Filter
 * before it joins text_, and each change of text or focus ends in Refresh, which rewrites the
 * shown text and the placeholder's visibility. Edits need the focus: Focus opens the way for
 * InsertText and PressKey, and EndEdit closes it and reports the final text.
 */
#include "engine/ui/InputField.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/Time.h"
#include "engine/Utf8.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace engine {

TIBERON_COMPONENT(InputField);

std::string InputField::Filter(const std::string& typed) const {
    std::string out;
    std::string current = text_;
    // The limit counts code points, not bytes, and includes the text already there: with limit 5
    // and three present, typing "abcd" adds "ab".
    size_t count = Utf8::CountWellFormed(current);
    Utf8::ForEach(typed, [&](const Utf8::CodePoint& unit) {
        if (!unit.wellFormed) return;  // malformed bytes are dropped
        const std::string_view cp = unit.bytes;
        if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) return;
        // A multi-byte code point leaves c at 0, which fails every content type except Standard.
        char c = cp.size() == 1 ? cp[0] : 0;
        if (cp.size() == 1 && (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)) return;  // control characters
        bool ok = true;
        // The sign and point rules must see the characters accepted so far in this call as well.
        // In DecimalNumber, typing "1.5" after "3." adds "15", because the second point is
        // refused.
        std::string sofar = current + out;
        switch (contentType) {
            case ContentType::IntegerNumber: ok = (c >= '0' && c <= '9') || (c == '-' && sofar.empty()); break;
            case ContentType::DecimalNumber:
                ok = (c >= '0' && c <= '9') || (c == '-' && sofar.empty()) ||
                     (c == '.' && sofar.find('.') == std::string::npos);
                break;
            case ContentType::Alphanumeric:
                ok = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
                break;
            case ContentType::Standard: break;
        }
        if (!ok) return;
        out += cp;
        ++count;
    });
    return out;
}

void InputField::SetText(const std::string& value) {
    // Filter measures against text_, so the old text must go first or it would use up the limit.
    text_.clear();
    text_ = Filter(value);
    Refresh();
}

void InputField::Focus() {
    if (!interactable || !AlphaGroup::Interactable(gameObject())) return;
    if (auto* es = EventSystem::CurrentOrNull()) es->SetFocus(this);
    focused_ = true;
    Refresh();
}

void InputField::EndEdit() {
    if (!focused_) return;
    // Cleared before anything else is told, so a nested EndEdit returns at once and OnEndEdit
    // fires once per edit.
    focused_ = false;
    if (auto* es = EventSystem::CurrentOrNull()) es->ClearFocus(this);
    Refresh();
    OnEndEdit.Invoke(text_);
}

void InputField::InsertText(const std::string& typed) {
    if (!focused_) return;
    std::string add = Filter(typed);
    if (add.empty()) return;
    text_ += add;
    Refresh();
    // Fires once per call, however many characters were added, and not at all when the filter
    // refused them all.
    OnValueChanged.Invoke(text_);
}

void InputField::PressKey(Key key) {
    if (!focused_) return;
    if (key == Key::Backspace) {
        if (text_.empty()) return;
        // UTF-8 continuation bytes have the top bits 10. For "a" followed by a two-byte letter, i
        // steps from 2 back to 1, and the erase leaves "a".
        size_t i = text_.size() - 1;
        while (i > 0 && (static_cast<unsigned char>(text_[i]) >> 6) == 2) --i;  // whole code point
        text_.erase(i);
        Refresh();
        OnValueChanged.Invoke(text_);
    } else {
        // Enter and Escape both end the edit and keep the typed text.
        EndEdit();
    }
}

void InputField::OnPointerClick(PointerEventData&) { Focus(); }

void InputField::OnDisable() {
    if (focused_) EndEdit();
}

void InputField::LateUpdate() {
    // Redrawn each frame only for the caret's blinking.
    if (focused_) Refresh();
}

void InputField::Refresh() {
    // The caret shows in even half seconds: at 1.2 s the product 2.4 is cut to 2 and it shows, at
    // 1.7 s it is 3 and hidden. It goes only into the widget's string, never into text_.
    if (Text* t = textComponent.get()) {
        // A caret that blinks twice a second while editing (real time: works while paused).
        bool caret = focused_ && static_cast<long long>(Time::unscaledTime() * 2.0) % 2 == 0;
        t->text = caret ? text_ + "|" : text_;
    }
    if (Graphic* p = placeholder.get()) p->gameObject()->SetActive(text_.empty() && !focused_);
}

void InputField::LoadFields(const TemplateFields& f) {
    if (auto* t = f.Get<Text>("textComponent")) textComponent = t;
    if (auto* p = f.Get<Graphic>("placeholder")) placeholder = p;
    std::string ct = f.String("contentType");
    if (ct == "IntegerNumber") contentType = ContentType::IntegerNumber;
    else if (ct == "DecimalNumber") contentType = ContentType::DecimalNumber;
    else if (ct == "Alphanumeric") contentType = ContentType::Alphanumeric;
    characterLimit = std::max(0, f.Int("characterLimit", characterLimit));
    interactable = f.Bool("interactable", interactable);
    // Last, because SetText filters with the content type and limit loaded above.
    if (f.Has("text")) SetText(f.String("text"));
}

}  // namespace engine
