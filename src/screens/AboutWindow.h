#pragma once
// AboutWindow: the credits as a full-screen window over the current skin's scrolling backdrop,
// built behind the cover (its list is the About component inside the scrolled content, which
// builds itself when the content first comes on).
//
// Template fields: the CoverWindow fields.
#include "screens/CoverWindow.h"

class AboutWindow : public CoverWindow {};
