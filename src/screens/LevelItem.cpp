/*
 * Draws one cell of a level grid and decides what a click on it does. SetUp stores the level, list
 * and skin that the later callbacks use, so it has to run before a click can have an effect; a
 * null level makes the cell the add item. A click on a locked cell leads to the skip window,
 * otherwise the kind of list decides between opening the level and adding one. The list is held
 * weakly and locked at each use, so a cell doesn't keep it alive.
 */
#include "screens/LevelItem.h"

#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "level/LevelInfo.h"
#include "level/SkinInfo.h"
#include "localization/Strings.h"
#include "profile/Profile.h"
#include "screens/MenuSkin.h"
#include "screens/SkipWindow.h"
#include "tasks/TasksWindow.h"
#include "ui/ScenesManager.h"
#include "ui/WindowsManager.h"

TIBERON_COMPONENT(LevelItem);

namespace {

template <typename T>
void ReadArray(const engine::TemplateFields& f, std::string_view key, std::vector<engine::Ref<T>>& out) {
    // A path that isn't found still adds a null entry, so that later elements keep their index:
    // SetUp matches star i with task i. Clearing first keeps a repeated load from appending.
    out.clear();
    for (const auto& path : f.Array(key)) {
        engine::GameObject* o = f.root().Find(engine::Json::AsString(path));
        out.emplace_back(o ? o->GetComponent<T>() : nullptr);
    }
}

void Tint(engine::Graphic* g, const engine::Color& c) {
    if (g) g->color = c;
}

void Show(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

}  // namespace

void LevelItem::LoadFields(const engine::TemplateFields& f) {
    if (auto* g = f.Get<engine::AlphaGroup>("canvasGroup")) canvasGroup = g;
    if (auto* o = f.Object("info")) info = o;
    if (auto* o = f.Object("addIcon")) addIcon = o;
    if (auto* b = f.Get<LevelSharingButtons>("sharing")) sharing = b;
    if (auto* i = f.Get<engine::Image>("back")) back = i;
    if (auto* i = f.Get<engine::Image>("frame")) frame = i;
    if (auto* i = f.Get<engine::Image>("starsBack")) starsBack = i;
    if (auto* i = f.Get<engine::Image>("lockIcon")) lockIcon = i;
    if (auto* i = f.Get<engine::Image>("flashFrame")) flashFrame = i;
    if (auto* t = f.Get<engine::Text>("title")) title = t;
    if (auto* t = f.Get<engine::Text>("flashTitle")) flashTitle = t;
    ReadArray(f, "focusFrames", focusFrames);
    ReadArray(f, "stars", stars);
    ReadArray(f, "flashStars", flashStars);
}

void LevelItem::Awake() {
    uiButton = gameObject()->GetComponent<UIButton>();
    if (UIButton* b = uiButton.get()) click_ = b->OnClick.Add([this] { OnButtonClick(); });
}

float LevelItem::LockAlpha(int firstUnfinished, int skips, int levelIndex) {
    // With the first unfinished level at index 4 and 2 skips, index 6 is still reachable (6 < 6 is
    // false) and index 7 gets the far alpha.
    return firstUnfinished + skips < levelIndex ? kFarLockAlpha : kReachableLockAlpha;
}

void LevelItem::SetUp(std::shared_ptr<LevelProfile> levelProfile, std::shared_ptr<LevelsListProfile> list,
                      const std::string& skinIdValue) {
    // The argument is empty after the move; everything below reads the member.
    level = std::move(levelProfile);
    list_ = list;
    skinId = MenuSkin::KnownId(skinIdValue);
    skin = MenuSkin::Get(skinId);

    if (engine::GameObject* a = addIcon.get()) a->SetActive(!level);
    if (LevelSharingButtons* b = sharing.get()) b->SetUp(level, list);
    Show(lockIcon.get(), false);
    // Without a skin the parts keep their template colours.
    if (skin) {
        Tint(back.get(), skin->menuBackColor);
        Tint(starsBack.get(), skin->menuBackColor);
        Tint(lockIcon.get(), skin->menuFrameColor);
        Tint(frame.get(), skin->menuFrameColor);
        Tint(flashFrame.get(), skin->menuFrameColor);
        for (auto& f : focusFrames) Tint(f.get(), skin->menuFrameColor);
        Tint(title.get(), skin->menuTextColor);
        Tint(flashTitle.get(), skin->menuTextColor);
        if (LevelSharingButtons* b = sharing.get()) Tint(b->status.get(), skin->menuTextColor);
        if (engine::GameObject* a = addIcon.get()) Tint(a->GetComponent<engine::Image>(), skin->menuFrameColor);
        for (auto& s : stars) Tint(s.get(), skin->menuStarsColor);
        for (auto& s : flashStars) Tint(s.get(), skin->menuStarsColor);
    }
    const std::string caption = level ? level->id() : std::string();
    if (engine::Text* t = title.get()) t->SetText(caption);
    if (engine::Text* t = flashTitle.get()) t->SetText(caption);
    // All stars start hidden, and the loop at the end shows those of completed tasks.
    for (auto& s : stars) Show(s.get(), false);
    for (auto& s : flashStars) Show(s.get(), false);
    Show(starsBack.get(), level != nullptr);
    // The add item, or a level without a list, has no lock, progress or stars to read, so the
    // set-up ends here with the focus animation off.
    if (!level || !list) {
        if (UIButton* b = uiButton.get()) b->HideFocusAnimation();
        return;
    }

    isLocked = list->IsLevelLocked(level->id());
    if (isLocked) {
        if (engine::GameObject* i = info.get()) i->SetActive(false);
        // Replaces the frame colour given above, so this has to come after the general tinting.
        if (skin) Tint(frame.get(), skin->menuBackColor);
        Show(flashFrame.get(), false);
        Show(flashTitle.get(), false);
        Show(lockIcon.get(), true);
        // The lock's alpha depends on the number of skips, so it follows each change. The direct
        // call gives the first value without waiting for one.
        skipsChange_ = Profile::OnSkipsCountChange.Add([this] { OnSkipsCountChange(); });
        OnSkipsCountChange();
    }

    // Levels of the editor and runner lists don't draw attention to themselves, even when
    // uncompleted.
    const bool pointsOnward = list != Profile::editor && list != Profile::runner;
    UIButton* b = uiButton.get();
    if (b && !isLocked && level->state() == LevelState::Uncompleted && pointsOnward)
        b->ShowFocusAnimation();
    else if (b)
        b->HideFocusAnimation();

    const auto& tasks = level->tasks();
    // Task i lights star i. Tasks beyond the stars in the template are ignored, and the two star
    // rows are checked separately because their lengths may differ.
    for (size_t i = 0; i < tasks.size(); ++i) {
        if (!tasks[i] || tasks[i]->state() != TaskState::Completed) continue;
        if (i < stars.size()) Show(stars[i].get(), true);
        if (i < flashStars.size()) Show(flashStars[i].get(), true);
    }
}

void LevelItem::OnSkipsCountChange() {
    auto list = list_.lock();
    engine::Image* lock = lockIcon.get();
    if (!list || !level || !lock || !skin) return;
    const auto last = list->GetLastLevel();
    // Without a last level the distance is counted from index 0.
    const int firstUnfinished = last ? list->GetLevelIndex(last->id()) : 0;
    // Starts from the skin's colour each time, so only the alpha differs between calls.
    engine::Color c = skin->menuFrameColor;
    c.a = LockAlpha(firstUnfinished, Profile::skipsCount(), list->GetLevelIndex(level->id()));
    lock->color = c;
}

void LevelItem::OnButtonClick() {
    SoundManager::PlaySoundFX("tap");
    auto list = list_.lock();
    if (!list) return;
    // Tested before the kind of list, so a locked level doesn't open from any of them. The skip
    // window receives the level to unlock, if it could be shown.
    if (isLocked) {
        if (auto* skip = WindowsManager::ShowWindow<SkipWindow>(SkipWindow::kType)) skip->skipToLevel = level;
        return;
    }
    // Only the campaign lists make the cell's skin current; the others open the level under the
    // skin already in use.
    if (list == Profile::preset || list == Profile::strong) {
        OpenLevel(true);
    } else if (list == Profile::tuning || list == Profile::editor) {
        if (level) {
            OpenLevel(false);
        } else if (gameObject()->engine().scenes().Has("LevelEditor")) {
            // Only with an editor to go to: a new level nobody can edit would just pile up.
            if (auto added = list->AddLevel()) {
                Profile::currentLevel = added;
                ScenesManager::LoadScene("LevelEditor", false);
            }
        }
    } else if (list == Profile::runner) {
        OpenLevel(false);
    }
}

void LevelItem::OpenLevel(bool changeSkin) {
    auto list = list_.lock();
    if (!list || !level) return;
    // The skin changes before the content is checked, so it stays changed even when the message
    // about a missing level appears.
    if (changeSkin) MenuSkin::MakeCurrent(skinId);
    auto loaded = list->LoadLevelInfo(level->id());
    // When loading returns nothing the level already held is used, and the check below decides
    // whether its content is enough to open. currentLevel has to be set before the tasks window
    // opens.
    Profile::currentLevel = loaded ? loaded : level;
    const auto& content = Profile::currentLevel->info();
    if (!content || !content->mainRoutine) {
        WindowsManager::ShowMessage(Strings::Text("Level_MissingMessage"));
        return;
    }
    TasksWindow::Open(TasksWindow::Mode::Preview);
}

// Profile::OnSkipsCountChange is shared by all cells and outlives them, so a destroyed cell must
// leave it.
void LevelItem::OnDestroy() { skipsChange_.Disconnect(); }
