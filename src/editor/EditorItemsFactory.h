#pragma once
// EditorItemsFactory: the editor's item factory. Its game's placement is Editor, so nodes,
// paths, details and enemy markers come from the "LevelEditor/Skin/" folders; the live one
// is reachable through instance().
#include "engine/Ref.h"
#include "runtime/RoutineItemsFactory.h"

class EditorItemsFactory : public RoutineItemsFactory {
public:
    static EditorItemsFactory* instance() { return instance_.get(); }

    void Init() override;

protected:
    void OnDestroy() override;

private:
    static inline engine::Ref<EditorItemsFactory> instance_;
};
