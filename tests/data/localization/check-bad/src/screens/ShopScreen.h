// (fixture, never compiled) A screen that asks for texts the table partly lacks.
#include "localization/Strings.h"

// strings: Coin_{One|Two|Five}
void Show() {
    auto a = Strings::Text("Shop_Title");
    auto b = Strings::Format("Shop_Price", 3, Strings::Text("Coin_Two"));
}
