/*
 * Keeps three description texts in step with the player's counts. Start connects one handler per
 * product and then fills all the texts once through the same UpdateDescription, which reads the
 * count anew each time. The window itself changes no count.
 */
#include "screens/StoreWindow.h"

#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/TemplateFields.h"
#include "localization/Strings.h"
#include "profile/Profile.h"
#include "screens/KeyedText.h"

TIBERON_COMPONENT(StoreWindow);

void StoreWindow::LoadFields(const engine::TemplateFields& f) {
    PartsWindow::LoadFields(f);
    if (auto* t = f.Get<engine::Text>("skipsDdescription")) skipsDdescription = t;
    if (auto* t = f.Get<engine::Text>("chargesDdescription")) chargesDdescription = t;
    if (auto* t = f.Get<engine::Text>("debuggersDdescription")) debuggersDdescription = t;
    if (auto* b = f.Get<engine::Button>("closeButton")) closeButton_ = b;
}

void StoreWindow::Awake() {
    PartsWindow::Awake();
    Bind(closeButton_.get(), [this] { OnCloseButtonClick(); });
}

void StoreWindow::Start() {
    PartsWindow::Start();
    counts_ += Profile::OnSkipsCountChange.Add([this] { UpdateDescription(ProductType::Skips); });
    counts_ += Profile::OnChargesCountChange.Add([this] { UpdateDescription(ProductType::Charges); });
    counts_ += Profile::OnDebuggersCountChange.Add([this] { UpdateDescription(ProductType::Debuggers); });
    for (ProductType p : {ProductType::Skips, ProductType::Charges, ProductType::Debuggers}) UpdateDescription(p);
}

void StoreWindow::UpdateDescription(ProductType product) {
    engine::Text* text = product == ProductType::Skips     ? skipsDdescription.get()
                         : product == ProductType::Charges ? chargesDdescription.get()
                                                           : debuggersDdescription.get();
    const std::string p = Products::Name(product);
    const int n = Products::Count(product);
    // Forms keys such as "SkipWindow_SkipsCount_One" for a count of 1, the same keys the skip
    // window uses, so a change to those strings shows in both windows.
    const char* suffix = n == 0 ? "_Zero" : n == 1 ? "_One" : "_Many";
    std::string s = KeyedText::Format(kType, "StoreWindow_" + p + "sDescription");
    // Joined straight onto the description, so any space or line break between the two must come
    // from the strings.
    s += KeyedText::Format(kType, p + "Window_" + p + "sCount" + suffix, {std::to_string(n), KeyedText::Units(n, p)});
    if (text) text->SetText(s);
}

void StoreWindow::OnCloseButtonClick() {
    SoundManager::PlaySoundFX("tap");
    Close();
}
