/*
 * Turns a node's kind code and value text into settings at Start, then applies them to the runners
 * handed to DoAction. SetKind resets and refills the kind, the factor or ids and the icon
 * together, so the switch in DoAction finds settings that belong to its kind. Wave picks go
 * through ChooseWaveId, which keeps a short history in prevIds so that long lists do not repeat
 * themselves at once; Start empties that history.
 */
#include "runtime/ActionNode.h"

#include <algorithm>
#include <cctype>

#include "audio/SoundFX.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/TemplateFields.h"
#include "engine/Templates.h"
#include "engine/render/SpriteRenderer.h"
#include "level/NodeInfo.h"
#include "runtime/CharactersManager.h"
#include "runtime/EnemyWave.h"
#include "runtime/Game.h"
#include "runtime/Hero.h"
#include "runtime/NodeFlash.h"
#include "runtime/Routine.h"
#include "runtime/ValueParsing.h"

TIBERON_COMPONENT(ActionNode);

namespace {
constexpr const char* kTag = "ActionNode";

const char* KindName(ActionKind k) {
    switch (k) {
        case ActionKind::SpeedUp: return "SpeedUp";
        case ActionKind::SpeedDown: return "SpeedDown";
        case ActionKind::Switch: return "Switch";
        case ActionKind::BatteryFull: return "BatteryFull";
        case ActionKind::EmitWave: return "EmitWave";
        default: return "None";
    }
}
}  // namespace

void ActionNode::LoadFields(const engine::TemplateFields& fields) {
    Node::LoadFields(fields);
    icon = fields.Object("icon");
    flash = fields.Get<NodeFlash>("flash");
    flashIcon = fields.Object("flashIcon");
}

void ActionNode::Start() {
    Node::Start();
    prevIds.clear();
    SetKind(info() ? info()->kind : std::string());
}

// The kind comes from the argument but its value text still comes from info(). Calling this with
// another code therefore reads the same text differently: as a factor for "su" and "sd", as a list
// of ids for "sw" and "ew", and not at all for "bf".
void ActionNode::SetKind(const std::string& kindStr) {
    const std::string valueText = info() ? info()->value : std::string();
    targetIds.clear();
    // 1 is the neutral factor, since both multiplying and dividing by it keep the speed.
    value = 1.0f;
    if (kindStr == "su" || kindStr == "sd") {
        kind = kindStr == "su" ? ActionKind::SpeedUp : ActionKind::SpeedDown;
        auto factor = ValueParsing::ParseFloat(valueText);
        // Zero has to be refused as well as negatives, because SpeedDown divides by this value.
        if (factor && *factor > 0.0f) {
            value = *factor;
        } else {
            engine::Log::Warn(kTag, "node {}: speed factor \"{}\" is not a positive number; the action keeps speeds",
                              info() ? info()->id : 0, valueText);
        }
    } else if (kindStr == "sw" || kindStr == "ew") {
        kind = kindStr == "sw" ? ActionKind::Switch : ActionKind::EmitWave;
        targetIds = ValueParsing::ParseIds(valueText);
    } else if (kindStr == "bf") {
        kind = ActionKind::BatteryFull;
    } else {
        kind = ActionKind::None;
    }

    // The old icon goes before the early return below, so a change to None does not leave it
    // standing.
    if (engine::GameObject* old = iconObject.get()) engine::GameObject::Destroy(old);
    iconObject.Reset();
    flashIconSprite.clear();
    if (kind == ActionKind::None) return;
    Game* game = GetGame();
    const std::string folder = "Game/Skin" + (game ? game->iconsSkinId() : std::string("1")) + "/Icons/";
    const std::string name = KindName(kind);
    const std::string path = folder + "ActionIcon_" + name;
    if (icon && engine::Resources::Exists(path)) {
        if (engine::GameObject* made = engine::Templates::Instantiate(path, icon.get())) {
            made->SetName(name);
            made->SetLocalPosition(engine::Vector3::Zero());
            iconObject = made;
        }
    }
    // The overlay's picture has the lower-case name: SpeedUp gives "action_icon_speedup", beside
    // the template "ActionIcon_SpeedUp" in the same folder.
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    flashIconSprite = folder + "action_icon_" + lower;
    if (engine::GameObject* fi = flashIcon.get())
        if (auto* sprite = fi->GetComponent<engine::SpriteRenderer>()) sprite->sprite = flashIconSprite;
}

std::optional<int> ActionNode::ChooseWaveId() {
    if (targetIds.empty()) return std::nullopt;
    Game* game = GetGame();
    if (!game) return targetIds.front();
    // One or two ids are drawn without a history: avoiding the last of two would turn the choice
    // into strict alternation.
    if (targetIds.size() <= 2) return targetIds[static_cast<size_t>(game->random.Range(0, static_cast<int>(targetIds.size())))];
    const int id = game->random.PickAvoiding(targetIds, prevIds);
    prevIds.push_back(id);
    // The history is kept to half the list, rounded down. With 5 different ids the limit is 2, so
    // the third entry pushes out the oldest and three ids remain open for the next pick.
    if (prevIds.size() > targetIds.size() / 2) prevIds.erase(prevIds.begin());
    return id;
}

void ActionNode::DoAction(Enemy& runner) {
    switch (kind) {
        case ActionKind::SpeedUp:
            // The factor applies to the current speed, so passes add up: with value 2, a runner at
            // 3 is set to 6, and to 12 on the next pass.
            runner.SetMoveSpeed(runner.moveSpeed() * value);
            FlashOf(flash);
            PlaySoundFX(SoundFX::ActionSpeedUp);
            break;
        case ActionKind::SpeedDown:
            runner.SetMoveSpeed(runner.moveSpeed() / value);
            FlashOf(flash);
            PlaySoundFX(SoundFX::ActionSpeedDown);
            break;
        case ActionKind::Switch:
            if (Routine* r = routine.get())
                for (int id : targetIds)
                    if (Node* target = r->GetNodeById(id)) target->Switch(true);
            FlashOf(flash);
            PlaySoundFX(SoundFX::ActionSwitch);
            break;
        case ActionKind::BatteryFull:
            // Runners other than heroes pass without a refill, flash or sound.
            if (auto* hero = dynamic_cast<Hero*>(&runner)) {
                if (CharactersManager* cm = hero->charactersManager.get()) cm->heroStats.battery = 1.0f;
                hero->ShowRefillParticles();
                FlashOf(flash);
                PlaySoundFX(SoundFX::BatteryCollect);
            }
            break;
        case ActionKind::EmitWave: {
            if (auto id = ChooseWaveId()) {
                Game* game = GetGame();
                CharactersManager* cm = game ? game->charactersManager.get() : nullptr;
                // The wave is looked up within this node's routine. An id that has no wave there
                // emits nothing, but the sound and flash below still play.
                if (EnemyWave* wave = cm ? cm->GetEnemyWave(*id, routine.get()) : nullptr) wave->Emit(true);
            }
            PlaySoundFX(SoundFX::ActionEmit);
            FlashOf(flash);
            break;
        }
        case ActionKind::None: break;
    }
}
