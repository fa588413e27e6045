#pragma once
// BoosterWindow: after a runner game ended by an empty battery (kind Charge) or a lost hero
// (kind Debugger), asks whether to use one of that kind. Open it with
// WindowsManager::ShowWindow<BoosterWindow>("BoosterWindow"), set `kind` in the same frame and
// listen to OnYes (the player uses one: the caller takes it from the profile) and OnNo; the
// level scene, which sits below the screens, does the same through BoosterOffer. With none of
// the kind, Yes opens "StoreWindow" and the window stays, its message following the counts as
// they change. Outside presses and the back key do nothing: it must be answered.
//
// Template fields: "icon" (Image), "message" (Text), "yesButton", "noButton" (Buttons), plus
// the PartsWindow fields.
#include <string_view>

#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "runtime/BoosterOffer.h"
#include "ui/PartsWindow.h"

class BoosterWindow : public PartsWindow, public BoosterOffer {
public:
    static constexpr const char* kType = kWindowType;

    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> message;

    static std::string_view KindName(Kind kind) { return kind == Kind::Charge ? "Charge" : "Debugger"; }
    // How many of the kind the player holds (a negative stored count reads as 0).
    int count() const;

    void OnYesButtonClick();
    void OnNoButtonClick();
    void OnOutsideClick() override {}

    void LoadFields(const engine::TemplateFields& fields) override;
    void AddTraceFields(engine::Trace::Fields& fields) const override { fields["kind"] = std::string(KindName(kind)); }

protected:
    void Awake() override;
    void Start() override;

private:
    void UpdateMessage();

    engine::Ref<engine::Button> yesButton_;
    engine::Ref<engine::Button> noButton_;
    engine::ConnectionGroup counts_;
};
