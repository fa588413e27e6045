#pragma once
// LevelsListProfile: one list of levels and the player's progress on them (base of every list
// kind). It owns the LevelProfile records, saves them in the preferences store under its key
// prefix, and answers which levels and episodes are locked. The base locks nothing and stores
// only the page the list screen shows first ({"pi":n} under prefix + ".Info").
#include <memory>
#include <string>
#include <vector>

#include "level/LevelInfo.h"
#include "profile/LevelProfile.h"

class LevelsListProfile {
public:
    using LevelPtr = std::shared_ptr<LevelProfile>;

    // Stores the prefix and reads the page index. A subclass that keeps its ".Info" record in
    // another form reads it in its own constructor (a base constructor cannot reach overrides).
    explicit LevelsListProfile(std::string prefix);
    virtual ~LevelsListProfile();
    LevelsListProfile(const LevelsListProfile&) = delete;
    LevelsListProfile& operator=(const LevelsListProfile&) = delete;

    const std::vector<LevelPtr>& levels() const { return levels_; }
    const std::string& prefix() const { return prefix_; }

    // The episode or page the list screen shows first; saved when it changes.
    int pageIndex() const { return pageIndex_; }
    void SetPageIndex(int index);

    // New levels (lists kept on the device); the base adds nothing and gives null.
    virtual LevelPtr AddLevel();
    virtual LevelPtr AddLevel(std::shared_ptr<LevelInfo> info);
    // Loads the content of one level into its record; null when the list has no such level.
    virtual LevelPtr LoadLevelInfo(const std::string& id);
    virtual LevelPtr RemoveLevel(const std::string& id);
    // Stores the content of one level (lists kept on the device).
    virtual LevelPtr SaveLevel(const std::string& id);
    virtual void LoadLevels();
    virtual void SaveLevels();
    virtual void LoadInfo();
    virtual void SaveInfo();
    // The first uncompleted level; when all are completed or skipped, the last one.
    virtual LevelPtr GetLastLevel() const;
    // The level after `level`, the first after the last; null for a level of another list.
    virtual LevelPtr GetNextLevel(const LevelProfile& level) const;
    // Completed levels; skipped ones do not count.
    virtual int GetCompletedLevelsCount() const;
    virtual bool IsLevelLocked(const std::string& id) const;
    virtual bool IsEpisodeLocked(const std::string& episodeId) const;
    // Skin the level is shown in; the base answers the current skin.
    virtual std::string GetSkinIdByLevelId(const std::string& id) const;
    virtual void Reset();
    virtual void CompleteAll();

    LevelPtr GetLevel(const std::string& id) const;
    int GetLevelIndex(const std::string& id) const;
    // Null for an empty id.
    LevelPtr GetLevelBySharedId(const std::string& sharedId) const;

protected:
    // The list's change handler: any change of one of its levels saves the list.
    virtual void OnLevelChanged(LevelProfile& level);
    void Attach(LevelProfile& level);
    void Detach(LevelProfile& level);

    std::string InfoKey() const { return prefix_ + ".Info"; }
    std::string LevelsKey() const { return prefix_ + ".Levels"; }
    std::string LevelKey(const std::string& id) const { return prefix_ + ".Level" + id; }
    // {"lvl":[...]} with every level's record; editor records with their shared fields; with
    // "li" first when lastIndex is given.
    std::string LevelsText(const int* lastIndex, bool editorRecords) const;
    // Loads the content of `id` from the text resource at `path` (catalogue lists). A missing
    // or unreadable resource keeps the empty content; the level is returned either way.
    LevelPtr LoadResourceLevel(const std::string& id, const std::string& path);

    std::vector<LevelPtr> levels_;
    int pageIndex_ = 0;
    std::string prefix_;
};
