#pragma once
#include "localization/Strings.h"

void Show() { auto text = Strings::Format("Dialog_Message", 2, Strings::Text("Dialog_Title")); }
