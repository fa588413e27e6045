#pragma once
// MenuPicture: puts a picture resource on an image of the menu screens; a picture that is not
// among the resources leaves the image empty (not drawn) instead of a blank rectangle.
#include <string>

#include "engine/ui/Image.h"

class MenuPicture {
public:
    static bool Exists(const std::string& picture);
    // True when the picture was found and shown.
    static bool Show(engine::Image* image, const std::string& picture);
};
