#pragma once
// CustomLevelsProfile: levels kept on the device. Each new level gets the next number of the
// list ("1", "2", ...), numbers are never handed out twice, and both the list
// ({"li":last,"lvl":[...]} under prefix + ".Levels") and each level's content
// (prefix + ".Level" + id) are stored.
#include <string>

#include "profile/LevelsListProfile.h"

class CustomLevelsProfile : public LevelsListProfile {
public:
    explicit CustomLevelsProfile(std::string prefix);

    // Last number given to a new level.
    int lastIndex() const { return lastIndex_; }

    // A new level from the editor template.
    LevelPtr AddLevel() override;
    // The given content as a new level of this list (it gets the next number).
    LevelPtr AddLevel(std::shared_ptr<LevelInfo> info) override;
    LevelPtr LoadLevelInfo(const std::string& id) override;
    LevelPtr RemoveLevel(const std::string& id) override;
    LevelPtr SaveLevel(const std::string& id) override;
    void LoadLevels() override;
    void SaveLevels() override;

protected:
    // The next unused number, as text.
    std::string NextId();

    int lastIndex_ = 0;
};
