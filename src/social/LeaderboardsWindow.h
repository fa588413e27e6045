#pragma once
// LeaderboardsWindow: the runner's three boards as kept on this device (distance, bits, top
// speed): rank, score and the day it was reached, best first; the top speed is kept in tenths
// and shown with one decimal. A board without scores says so.
//
// Template fields: "boards" (three objects under which the rows are made), "closeButton"
// (object with a Button), plus the PartsWindow fields.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "social/LeaderboardEntry.h"
#include "ui/PartsWindow.h"

class LeaderboardsWindow : public PartsWindow {
public:
    std::vector<engine::Ref<engine::GameObject>> boards;

    void OnCloseButtonClick();
    void LoadFields(const engine::TemplateFields& fields) override;

    // The score as a board shows it ("12.3" for the top speed's tenths).
    static std::string ValueText(int board, long long value);
    // "YYYY-MM-DD" of a unix time, in UTC.
    static std::string DateText(long long time);

protected:
    void Awake() override;
    void Start() override;

private:
    void Fill(engine::GameObject* rows, int board, const std::vector<LeaderboardEntry>& entries);

    engine::Ref<engine::Button> closeButton_;
};
