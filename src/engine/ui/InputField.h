#pragma once
// InputField: an editable line of text. A click focuses it (the event system then sends it
// typed text and editing keys); Enter or a click elsewhere ends the edit. It shows its text in
// `textComponent` (with a caret while focused) and `placeholder` while empty. Typed text is
// filtered by contentType and cut at characterLimit code points (0 = no limit); malformed UTF-8
// is dropped.
#include <string>

#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Text;
class Graphic;

class InputField : public Component, public PointerHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };
    enum class Key { Backspace, Enter, Escape };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;
    bool interactable = true;

    CallbackList<const std::string&> OnValueChanged;
    CallbackList<const std::string&> OnEndEdit;

    const std::string& text() const { return text_; }
    // Sets the text as typed text would be (filtered and limited), without events.
    void SetText(const std::string& value);
    bool isFocused() const { return focused_; }
    void Focus();
    void EndEdit();

    // Typed text (UTF-8) and editing keys; ignored unless focused.
    void InsertText(const std::string& typed);
    void PressKey(Key key);

    bool HandlesClick() const override { return true; }
    void OnPointerClick(PointerEventData& e) override;

    void LoadFields(const TemplateFields& fields) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    // The part of `typed` that may follow the current text.
    std::string Filter(const std::string& typed) const;
    void Refresh();

    std::string text_;
    bool focused_ = false;
};

}  // namespace engine
