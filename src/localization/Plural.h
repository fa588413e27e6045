#pragma once
// Plural: which of the three forms of a counted word ("_One", "_Two", "_Five" keys) goes with
// an integer count.
//
// The table's rule (Russian and the other East Slavic languages): n mod 100 in 11..19 -> Five;
// else n mod 10 in 2..4 -> Two; else n mod 10 = 1 -> One; else Five; negative counts -> Five.
// Languages with other grammar use their own rule, so that English shows "21 skips", not
// "21 skip": One only for 1 in English, German, Spanish and most others; One for 0 and 1 in
// French, Portuguese and Hindi; Polish and Czech/Slovak use their own few/many split.
#include <string>
#include <string_view>

class Plural {
public:
    enum class Form { One, Two, Five };

    static Form SlavicForm(long long n);
    static Form FormFor(long long n, std::string_view language);
    // In the current language.
    static Form FormFor(long long n);

    // One of the three given words for the count, in the current language.
    // A copy, so that callers may pass temporaries.
    static std::string GetUnits(long long n, const std::string& one, const std::string& two,
                                       const std::string& five);

    // "_One", "_Two" or "_Five": the suffix of the key that holds the form.
    static std::string_view Suffix(Form form);
};
