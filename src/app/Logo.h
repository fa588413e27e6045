#pragma once
// Logo: the game's title, shown piece by piece: a second after it appears, its parts start
// one after another, 0.075 s apart (real time).
//
// Template fields: "parts" (list of objects with a LogoPart; when absent, those below it).
#include <vector>

#include "app/LogoPart.h"
#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Ref.h"

class Logo : public engine::Component {
public:
    std::vector<engine::Ref<LogoPart>> parts;
    bool shown = false;

    void Show();
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Coroutine ShowParts();
};
