/*
 * Builds the credits once, in Start: the resource text goes through Parse into lines, and Build
 * turns each line into an item made from one of three templates. The backdrop is attached first,
 * because Build ends by aligning it with the scroll content; after that, scroll events keep it
 * aligned through the same handler.
 */
#include "screens/About.h"

#include "engine/ComponentRegistry.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TemplateFields.h"
#include "engine/Templates.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollView.h"
#include "screens/AboutItem.h"
#include "screens/CoverWindow.h"

TIBERON_COMPONENT(About);

std::vector<About::Line> About::Parse(std::string_view text) {
    std::vector<Line> lines;
    auto parsed = engine::Json::Parse(text);
    // A failed parse, a root that is no object and an absent "strings" all end as a null pointer,
    // so the single check below covers them.
    const engine::Json::Value* strings = parsed && parsed.value.is_object() ? engine::Json::Find(parsed.value, "strings")
                                                                            : nullptr;
    if (!strings || !strings->is_array()) {
        engine::Log::Warn("About", "\"{}\" has no \"strings\" list: no credits shown", kResource);
        return lines;
    }
    for (const auto& element : *strings) {
        if (!element.is_object()) continue;
        Line line;
        line.type = engine::Json::GetString(element, "type");
        // A line whose value is missing or no object is still added, with an empty
        // LocalizedString, so it keeps its place in the list.
        if (const auto* value = engine::Json::Find(element, "value"); value && value->is_object())
            line.value = LocalizedString(*value);
        lines.push_back(std::move(line));
    }
    return lines;
}

void About::LoadFields(const engine::TemplateFields& f) {
    sourceRoleItem = f.String("sourceRoleItem", sourceRoleItem);
    sourceNameItem = f.String("sourceNameItem", sourceNameItem);
    sourceCopyItem = f.String("sourceCopyItem", sourceCopyItem);
    list = f.Object("list");
    if (auto* r = f.Get<engine::RectTransform>("scrollContent")) scrollContent = r;
    scrollView_ = f.Object("scrollView");
    backgroundContainer_ = f.Object("backgroundContainer");
}

void About::Start() {
    if (engine::GameObject* container = backgroundContainer_.get())
        skinBackground = CoverWindow::AttachSkinBackground(container, scrollContent.get());
    if (engine::GameObject* s = scrollView_.get())
        if (auto* view = s->GetComponent<engine::ScrollView>())
            scroll_ = view->OnValueChanged.Add([this](engine::Vector3 v) { OnScrollValueChange(v); });
    Build();
}

void About::Build() {
    auto text = engine::Resources::LoadText(kResource);
    // A missing resource is passed on as empty text, which Parse rejects with its warning; the
    // loop then makes nothing, but the layout steps still run.
    const std::vector<Line> lines = Parse(text ? std::string_view(*text) : std::string_view());
    engine::GameObject* parent = list ? list.get() : gameObject();
    const auto role = engine::Templates::Load(sourceRoleItem);
    const auto name = engine::Templates::Load(sourceNameItem);
    const auto copy = engine::Templates::Load(sourceCopyItem);
    for (size_t i = 0; i < lines.size(); ++i) {
        // Anything other than "role" or "copy", even an empty type, falls to the name template.
        const auto& tmpl = lines[i].type == "role" ? role : lines[i].type == "copy" ? copy : name;
        if (!tmpl) continue;
        engine::GameObject* made = engine::Templates::Instantiate(*tmpl, parent);
        if (!made) continue;
        // The number is the line's index, so a line skipped for want of a template leaves a gap:
        // Item0, Item2.
        made->SetName("Item" + std::to_string(i));
        if (auto* item = made->GetComponent<AboutItem>()) {
            item->localizedString = lines[i].value;
            item->Refresh();
        }
    }
    // The grid places the items before the content is fitted to them, so the fit works from their
    // final layout.
    if (auto* grid = parent->GetComponent<engine::GridLayout>()) grid->Arrange();
    CoverWindow::FitContentToList(scrollContent.get(), parent, kBottomRoom);
    // No scroll event has come yet, so the handler is called by hand to place the backdrop; it
    // ignores its argument.
    OnScrollValueChange({});
}

void About::OnScrollValueChange(const engine::Vector3&) {
    CoverWindow::FollowScroll(skinBackground.get(), scrollContent.get());
}
