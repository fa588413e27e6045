#include "runtime/CommentDetail.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/TemplateFields.h"
#include "engine/render/TextMesh.h"
#include "level/DetailInfo.h"
#include "localization/Localizing.h"
#include "localization/Strings.h"
#include "runtime/Game.h"

TIBERON_COMPONENT(CommentDetail);

void CommentDetail::LoadFields(const engine::TemplateFields& fields) {
    leftObject = fields.Object("leftObject");
    leftText = fields.Get<engine::TextMesh>("leftText");
    rightObject = fields.Object("rightObject");
    rightText = fields.Get<engine::TextMesh>("rightText");
}

void CommentDetail::Start() {
    Detail::Start();
    const std::string kind = info ? info->kind : std::string();
    const bool left = kind == "l", right = kind == "r";
    if (engine::GameObject* o = leftObject.get()) o->SetActive(left);
    if (engine::GameObject* o = rightObject.get()) o->SetActive(right);
    // A comment given a width ("w") wraps at it instead of the template's own width.
    if (info && info->width > 0.0f)
        for (engine::TextMesh* t : {leftText.get(), rightText.get()})
            if (t) t->wrapWidth = info->width;
    // A play that nothing draws (the tool's, the campaign check's) shows no words: it neither
    // looks them up nor needs the string table loaded.
    if (const Game* game = GetGame(); game && !game->visuals) return;
    RefreshText();
    languageChange_ = Localizing::OnLanguageChange().Add([this] { RefreshText(); });
}

void CommentDetail::RefreshText() {
    const std::string kind = info ? info->kind : std::string();
    const std::string text = info ? Strings::Text(info->text) : std::string();
    if (kind == "l")
        if (engine::TextMesh* t = leftText.get()) t->text = text;
    if (kind == "r")
        if (engine::TextMesh* t = rightText.get()) t->text = text;
}
