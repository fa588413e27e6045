#pragma once
// QuorvexWindow: the catalogue of our other games as a full-screen window over the current
// skin's scrolling backdrop, built behind the cover; its list is the QuorvexList on the
// window, whose items come to life when the scrolled content first comes on.
//
// Template fields: the CoverWindow fields, "tryAgainButton" (object with a Button).
#include "screens/CoverWindow.h"

class QuorvexWindow : public CoverWindow {
public:
    void OnTryAgainButtonClick();
};
