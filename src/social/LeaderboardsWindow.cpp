/*
 * Builds the rows of the boards in code when the window starts: Start reads the stored scores for
 * each board and Fill lays out one row per score, or a single message row when there are none.
 * Boards and ids are paired by position, board i with id i in the settings, and the same index
 * tells ValueText how to format a score. The order of "boards" in the template therefore matters.
 * Scores reported later do not change rows already made.
 */
#include "social/LeaderboardsWindow.h"

#include <ctime>

#include "audio/SoundManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/TemplateFields.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "localization/LocalizedText.h"
#include "profile/Settings.h"
#include "social/LocalGameServices.h"
#include "social/SocialManager.h"

TIBERON_COMPONENT(LeaderboardsWindow);

namespace {

constexpr float kRowHeight = 34.0f;

// Anchors and pivot sit at the middle of the row's left edge, so x is the distance from that edge.
// Columns must be spaced by hand: Value starts at 140 and is 360 wide, so it ends at 500, 20
// before Date.
engine::Text* Cell(engine::GameObject* row, const char* name, float x, float width, engine::TextAnchor align) {
    engine::GameObject* cell = engine::GameObject::Create(name, row);
    auto* rect = cell->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.0f, 0.5f, 0.0f});
    rect->SetAnchorMax({0.0f, 0.5f, 0.0f});
    rect->SetPivot({0.0f, 0.5f, 0.0f});
    rect->SetSizeDelta({width, kRowHeight, 0.0f});
    rect->SetAnchoredPosition({x, 0.0f, 0.0f});
    auto* text = cell->AddComponent<engine::Text>();
    text->fontSize = 30.0f;
    text->color = engine::Color::FromHex("2B3150").value_or(engine::Color::Black());
    text->alignment = align;
    text->wrap = false;
    text->bestFit = true;
    text->minSize = 18.0f;
    return text;
}

engine::GameObject* Row(engine::GameObject* rows, int index) {
    engine::GameObject* row = engine::GameObject::Create("Row" + std::to_string(index), rows);
    auto* rect = row->AddComponent<engine::RectTransform>();
    rect->SetAnchorMin({0.0f, 1.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f, 0.0f});
    rect->SetPivot({0.5f, 1.0f, 0.0f});
    rect->SetSizeDelta({0.0f, kRowHeight, 0.0f});
    // Rows hang from the top edge of their parent and y grows upwards, hence the negative offset:
    // index 2 sits at -68, right below the row at -34.
    rect->SetAnchoredPosition({0.0f, -kRowHeight * static_cast<float>(index), 0.0f});
    return row;
}

}  // namespace

void LeaderboardsWindow::LoadFields(const engine::TemplateFields& f) {
    PartsWindow::LoadFields(f);
    for (const auto& path : f.Array("boards"))
        if (engine::GameObject* o = f.root().Find(engine::Json::AsString(path))) boards.emplace_back(o);
    if (auto* b = f.Get<engine::Button>("closeButton")) closeButton_ = b;
}

void LeaderboardsWindow::Awake() {
    PartsWindow::Awake();
    Bind(closeButton_.get(), [this] { OnCloseButtonClick(); });
}

void LeaderboardsWindow::Start() {
    const auto& ids = Settings::leaderboards();
    for (size_t i = 0; i < boards.size(); ++i) {
        engine::GameObject* rows = boards[i].get();
        // An absent board object is passed over while the index still advances, so the boards
        // after it keep their own ids.
        if (!rows) continue;
        std::vector<LeaderboardEntry> entries;
        if (i < ids.size() && !ids[i].empty()) entries = LocalGameServices::ReadBoard(ids[i]);
        Fill(rows, static_cast<int>(i), entries);
    }
}

void LeaderboardsWindow::Fill(engine::GameObject* rows, int board, const std::vector<LeaderboardEntry>& entries) {
    if (entries.empty()) {
        engine::GameObject* row = Row(rows, 0);
        engine::Text* empty = Cell(row, "Empty", 0.0f, 840.0f, engine::TextAnchor::MiddleCenter);
        empty->gameObject()->AddComponent<LocalizedText>()->SetKey("Leaderboards_Empty");
        return;
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        engine::GameObject* row = Row(rows, static_cast<int>(i));
        Cell(row, "Rank", 20.0f, 100.0f, engine::TextAnchor::MiddleLeft)->SetText(std::to_string(i + 1) + ".");
        Cell(row, "Value", 140.0f, 360.0f, engine::TextAnchor::MiddleLeft)->SetText(ValueText(board, entries[i].value));
        Cell(row, "Date", 520.0f, 300.0f, engine::TextAnchor::MiddleRight)->SetText(DateText(entries[i].time));
    }
}

std::string LeaderboardsWindow::ValueText(int board, long long value) {
    if (board != 2) return std::to_string(value);
    // Integer division truncates towards zero and the remainder takes the value's sign: 123 gives
    // 12 and 3, shown as "12.3", while -123 gives -12 and -3, so the tenth must lose its sign to
    // show "-12.3".
    long long whole = value / 10, tenth = value % 10;
    if (tenth < 0) tenth = -tenth;
    return std::to_string(whole) + "." + std::to_string(tenth);
}

std::string LeaderboardsWindow::DateText(long long time) {
    std::time_t t = static_cast<std::time_t>(time);
    std::tm day{};
    // The conversion fails when the year does not fit its field; the date cell is then left empty.
    // A time of 86400 gives "1970-01-02" in any time zone.
    if (!gmtime_r(&t, &day)) return {};
    char out[16];
    std::strftime(out, sizeof out, "%Y-%m-%d", &day);
    return out;
}

void LeaderboardsWindow::OnCloseButtonClick() {
    SoundManager::PlaySoundFX("tap");
    Close();
}
