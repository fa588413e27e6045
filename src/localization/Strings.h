#pragma once
// Strings: the string table, every text the player reads, by key. Loaded once at launch from
// the resources "strings" (the languages and the game's texts) and "strings-gdpr" (the consent
// texts); see Localizing for the language in use.
//
// Texts are looked up by literal keys: Strings::Get("QuitGame_Message"), Strings::Text(...),
// Strings::Format(...). `tiberon-tool strings check` finds those calls in the sources, so write
// the key as a literal there. Where a key is built from a name, list the keys it can produce
// in a comment line of the form
//     // strings: Task{CollectBits|MaxSpeed}_Units{One|Two|Five}
// ({a|b} gives alternatives), so the check knows them too. The families the screens build:
// strings: Task{CollectBits|MaxSpeed|MoveWay|PlayTime|BatteryLevel|TouchesCount}_Units{One|Two|Five}
// strings: Task{CollectBits|MaxSpeed|MoveWay|PlayTime|BatteryLevel|TouchesCount}_{Equal|Less|LessOrEqual|Greater|GreaterOrEqual}Description
// strings: {Skip|Charge|Debugger}_{One|Two|Five} {Use|Got}{Skip|Charge|Debugger}_{One|Two|Five}
// strings: StoreWindow_{Skip|Charge|Debugger}sDescription Got{Skip|Charge|Debugger}s_Message
// strings: SkipWindow_SkipsCount_{Zero|One|Many} ChargeWindow_ChargesCount_{Zero|One|Many} DebuggerWindow_DebuggersCount_{Zero|One|Many}
// strings: {Skip|Charge|Debugger}Window_{LoadingAds|ErrorLoadingAds|ErrorViewingAds}
// strings: SkipWindow_GetSkips ChargeWindow_GetCharges DebuggerWindow_GetDebuggers
// The fixed keys the screens look up (kept here so the check guards them before the screens
// that use them land):
// strings: LoadingIndicator_Label LanguageName RateUs_Message
// strings: QuitGame_Message Lobby_StrongLockedMessage Lobby_RunnerLockedMessage Leaderboards_ErrorMessage
// strings: EpisodesList_UnderConstructionMessage LevelsList_Episode LevelsList_ErrorLoadingLevelsMessage
// strings: Task_{Runner|Additional|Required|BestResult|LastResult|CurrentResult|CurrentValue}
// strings: Task_{EmptyValue|IndicatorValue|LastValue|TaskValue}
// strings: GDPR_AnswerYes GDPR_AnswerNo GotSkips_Message SkipWindow_SkipsCount_NotEnough
// strings: BoosterRefill_Message BoosterRefill_Message_Empty BoosterRespawn_Message BoosterRespawn_Message_Empty
// strings: SkipWindow_{SkipCurrent|SkipEpisode|UseSkips} SkipWindow_SkipLevel_{Zero|One|Many} SkipWindow_RequiredSkips_{One|Many}
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "localization/LocalizedString.h"

class Strings {
public:
    using Table = std::map<std::string, LocalizedString, std::less<>>;

    // Loads both resources into a fresh table and gives the language codes of "strings"
    // ("languages", in order). A missing or broken resource is logged and adds nothing.
    static std::vector<std::string> Init();
    // The same from the two texts (absent = resource missing); for tests and tools.
    static std::vector<std::string> Load(std::optional<std::string_view> stringsText,
                                         std::optional<std::string_view> gdprText);

    // The entry of the key; for a key the table lacks, an empty text (logged once per key),
    // never the key itself. The reference stays valid until the table is loaded again.
    static const LocalizedString& Get(std::string_view key);
    static bool Has(std::string_view key);
    // The key's text in the current language (valid until the table is loaded again).
    static const std::string& Text(std::string_view key) { return Get(key).ToString(); }
    // The key's text in the current language with its placeholders filled.
    template <typename... Args>
    static std::string Format(std::string_view key, const Args&... args) {
        return Get(key).Format(args...);
    }

    static const Table& All();
};
