#pragma once
// (fixture, never compiled)
#include "localization/Strings.h"

void Show(const std::string& kind) {
    auto text = Strings::Format("Dialog_Message", 2, Strings::Text("Dialog_Title"));
    // strings: Dialog_Title
    auto title = Strings::Text(kind + "_Title");
}
