#pragma once
// The looks for the three common colour-vision deficiencies, and the ordinary look (Off).
enum class ColourVisionMode { Off = 0, Protan = 1, Deutan = 2, Tritan = 3 };
