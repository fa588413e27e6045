/*
 * Shows a level's sharing status and, for the editor list, sends publish and withdraw requests for
 * it. SetUp decides what the level's list allows and subscribes to the level, so that each change
 * runs Refresh. Both buttons go through Send, which opens the waiting window and hands the request
 * two callbacks that end in Finish while this component lives.
 */
#include "screens/LevelSharingButtons.h"

#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateFields.h"
#include "engine/ui/Button.h"
#include "level/LevelInfo.h"
#include "profile/Profile.h"
#include "sharing/SharedLevelsPublisher.h"
#include "ui/MessageDialog.h"
#include "ui/WaitingWindow.h"
#include "ui/WindowsManager.h"

TIBERON_COMPONENT(LevelSharingButtons);

void LevelSharingButtons::LoadFields(const engine::TemplateFields& f) {
    if (auto* o = f.Object("publishButton")) publishButton = o;
    if (auto* o = f.Object("withdrawButton")) withdrawButton = o;
    if (auto* t = f.Get<engine::Text>("status")) status = t;
}

void LevelSharingButtons::Awake() {
    // The member pointer lets one lambda wire both buttons; an object that is unset or has no
    // Button is skipped.
    auto bind = [this](engine::GameObject* o, void (LevelSharingButtons::*handler)()) {
        if (auto* b = o ? o->GetComponent<engine::Button>() : nullptr)
            clicks_ += b->OnClick.Add([this, handler] { (this->*handler)(); });
    };
    bind(publishButton.get(), &LevelSharingButtons::OnPublishButtonClick);
    bind(withdrawButton.get(), &LevelSharingButtons::OnWithdrawButtonClick);
}

const char* LevelSharingButtons::StatusKey(SharedLevelStatus s) {
    switch (s) {
        case SharedLevelStatus::Shared: return "LevelItem_StatusShared";
        case SharedLevelStatus::Approved: return "LevelItem_StatusApproved";
        case SharedLevelStatus::Rejected: return "LevelItem_StatusRejected";
        case SharedLevelStatus::NotShared: break;
    }
    return "";
}

void LevelSharingButtons::SetUp(std::shared_ptr<LevelProfile> level, const std::shared_ptr<LevelsListProfile>& list) {
    level_ = std::move(level);
    // Testing list first keeps a null list from matching a Profile list that is itself unset.
    const bool shares = list && level_ &&
                        (list == Profile::editor || (Profile::shared && list == Profile::shared) ||
                         (Profile::common && list == Profile::common));
    editable_ = shares && list == Profile::editor;
    gameObject()->SetActive(shares);
    // The old connection goes before the early return, so an item set up again for a list that
    // does not share stops following its former level.
    changed_.Disconnect();
    if (!shares) return;
    changed_ = level_->OnChanged.Add([this](LevelProfile&) { Refresh(); });
    Refresh();
}

void LevelSharingButtons::Refresh() {
    if (!level_) return;
    const SharedLevelStatus s = level_->sharedStatus();
    if (engine::GameObject* p = publishButton.get()) p->SetActive(editable_);
    // An approved level, for example, shows both buttons and its status in the editor list, but
    // the status alone in the shared list.
    if (engine::GameObject* w = withdrawButton.get()) w->SetActive(editable_ && s != SharedLevelStatus::NotShared);
    if (engine::Text* t = status.get()) {
        t->gameObject()->SetActive(s != SharedLevelStatus::NotShared);
        MessageDialog::SetMessageKey(t, StatusKey(s));
    }
}

WaitingWindow* LevelSharingButtons::ShowWaiting(const char* key) {
    auto* w = WindowsManager::ShowWindow<WaitingWindow>("WaitingWindow");
    if (w) MessageDialog::SetMessageKey(w->message.get(), key);
    // If the window could not be shown, this stores null and Finish has nothing to close.
    waiting_ = w;
    return w;
}

void LevelSharingButtons::Finish(const char* key, bool failed) {
    if (WaitingWindow* w = waiting_.get()) w->Close();
    waiting_.Reset();
    auto* dialog = WindowsManager::ShowWindow<MessageDialog>(failed ? "ErrorDialog" : "MessageDialog");
    if (!dialog) return;
    if (failed) dialog->kind = MessageDialog::Kind::NoInternet;
    MessageDialog::SetMessageKey(dialog->message.get(), key);
}

void LevelSharingButtons::OnPublishButtonClick() {
    Send(&SharedLevelsPublisher::Publish, "LevelsList_Publishing", "LevelsList_PublishedMessage",
         "LevelsList_PublishErrorMessage");
}

void LevelSharingButtons::OnWithdrawButtonClick() {
    Send(&SharedLevelsPublisher::Withdraw, "LevelsList_Withdrawing", "LevelsList_WithdrawnMessage",
         "LevelsList_WithdrawErrorMessage");
}

void LevelSharingButtons::Send(Request request, const char* waitingKey, const char* doneKey, const char* errorKey) {
    SoundManager::PlaySoundFX("tap");
    // Both click handlers are public, so a direct call is checked here too, whatever buttons are
    // visible.
    if (!level_ || !editable_) return;
    // The editor list loads a level's content only when it is needed.
    if (!level_->info() || !level_->info()->loaded)
        if (auto loaded = Profile::editor ? Profile::editor->LoadLevelInfo(level_->id()) : nullptr) level_ = loaded;
    ShowWaiting(waitingKey);
    // The answer may come after this screen has gone: it then only closes the waiting window.
    engine::Ref<LevelSharingButtons> self(this);
    // Copied because waiting_ is a member and cannot be read once the component is gone.
    engine::Ref<WaitingWindow> waiting = waiting_;
    auto finish = [self, waiting](const char* key, bool failed) {
        if (LevelSharingButtons* s = self.get())
            s->Finish(key, failed);
        else if (WaitingWindow* w = waiting.get())
            w->Close();
    };
    // The callbacks keep the string keys as bare pointers, so the keys must outlive the request;
    // the literals passed by the two click handlers last as long as the program.
    request(
        level_, [finish, doneKey] { finish(doneKey, false); },
        [finish, errorKey](const std::string& message) {
            // The service's own text goes to the log only; the player reads the message of
            // errorKey.
            engine::Log::Warn("Sharing", "the service said no: {}", message);
            finish(errorKey, true);
        });
}

void LevelSharingButtons::OnDestroy() {
    changed_.Disconnect();
    clicks_.DisconnectAll();
}
