/*
 * Checks how preferred languages are read from the process environment. Each test first builds a
 * guard that saves and clears the four locale variables, so the settings of the machine can't leak
 * in, then sets just the one it needs. The guard's destructor restores the rest.
 */
#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/SystemLocale.h"

namespace {
// Sets the locale variables for one test and puts the old values back afterwards.
class LocaleEnv {
public:
    LocaleEnv() {
        for (const char* name : kNames) saved_.push_back(Get(name));
        for (const char* name : kNames) unsetenv(name);
    }
    ~LocaleEnv() {
        for (size_t i = 0; i < std::size(kNames); ++i) {
            if (saved_[i]) setenv(kNames[i], saved_[i]->c_str(), 1);
            else unsetenv(kNames[i]);
        }
    }
    void Set(const char* name, const char* value) { setenv(name, value, 1); }

private:
    static constexpr const char* kNames[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    static std::optional<std::string> Get(const char* name) {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    }
    // One entry per name in kNames, in the same order. An empty optional means the variable was
    // not set, which the destructor must keep apart from set but empty.
    std::vector<std::optional<std::string>> saved_;
};
}  // namespace

TEST(SystemLocaleTest, GivesLowerCaseLanguagesWithoutCountry) {
    LocaleEnv env;
    env.Set("LANGUAGE", "pt_BR:EN");
    EXPECT_EQ(engine::SystemLocale::PreferredLanguages(), (std::vector<std::string>{"pt", "en"}));
    EXPECT_EQ(engine::SystemLocale::Language(), "pt");
}

TEST(SystemLocaleTest, PlainCLocaleNamesNoLanguage) {
    LocaleEnv env;
    env.Set("LANG", "C");
    EXPECT_EQ(engine::SystemLocale::Language(), "");
}
