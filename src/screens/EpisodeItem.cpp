/*
 * Dresses one episode card and decides what a tap on it does. SetUp stores the card's index and
 * list, colours it from the skin, works out whether it is locked and, for the card in focus,
 * starts two frame tweens that restart themselves until StopFocusAnimation. Unlock plays the
 * lock's exit and clears `locked` after a delay. OnButtonClick branches on that flag, so the look
 * and the behaviour both hang on it. The list is held weakly, and a card that outlives it ignores
 * taps.
 */
#include "screens/EpisodeItem.h"

#include "audio/SoundManager.h"
#include "engine/Animator.h"
#include "engine/ComponentRegistry.h"
#include "engine/Easing.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "level/EpisodeInfo.h"
#include "level/SkinInfo.h"
#include "localization/Strings.h"
#include "profile/Profile.h"
#include "screens/MenuPicture.h"
#include "screens/MenuSkin.h"
#include "screens/SkipWindow.h"
#include "ui/ScenesManager.h"
#include "ui/WindowsManager.h"

TIBERON_COMPONENT(EpisodeItem);

namespace {

// A path that finds no object or no Image still adds an empty Ref, so the positions match the
// template's array and users of the list must test each entry.
void ReadImages(const engine::TemplateFields& f, std::string_view key, std::vector<engine::Ref<engine::Image>>& out) {
    out.clear();
    for (const auto& path : f.Array(key)) {
        engine::GameObject* o = f.root().Find(engine::Json::AsString(path));
        out.emplace_back(o ? o->GetComponent<engine::Image>() : nullptr);
    }
}

// "preset_" or "strong_" for the campaign lists, whose cards have pictures.
std::string PicturePrefix(const LevelsListProfile* list) {
    if (list && list == Profile::strong.get()) return "strong_";
    if (list && list == Profile::preset.get()) return "preset_";
    return {};
}

}  // namespace

void EpisodeItem::LoadFields(const engine::TemplateFields& f) {
    if (auto* i = f.Get<engine::Image>("image")) image = i;
    if (auto* i = f.Get<engine::Image>("lockedImage")) lockedImage = i;
    if (auto* i = f.Get<engine::Image>("stroke")) stroke = i;
    if (auto* i = f.Get<engine::Image>("frame")) frame = i;
    if (auto* i = f.Get<engine::Image>("focusFrame1")) focusFrame1 = i;
    if (auto* i = f.Get<engine::Image>("focusFrame2")) focusFrame2 = i;
    if (auto* o = f.Object("focusAnimation")) focusAnimation = o;
    if (auto* o = f.Object("lockIcon")) lockIcon = o;
    ReadImages(f, "lockIconImages", lockIconImages);
    ReadImages(f, "lockIconFills", lockIconFills);
}

void EpisodeItem::Awake() {
    if (auto* b = gameObject()->GetComponent<engine::Button>()) click_ = b->OnClick.Add([this] { OnButtonClick(); });
}

// Also null when the list is gone or is not a PresetLevelsProfile, and for the template card with
// its index of -1, so callers have to handle a card without an episode.
const EpisodeInfo* EpisodeItem::episode() const {
    auto list = list_.lock();
    const auto* campaign = dynamic_cast<const PresetLevelsProfile*>(list.get());
    if (!campaign || index < 0 || index >= static_cast<int>(campaign->info().episodes.size())) return nullptr;
    return &campaign->info().episodes[static_cast<size_t>(index)];
}

engine::Vector3 EpisodeItem::FramesDestScale(float w, float h) {
    if (w <= kFrameInset || h <= kFrameInset) return engine::Vector3::One();
    return {(w - kFrameInset) / w, (h - kFrameInset) / h, 1.0f};
}

void EpisodeItem::SetUp(int cardIndex, const std::shared_ptr<LevelsListProfile>& list, const std::string& skin,
                        bool startsLocked, bool focused) {
    index = cardIndex;
    list_ = list;
    skinId = MenuSkin::KnownId(skin);
    if (index < 0) return;  // the template itself

    if (const SkinInfo* s = MenuSkin::Get(skinId)) {
        engine::Color strokeColour = s->menuBackColor;
        strokeColour.a = 0.76f;
        if (engine::Image* i = stroke.get()) i->color = strokeColour;
        for (engine::Image* i : {frame.get(), focusFrame1.get(), focusFrame2.get()})
            if (i) i->color = s->menuFrameColor;
        for (auto& fill : lockIconFills)
            if (fill) fill->color = s->menuBackColor;
    }
    // The lock is hidden first and shown again only if needed, so setting up a card a second time
    // does not keep an old lock.
    if (engine::GameObject* l = lockIcon.get()) l->SetActive(false);

    const EpisodeInfo* ep = episode();
    // `startsLocked` wins over the profile: an episode that is already open there can still be
    // drawn locked until Unlock is called.
    locked = startsLocked || (ep && list && list->IsEpisodeLocked(ep->id));
    if (locked) {
        // This has to follow the colouring above, which gave the frame the menu frame colour; a
        // locked card's frame takes the back colour instead.
        if (const SkinInfo* s = MenuSkin::Get(skinId))
            if (engine::Image* i = frame.get()) i->color = s->menuBackColor;
        if (engine::GameObject* l = lockIcon.get()) l->SetActive(true);
    }
    // Episode "3" of the preset list gives "EpisodesList/preset_episode3", and its locked look
    // adds "_locked". Lists without a prefix pass an empty name instead of a path.
    const std::string picture = ep ? "EpisodesList/" + PicturePrefix(list.get()) + "episode" + ep->id : std::string();
    MenuPicture::Show(image.get(), PicturePrefix(list.get()).empty() ? std::string() : picture);
    if (locked && !PicturePrefix(list.get()).empty())
        MenuPicture::Show(lockedImage.get(), picture + "_locked");
    else if (engine::Image* i = lockedImage.get())
        i->gameObject()->SetActive(false);

    // Measured before the focus animation starts, because StartFrame copies framesDestScale when
    // it creates the tween.
    if (engine::Image* i = image.get())
        if (auto* r = i->gameObject()->GetComponent<engine::RectTransform>())
            framesDestScale = FramesDestScale(r->rect().width, r->rect().height);
    if (engine::GameObject* a = focusAnimation.get()) a->SetActive(focused);
    if (focused) StartFocusAnimation();
}

// Runs one cycle of a frame: it shrinks from full size to framesDestScale while its alpha falls
// from frameStartAlpha to 0. With a target scale of 0.8 and a start alpha of 0.3, halfway gives
// 0.9 and 0.15. A delayed frame waits at alpha 0 so it does not sit there visibly before its turn.
void EpisodeItem::StartFrame(engine::Image* f, engine::TweenHandle& tween, float delay) {
    tween.Kill();
    if (!f) return;
    engine::Ref<engine::Image> target(f);
    f->gameObject()->SetLocalScale(engine::Vector3::One());
    f->SetAlpha(delay > 0.0f ? 0.0f : frameStartAlpha);
    const engine::Vector3 to = framesDestScale;
    const float startAlpha = frameStartAlpha;
    // Points at the member handle, so the completion callback can store the next cycle's tween in
    // the same place, where StopFocusAnimation can still kill it.
    engine::TweenHandle* slot = &tween;
    tween = engine::Tweens::To(lifeToken(), kFocusCycle, [target, to, startAlpha](float t) {
        engine::Image* i = target.get();
        if (!i) return;
        i->gameObject()->SetLocalScale(engine::Vector3::Lerp(engine::Vector3::One(), to, t));
        i->SetAlpha(startAlpha * (1.0f - t));
    });
    tween.SetEase(engine::Ease::Linear).SetDelay(delay).SetUnscaled().OnComplete([this, f, slot] {
        // The repeat uses no delay: the half-second offset from the first start persists by
        // itself, keeping the two one-second cycles half a cycle apart.
        if (focusAnimationShown) StartFrame(f, *slot, 0.0f);
    });
}

void EpisodeItem::StartFocusAnimation() {
    focusAnimationShown = true;
    if (engine::GameObject* a = focusAnimation.get()) a->SetActive(true);
    StartFrame(focusFrame1.get(), frame1Tween_, 0.0f);
    StartFrame(focusFrame2.get(), frame2Tween_, kSecondFrameDelay);
}

void EpisodeItem::StopFocusAnimation() {
    // The flag is cleared before the tweens are killed, so a completion callback that still runs
    // would not start another cycle.
    focusAnimationShown = false;
    frame1Tween_.Kill();
    frame2Tween_.Kill();
    if (engine::GameObject* a = focusAnimation.get()) a->SetActive(false);
}

void EpisodeItem::Unlock() {
    if (engine::GameObject* l = lockIcon.get())
        if (auto* animator = l->GetComponent<engine::Animator>()) animator->SetBool("Hide", true);
    // `locked` stays true during the wait, so a tap in those three seconds is still treated as one
    // on a locked card.
    unlockTimer_ = engine::Tweens::Delay(lifeToken(), kUnlockDelay, [this] {
        StartFocusAnimation();
        if (engine::Image* i = lockedImage.get()) {
            engine::Ref<engine::Image> target(i);
            engine::Tweens::FloatFrom(
                i->lifeToken(), [target] { return target ? target->color.a : 0.0f; }, 0.0f, kLockedImageFade,
                [target](float a) {
                    if (target) target->SetAlpha(a);
                })
                .SetUnscaled();
        }
        locked = false;
    });
    unlockTimer_.SetUnscaled();
}

void EpisodeItem::OnButtonClick() {
    SoundManager::PlaySoundFX("tap");
    auto list = list_.lock();
    if (!list) return;
    const EpisodeInfo* ep = episode();
    // A locked card never changes scene: it shows the construction message or offers the skip
    // window, then tells the OnSelect listeners. The skip window gets its episode after it has
    // been opened, and only if opening it succeeded.
    if (locked) {
        if (ep && ep->isUnderConstruction)
            WindowsManager::ShowMessage(
                Strings::Format("EpisodesList_UnderConstructionMessage", ep->id, Strings::Text(ep->title)));
        else if (auto* skip = WindowsManager::ShowWindow<SkipWindow>(SkipWindow::kType))
            skip->skipToEpisode = ep;
        OnSelect(this);
        return;
    }
    // The page and the skin are stored before the scene change is requested, so the level grid can
    // start from this card's episode and colours.
    list->SetPageIndex(index);
    MenuSkin::MakeCurrent(skinId);
    ScenesManager::LoadScene("EpisodeLevels", false);
}
