/*
 * Hands a shown bubble to the game's window opener or, lacking one, closes it at once, then waits
 * in a coroutine before telling OnHide's listeners.
 */
#include "runtime/HelpDetail.h"

#include "engine/ComponentRegistry.h"
#include "runtime/Game.h"

TIBERON_COMPONENT(HelpDetail);

void HelpDetail::Show() {
    shown_ = true;
    Game* game = GetGame();
    if (game && game->helpWindowOpener) {
        game->helpWindowOpener(*this);
        return;
    }
    OnHelpWindowHideComplete();
}

void HelpDetail::OnHelpWindowHideComplete() {
    // A repeated or stray report ends here.
    if (!shown_) return;
    shown_ = false;
    StartCoroutine(ReportHide());
}

engine::Coroutine HelpDetail::ReportHide() {
    co_await engine::WaitEndOfFrame{};
    co_await engine::WaitFrame{};
    co_await engine::WaitEndOfFrame{};
    OnHide.Invoke(*this);
}
