#pragma once
// About: the credits list, read from the "about" resource ({"strings": [{"type": ..., "value":
// {code: text}}]}, in display order). Each element becomes a copy of one item template chosen
// by its "type": "role" the role line, "copy" the copyright line (a link to our site), any
// other the name line; the copies are named "Item0", "Item1", … . It serves the scene "About"
// (with its own scrolling backdrop) and the about window, which lays its backdrop itself.
//
// Template fields: "sourceRoleItem", "sourceNameItem", "sourceCopyItem" (template paths),
// "list" (the object the items are made under; this object when absent), "scrollContent"
// (object with a RectTransform), "scrollView" (object with a ScrollView),
// "backgroundContainer" (object; without it no backdrop is made).
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "localization/LocalizedString.h"
#include "screens/ManualWindowSkinBackground.h"

class About : public engine::Component {
public:
    static constexpr const char* kResource = "about";
    // Room below the last line, so it scrolls clear of a banner and the safe area.
    static constexpr float kBottomRoom = 400.0f;

    struct Line {
        std::string type;
        LocalizedString value;
    };
    // The resource's lines; empty, with one log line, when it is unreadable or has no "strings"
    // array. Elements that are no objects are skipped.
    static std::vector<Line> Parse(std::string_view text);

    std::string sourceRoleItem;
    std::string sourceNameItem;
    std::string sourceCopyItem;
    engine::Ref<engine::GameObject> list;
    engine::Ref<engine::RectTransform> scrollContent;
    engine::Ref<ManualWindowSkinBackground> skinBackground;

    void OnScrollValueChange(const engine::Vector3& value);
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Start() override;

private:
    void Build();

    engine::Ref<engine::GameObject> backgroundContainer_;
    engine::Ref<engine::GameObject> scrollView_;
    engine::ScopedConnection scroll_;
};
