#pragma once
// QuorvexList: the catalogue of our other games as a scrolling list, in the scene "Quorvex"
// (with its own scrolling backdrop) and inside the window "QuorvexWindow". Until the catalogue
// is in it shows a loading indicator; when it cannot come, an error panel with a try-again
// button. The items are copies of one template, named "Item0", "Item1", … .
//
// Template fields: "itemSource" (template path of an item with a QuorvexItem), "list" (the
// object the items are made under), "scrollContent" (object with a RectTransform),
// "scrollView" (object with a ScrollView), "loadingIndicator", "loadingError" (objects),
// "tryAgainButton" (object with a Button), "backgroundContainer" (object; without it no
// backdrop is made).
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "promo/QuorvexItem.h"
#include "screens/ManualWindowSkinBackground.h"

class QuorvexList : public engine::Component {
public:
    // Room below the last item, so it scrolls clear of a banner and the safe area.
    static constexpr float kBottomRoom = 400.0f;

    engine::Ref<engine::RectTransform> scrollContent;
    engine::Ref<engine::GameObject> loadingIndicator;
    engine::Ref<engine::GameObject> loadingError;
    std::string itemSource;
    engine::Ref<engine::GameObject> list;
    std::vector<engine::Ref<QuorvexItem>> items;
    engine::Ref<ManualWindowSkinBackground> skinBackground;

    void OnTryAgainButtonClick();
    void OnScrollValueChange(const engine::Vector3& value);
    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void OnLoadComplete();
    void OnLoadError();
    void CreateItems();
    void Show(const engine::Ref<engine::GameObject>& object, bool shown);

    engine::Ref<engine::GameObject> scrollView_;
    engine::Ref<engine::GameObject> tryAgainButton_;
    engine::Ref<engine::GameObject> backgroundContainer_;
    engine::ConnectionGroup links_;
    engine::ConnectionGroup loading_;
};
