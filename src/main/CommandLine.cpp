/*
 * Registers options as optional texts, runs the parser, then turns each text into a checked value.
 * Problems come back as strings, with an empty one meaning success. An absent option passes its
 * check and leaves the output at the caller's default.
 */
#include "main/CommandLine.h"

#include <algorithm>

#include "engine/Invariant.h"

// The callback keeps a reference to the text, so it must outlive the parsing of the app.
CLI::Option* CommandLine::AddValue(CLI::App& app, const char* name, Text& into) {
    return app.add_option_function<std::string>(name, [&into](const std::string& v) { into = v; })
        ->expected(0, 1)
        ->default_str("");
}

std::string CommandLine::Parse(CLI::App& app, std::vector<std::string> args) {
    std::reverse(args.begin(), args.end());  // CLI11 takes the words last first
    try {
        app.parse(args);
    } catch (const CLI::ExtrasError& e) {
        // ExtrasError derives from ParseError, so it has to be caught first for the unknown word
        // to be named.
        const auto extras = app.remaining();
        return "unknown argument " + (extras.empty() ? std::string(e.what()) : extras.front());
    } catch (const CLI::ParseError& e) {
        return std::string(e.what());
    }
    return {};
}

std::string CommandLine::Seed(const Text& text, std::optional<std::uint32_t>& out) {
    if (!text) return {};
    auto n = engine::Invariant::ParseInt(*text);
    // The range is checked before the narrowing cast, which would turn 4294967296 into 0.
    if (!n || *n < 0 || *n > 0xFFFFFFFFLL) return "--seed needs a whole number from 0 to 4294967295";
    out = static_cast<std::uint32_t>(*n);
    return {};
}

std::string CommandLine::MaxSeconds(const Text& text, double& out) {
    if (!text) return {};
    auto s = engine::Invariant::ParseDouble(*text);
    // Written as a negated comparison so that NaN fails too. The upper limit is 86400 seconds, one
    // day.
    if (!s || !(*s > 0.0) || *s > 24.0 * 3600.0) return "--max-seconds needs seconds above 0";
    out = *s;
    return {};
}

std::string CommandLine::NonEmpty(const Text& text, std::string& out, const char* problem) {
    if (!text) return {};
    out = *text;
    return out.empty() ? problem : std::string();
}

std::string CommandLine::Lang(const Text& text, std::string& out) {
    if (!text) return {};
    out = *text;
    // Only the length in bytes is checked, 1 to 8, and the output is already overwritten when this
    // fails.
    return out.empty() || out.size() > 8 ? "--lang needs a language code" : std::string();
}
