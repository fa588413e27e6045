// (fixture, never compiled) A screen that asks for texts the table partly lacks.
#include "localization/Strings.h"

// strings: Coin_{One|Two|Five}
void Show(LocalizedText* label, const std::string& coin) {
    auto a = Strings::Text("Shop_Title");
    auto b = Strings::Format("Shop_Price", 3, Strings::Text("Coin_Two"));
    label->SetKey("Shop_Label");
    auto c = Strings::Text(coin + "_Five");
}
