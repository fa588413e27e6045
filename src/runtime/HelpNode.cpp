/*
 * Holds a runner at the node while its listed bubbles are shown in turn. DoAction starts the
 * chain, ShowCurrent takes the id at helpIndex, and OnHelpDetailHide moves the index on and calls
 * ShowCurrent again. The game stays paused from the first bubble until the list runs out.
 */
#include "runtime/HelpNode.h"

#include "engine/ComponentRegistry.h"
#include "engine/TemplateFields.h"
#include "level/NodeInfo.h"
#include "runtime/Game.h"
#include "runtime/HelpDetail.h"
#include "runtime/NodeFlash.h"
#include "runtime/Routine.h"
#include "runtime/ValueParsing.h"

TIBERON_COMPONENT(HelpNode);

void HelpNode::LoadFields(const engine::TemplateFields& fields) {
    Node::LoadFields(fields);
    icon = fields.Object("icon");
    shownIcon = fields.Object("shownIcon");
    flash = fields.Get<NodeFlash>("flash");
    flashIcon = fields.Object("flashIcon");
    flashShownIcon = fields.Object("flashShownIcon");
}

void HelpNode::Start() {
    Node::Start();
    SetShown(icon, true);
    SetShown(flashIcon, true);
    SetShown(shownIcon, false);
    SetShown(flashShownIcon, false);
    targetIds = ValueParsing::ParseIds(info() ? info()->value : std::string());
}

Node* HelpNode::GetNextNode() { return helpShown ? NextNodeAt(0) : nullptr; }

void HelpNode::DoAction(Enemy&) {
    // A runner arriving during or after the help does not start it again.
    if (helpShown || showing_) return;
    SetShown(icon, false);
    SetShown(flashIcon, false);
    SetShown(shownIcon, true);
    SetShown(flashShownIcon, true);
    FlashOf(flash);
    ShowCurrent();
}

void HelpNode::ShowCurrent() {
    // With ids 4 and 9 where 9 names no bubble, hiding 4 moves the index to 1, 9 is passed over,
    // and index 2 ends the help.
    if (helpIndex < 0 || static_cast<size_t>(helpIndex) >= targetIds.size()) {
        // Nothing (more) to show: the help is over and the runner goes on.
        helpShown = true;
        showing_ = false;
        if (Game* game = GetGame()) game->SetPaused(false);
        return;
    }
    ShowHelpDetail(targetIds[static_cast<size_t>(helpIndex)]);
}

void HelpNode::ShowHelpDetail(int id) {
    Routine* r = routine.get();
    auto* detail = r ? dynamic_cast<HelpDetail*>(r->GetDetailById(id)) : nullptr;
    if (!detail) {
        OnHelpDetailHide(nullptr);
        return;
    }
    showing_ = true;
    // Connected before Show(), which may close the bubble at once.
    hide_ = detail->OnHide.Add([this](HelpDetail& d) { OnHelpDetailHide(&d); });
    if (Game* game = GetGame()) game->SetPaused(true);
    detail->Show();
}

void HelpNode::OnHelpDetailHide(HelpDetail* detail) {
    if (detail) hide_.Disconnect();
    ++helpIndex;
    ShowCurrent();
}
