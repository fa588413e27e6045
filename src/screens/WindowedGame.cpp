/*
 * Hands the whole object tree to the shared layer helper, keeping WindowsManager out of the
 * template's header.
 */
#include "screens/WindowedGame.h"

#include "camera/SceneObjectUtils.h"
#include "ui/WindowsManager.h"

void WindowedGame::PutOnWindowsLayer(engine::GameObject* object) {
    SceneObjectUtils::ChangeLayersRecursively(object, WindowsManager::kWindowsLayerName);
}
