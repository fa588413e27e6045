/*
 * Resolves a picture among the .svg and .png resources and sets or clears the image to match.
 */
#include "screens/MenuPicture.h"

#include "engine/Resources.h"

bool MenuPicture::Exists(const std::string& picture) {
    return !picture.empty() && !engine::Resources::Find(picture, {".svg", ".png"}).empty();
}

bool MenuPicture::Show(engine::Image* image, const std::string& picture) {
    if (!image) return false;
    const bool found = Exists(picture);
    // The old sprite is cleared too, so a missing picture cannot leave the previous one behind.
    image->sprite = found ? picture : std::string();
    image->SetEnabled(found);
    return found;
}
