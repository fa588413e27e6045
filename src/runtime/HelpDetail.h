#pragma once
// HelpDetail: a help bubble that a Help node shows. Showing it asks the game's help window
// opener (the window layer) to open the bubble; the opener reports back through
// OnHelpWindowHideComplete. Without an opener (a headless play) the bubble counts as closed at
// once. OnHide fires two frame ends after the window has gone, never in the frame it closed.
#include "engine/CallbackList.h"
#include "engine/Coroutine.h"
#include "runtime/Detail.h"

class HelpDetail : public Detail {
public:
    engine::CallbackList<HelpDetail&> OnHide;

    void Show();
    // The help window of this bubble has finished hiding.
    void OnHelpWindowHideComplete();
    bool isShown() const { return shown_; }

private:
    engine::Coroutine ReportHide();
    bool shown_ = false;
};
