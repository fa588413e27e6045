#include "engine/Time.h"

#include "engine/Engine.h"

namespace engine {
namespace {
const FrameTime& T() {
    static const FrameTime idle;
    Engine* e = Engine::CurrentOrNull();
    return e ? e->time() : idle;
}
}  // namespace

float Time::deltaTime() { return T().deltaTime; }
float Time::unscaledDeltaTime() { return T().unscaledDeltaTime; }
float Time::smoothDeltaTime() { return T().smoothDeltaTime; }
double Time::time() { return T().time; }
double Time::unscaledTime() { return T().unscaledTime; }
long long Time::frameCount() { return T().frameCount; }
float Time::timeScale() { return T().timeScale; }
void Time::SetTimeScale(float scale) {
    if (Engine* e = Engine::CurrentOrNull()) e->time().timeScale = scale > 0.0f ? scale : 0.0f;
}

}  // namespace engine
