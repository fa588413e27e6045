#pragma once
// Localizing: the language the player reads. It is the player's choice (the "Language"
// preference) when that language is in the table, else the device's language when the table
// has it, else English. Changing it stores the choice and raises OnLanguageChange, on which every
// shown text refreshes itself.
#include <string>
#include <string_view>
#include <vector>

#include "engine/CallbackList.h"

class Localizing {
public:
    static constexpr std::string_view LOCALIZING_VAR_NAME = "Language";
    static constexpr std::string_view defaultLanguage = "en";

    // Loads the string table and picks the language, asking the system for the device language.
    static void Init();
    // The same with the device language given ("" when unknown): tests and start-up options.
    static void Init(std::string_view deviceLanguage);

    // The table's languages, in the order the languages window shows them.
    static const std::vector<std::string>& availableLanguages();
    static bool IsAvailable(std::string_view code);

    static const std::string& currentLanguage();
    // Does nothing when `code` is the current language or not in the table; otherwise makes it
    // current, stores it as the player's choice and raises OnLanguageChange.
    static void SetCurrentLanguage(std::string_view code);

    static engine::CallbackList<>& OnLanguageChange();
};
