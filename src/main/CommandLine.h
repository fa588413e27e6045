#pragma once
// CommandLine: the parts of tiberon's option reading that the game and `--play` share. CLI11
// splits the words and knows the names; every value comes in as text and is checked here, so
// each problem is one line in the game's own words.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

class CommandLine {
public:
    using Text = std::optional<std::string>;

    // An option taking one value; a missing value reads as "" (so its own check names it).
    static CLI::Option* AddValue(CLI::App& app, const char* name, Text& into);
    // Parses `args` (the words after the program name); empty on success, else the problem.
    static std::string Parse(CLI::App& app, std::vector<std::string> args);

    // Each check: empty when the text (if given) is good and stored, else the problem.
    static std::string Seed(const Text& text, std::optional<std::uint32_t>& out);
    static std::string MaxSeconds(const Text& text, double& out);
    // A non-empty value (a file or a folder); `problem` when it is empty.
    static std::string NonEmpty(const Text& text, std::string& out, const char* problem);
    // A language code (--lang).
    static std::string Lang(const Text& text, std::string& out);
};
