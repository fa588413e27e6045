#pragma once
// AddNodesList: the editor's palette of new nodes, a panel that slides in from the left edge.
// The show button opens and closes it; while open, the lock button keeps it open against the
// presses on nodes and on the background that close it otherwise (the unlock button undoes
// that). New nodes are dragged out of it with its AddNodeButtons.
//
// Template fields: "showButton", "lockButton", "unlockButton" (objects with a Button),
// "addNodeButtons" (the sliding panel).
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/Tween.h"
#include "engine/Vector3.h"

class AddNodesList : public engine::Component {
public:
    static constexpr float kMoveTime = 0.1f;
    static inline const engine::Vector3 kHiddenOffset{-200.0f, 0.0f, 0.0f};

    engine::Ref<engine::GameObject> showButton;
    engine::Ref<engine::GameObject> lockButton;
    engine::Ref<engine::GameObject> unlockButton;
    engine::Ref<engine::GameObject> addNodeButtons;
    bool shown = false;
    bool locked = false;
    engine::Vector3 shownPos;
    engine::Vector3 hiddenPos;

    void Show();
    // Ignored while locked or closed.
    void Hide();
    void OnShowButtonClick();
    void OnLockButtonClick();
    void OnUnlockButtonClick();

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Awake() override;
    // The back key closes an open palette that is not locked.
    void Start() override;

private:
    void UpdateButtons();
    void MoveTo(const engine::Vector3& to, bool opened);

    engine::TweenHandle moveTween_;
    engine::ConnectionGroup clicks_;
    engine::ScopedConnection backLink_;
};
