#pragma once
// TasksWindowHeader: the top of the tasks window for one mode ("Windows/TasksWindow/<Mode>Header"):
// its title, the hero that cheers or droops after a play, and in Preview the container that
// holds the level's live preview and the skins list.
//
// Plugging in: a preview or skins list is a template instantiated under `previewContainer`
// (the Preview header's "PreviewContainer": 456 x 554 canvas units, centred under the title).
// A skins list registers itself with SetSkinsList; its window parts then hide with the window
// (at once when its items exist, else when it reports them made).
//
// Template fields: "windowParts", "windowPartsToHide" (objects with a WindowPart, in order),
// "skinBackground" (object with an Image), "heroAnimator" (object with an Animator),
// "previewContainer" (object).
#include <functional>
#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "ui/WindowPart.h"

class TasksWindowHeader : public engine::Component {
public:
    std::vector<engine::Ref<WindowPart>> windowParts;
    std::vector<engine::Ref<WindowPart>> windowPartsToHide;
    engine::Ref<engine::Image> skinBackground;
    engine::Ref<engine::Animator> heroAnimator;
    engine::Ref<engine::GameObject> previewContainer;
    // The skin the skins list has selected (empty: none); Play makes it the current skin.
    std::string selectedSkinId;

    // A skins list in this header: `parts` are its window parts once its items exist;
    // `itemsReady` tells whether they do now; otherwise call the returned function when they
    // have been made.
    std::function<void()> SetSkinsList(std::vector<engine::Ref<WindowPart>> parts, bool itemsReady);
    bool hasSkinsList() const { return hasSkinsList_; }

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Start() override;

private:
    bool hasSkinsList_ = false;
};
