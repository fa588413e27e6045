#pragma once
// BitsIndicator: the bits collected, either as a number beside one icon or as a row of up to
// six icons that light one by one (a level whose bit task asks for six or fewer). The icons are
// copies of a template icon, laid side by side `spacing` canvas units apart.
//
// Template fields: "sourceIcon" (the place of the first icon, removed once the row is made),
// "iconTemplate" (resource of one icon), "spacing", plus the TaskIndicator fields.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "tasks/TaskIndicator.h"

class BitsIndicator : public TaskIndicator {
public:
    static constexpr int kMaxIcons = 6;

    engine::Ref<engine::GameObject> sourceIcon;
    std::vector<engine::Ref<TaskIndicatorIcon>> icons;
    bool showValue = true;
    int oldBits = -1;
    float spacing = 90.0f;
    // The template each icon is made from.
    std::string iconTemplate = "Scenes/Level/BitIcon";

    BitsIndicator() : TaskIndicator(TaskType::CollectBits) {}
    void OnLanguageChange() override;
    // How many icons a level task with this target shows, and whether with a number: a
    // target below 1 or above six gives one icon and the number.
    static int IconsFor(float target, bool* withValue);

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Start() override;
    void MakeIcons(int count);
    void Update() override;
};
