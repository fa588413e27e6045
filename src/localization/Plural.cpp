/*
 * Picks one of three word forms for a count by the rules of a language, and gives either the
 * matching word or the key suffix for it. Calls that name no language use the current one from
 * Localizing.
 */
#include "localization/Plural.h"

#include "localization/Localizing.h"

Plural::Form Plural::SlavicForm(long long n) {
    if (n < 0) return Form::Five;
    const long long mod100 = n % 100, mod10 = n % 10;
    // Tested before the last digit, because the teens are exceptions: 11 and 12 give Five, while
    // 21 gives One and 22 gives Two.
    if (mod100 >= 11 && mod100 <= 19) return Form::Five;
    if (mod10 >= 2 && mod10 <= 4) return Form::Two;
    if (mod10 == 1) return Form::One;
    return Form::Five;
}

Plural::Form Plural::FormFor(long long n, std::string_view language) {
    if (n < 0) return Form::Five;
    if (language == "ru" || language == "uk" || language == "be") return SlavicForm(n);
    if (language == "pl") {
        if (n == 1) return Form::One;
        const long long mod100 = n % 100, mod10 = n % 10;
        // One is for exactly 1, so 21 gives Five here; 22 gives Two and 12 gives Five.
        return (mod10 >= 2 && mod10 <= 4 && !(mod100 >= 12 && mod100 <= 14)) ? Form::Two : Form::Five;
    }
    if (language == "cs" || language == "sk") {
        if (n == 1) return Form::One;
        // Compares the whole number, not its last digit: 22 gives Five.
        return (n >= 2 && n <= 4) ? Form::Two : Form::Five;
    }
    if (language == "fr" || language == "pt" || language == "hi") return n <= 1 ? Form::One : Form::Five;
    return n == 1 ? Form::One : Form::Five;
}

Plural::Form Plural::FormFor(long long n) { return FormFor(n, Localizing::currentLanguage()); }

std::string Plural::GetUnits(long long n, const std::string& one, const std::string& two,
                             const std::string& five) {
    switch (FormFor(n)) {
        case Form::One: return one;
        case Form::Two: return two;
        case Form::Five: break;
    }
    return five;
}

std::string_view Plural::Suffix(Form form) {
    switch (form) {
        case Form::One: return "_One";
        case Form::Two: return "_Two";
        case Form::Five: break;
    }
    return "_Five";
}
