#pragma once
// EpisodeLevels: the controller of the scene "EpisodeLevels": the grid of one episode's levels
// (the list's page), in that episode's skin over the skin's still backdrop, with the episode's
// number and title.
//
// Template fields: "backgroundContainer" (object), "episodeNumber", "title" (Texts), "grid"
// (object the items go under), "sourceLevelItem", "sourceBackground" (template paths).
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "screens/LevelItem.h"

class LevelsListProfile;

class EpisodeLevels : public engine::Component {
public:
    engine::Ref<engine::GameObject> backgroundContainer;
    engine::Ref<engine::Text> episodeNumber;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::GameObject> grid;
    std::string sourceLevelItem = "Scenes/LevelsList/LevelItem";
    std::string sourceBackground = "Scenes/LevelsList/LevelsListSkinBackground";
    int pageIndex = 0;
    std::vector<engine::Ref<LevelItem>> levels;

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RefreshTitle();

    std::shared_ptr<LevelsListProfile> list_;
    engine::ScopedConnection languageChange_;
};
