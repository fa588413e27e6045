#pragma once
// CommentDetail: a comment beside a node, on its left ("l") or right ("r") side, with the
// localized text of its key, in the language of the moment (none in a play that draws nothing),
// wrapped at the detail's width when it has one.
#include <string>

#include "engine/Connection.h"
#include "engine/Ref.h"
#include "runtime/Detail.h"

namespace engine {
class GameObject;
class TemplateFields;
class TextMesh;
}  // namespace engine

class CommentDetail : public Detail {
public:
    engine::Ref<engine::GameObject> leftObject;
    engine::Ref<engine::TextMesh> leftText;
    engine::Ref<engine::GameObject> rightObject;
    engine::Ref<engine::TextMesh> rightText;

    void LoadFields(const engine::TemplateFields& fields) override;

protected:
    void Start() override;

private:
    void RefreshText();

    engine::ScopedConnection languageChange_;
};
