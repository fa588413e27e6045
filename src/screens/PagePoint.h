#pragma once
// PagePoint: one dot of a pager's row of page points. The page shown lights its point (the
// alpha group fades to 1 in 0.5 s, the others to 0); a tap on a point asks for its page.
//
// Template fields: "canvasGroup" (object with an AlphaGroup: the lit look).
#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/ui/AlphaGroup.h"

class PagePoint : public engine::Component {
public:
    static constexpr float kFadeDuration = 0.5f;

    engine::CallbackList<PagePoint*> OnSelect;
    engine::Ref<engine::AlphaGroup> canvasGroup;
    int index = -1;

    void SetSelected(bool selected);
    void OnButtonClick();
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;

private:
    engine::TweenHandle alphaTween_;
    engine::ScopedConnection click_;
};
