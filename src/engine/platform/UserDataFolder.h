#pragma once
// UserDataFolder: the folder the system keeps for one application's persistent data of this
// user (SDL's preference path), created when missing. Empty when the system gives none.
#include <filesystem>
#include <string>

namespace engine::platform {

std::filesystem::path UserDataFolder(const std::string& organisation, const std::string& application);

}  // namespace engine::platform
