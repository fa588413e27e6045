#pragma once
// PagePoint: one dot of a pager's row of page points. The page shown lights its point (the
// alpha group fades to 1 in 0.5 s, the others to 0); a tap on a point asks for its page.
//
// Template fields: "canvasGroup" (object with an AlphaGroup: the lit look).
#include <string>

#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Templates.h"
#include "engine/Tween.h"
#include "engine/ui/AlphaGroup.h"

class PagePoint : public engine::Component {
public:
    static constexpr float kFadeDuration = 0.5f;

    engine::CallbackList<PagePoint*> OnSelect;
    engine::Ref<engine::AlphaGroup> canvasGroup;
    int index = -1;

    // The point of page `index` made from `source` under `container` ("Point" + its number), lit
    // when it is the page shown; null without a container or a template.
    template <typename T = PagePoint>
    static T* Make(const std::string& source, engine::GameObject* container, int index, bool lit) {
        engine::GameObject* o = container ? engine::Templates::Instantiate(source, container) : nullptr;
        T* point = o ? o->GetComponent<T>() : nullptr;
        if (!point) return nullptr;
        o->SetName("Point" + std::to_string(index + 1));
        point->index = index;
        if (point->canvasGroup) point->canvasGroup->SetAlpha(lit ? 1.0f : 0.0f);
        return point;
    }

    void SetSelected(bool selected);
    void OnButtonClick();
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;

private:
    engine::TweenHandle alphaTween_;
    engine::ScopedConnection click_;
};
