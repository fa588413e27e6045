/*
 * Plays a script of input commands by pushing SDL events, frame after frame. Run reads the clock,
 * lets RunDue continue or start commands, then has the loop run one frame. A command that lasts
 * several frames leaves its state in busy_ and current_, and the next one waits until busy_ is
 * None again. lastDone_ holds the time the latest command finished, from which relative times
 * count. RunDue, StartCommand and TryClick return false when the script must end, with the exit
 * code in status_.
 */
#include "engine/platform/ScriptRunner.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/platform/GameLoop.h"
#include "engine/platform/RenderDevice.h"
#include "engine/render/Screen.h"
#include "engine/ui/Clickables.h"
#include "engine/ui/EventSystem.h"

namespace engine::platform {

namespace {

using Kind = DriverCommand::Kind;

// Half a frame: a command due within it runs in this frame.
constexpr double kEpsilon = 1.0 / 120.0;

// Rounds to the nearest whole pixel, as SDL mouse events carry integers; mouseX_ and mouseY_ keep
// the exact position.
int Pixel(float v) { return static_cast<int>(std::lround(v)); }

}  // namespace

ScriptRunner::ScriptRunner(GameLoop& loop, DriverScript script, Options options)
    : loop_(loop), script_(std::move(script)), options_(std::move(options)) {}

void ScriptRunner::Problem(const std::string& line) {
    if (options_.report) {
        options_.report(line);
    } else {
        std::fprintf(stderr, "tiberon: %s\n", line.c_str());
        std::fflush(stderr);
    }
}

void ScriptRunner::MouseTo(float x, float y) {
    mouseX_ = x, mouseY_ = y;
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = Pixel(x);
    e.motion.y = Pixel(y);
    e.motion.state = held_ ? SDL_BUTTON_LMASK : 0;
    SDL_PushEvent(&e);
}

void ScriptRunner::MouseButton(float x, float y, bool down) {
    // The motion goes out before held_ changes: a press is preceded by a move with the button up,
    // a release by a move with it still down.
    MouseTo(x, y);
    held_ = down;
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = Pixel(x);
    e.button.y = Pixel(y);
    SDL_PushEvent(&e);
}

void ScriptRunner::TypeText(const std::string& text) {
    // One event holds a few bytes: the text goes in pieces that never split a character.
    constexpr size_t kRoom = sizeof(SDL_TextInputEvent::text) - 1;
    for (size_t at = 0; at < text.size();) {
        // If the next piece would begin with a UTF-8 continuation byte, the cut moves back to the
        // start of that character. With room for 31 bytes and a two-byte letter at offsets 30 and
        // 31, the first piece takes 30. Stopping at 1 keeps the loop advancing even on malformed
        // text.
        size_t n = std::min(kRoom, text.size() - at);
        while (n > 1 && at + n < text.size() && (static_cast<unsigned char>(text[at + n]) >> 6) == 2) --n;
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        text.copy(e.text.text, n, at);
        SDL_PushEvent(&e);
        at += n;
    }
}

void ScriptRunner::Key(int sdlKey, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sdlKey;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sdlKey);
    SDL_PushEvent(&e);
}

// A single match is pressed at once and carries on as a Tap, so RunDue releases it next frame.
// With no match busy_ stays Click and RunDue tries again each frame until kClickWaitSeconds have
// passed since busySince_. Several matches fail without waiting. Failure lists the clickable names
// and ends the script with status 3.
bool ScriptRunner::TryClick(const DriverCommand& c, double now) {
    EventSystem* events = EventSystem::CurrentOrNull();
    const Screen& screen = Screen::Current();
    std::vector<Clickables::Item> found;
    if (events) found = Clickables::Named(*events, screen, c.text);
    if (found.size() == 1) {
        MouseButton(found[0].centre.x, found[0].centre.y, true);
        busy_ = Busy::Tap;
        return true;
    }
    const bool ambiguous = found.size() > 1;
    if (!ambiguous && now - busySince_ < kClickWaitSeconds - kEpsilon) return true;  // wait on
    std::vector<std::string> names;
    if (events)
        for (const auto& item : Clickables::OnScreen(*events, screen)) names.push_back(item.object->name());
    // Sorting comes first because unique drops only neighbouring duplicates.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    std::string list;
    for (const auto& n : names) list += (list.empty() ? "" : ", ") + n;
    Problem(fmt::format("line {}: click {}: {}; clickable now: {}", c.line, c.text,
                        ambiguous ? fmt::format("{} objects have that name", found.size())
                                  : fmt::format("nothing of that name within {:g} s", kClickWaitSeconds),
                        list.empty() ? "none" : list));
    status_ = 3;
    return false;
}

bool ScriptRunner::StartCommand(const DriverCommand& c, double now) {
    // Points into script_.commands, so that list must not change while a command is running.
    current_ = &c;
    busySince_ = now;
    switch (c.kind) {
        case Kind::Tap:
            MouseButton(c.x, c.y, true);
            busy_ = Busy::Tap;
            return true;
        case Kind::Press:
            // Finished at once, but the button stays down until a later command releases it.
            MouseButton(c.x, c.y, true);
            break;
        case Kind::Move:
            MouseTo(c.x, c.y);
            break;
        case Kind::Release:
            MouseButton(mouseX_, mouseY_, false);
            break;
        case Kind::Drag:
            MouseButton(c.x, c.y, true);
            busy_ = Busy::Drag;
            return true;
        case Kind::Click:
            busy_ = Busy::Click;
            return TryClick(c, now);
        case Kind::Key:
            // Modifiers go down before the key and come up after it, in reverse order, when RunDue
            // ends the command.
            for (int modifier : c.modifiers) Key(modifier, true);
            Key(c.sdlKey, true);
            busy_ = Busy::Key;
            return true;
        case Kind::Type:
            TypeText(c.text);
            break;
        case Kind::Shot:
            // Only queued here; Run takes the picture during the frame that follows.
            shots_.push_back(c.text);
            break;
        case Kind::Quit:
            status_ = 0;
            return false;
    }
    // Reached only by commands that finish in one step; the others set lastDone_ when RunDue
    // completes them.
    lastDone_ = now;
    return true;
}

bool ScriptRunner::RunDue(double now) {
    // First what the running command still has to do in this frame.
    switch (busy_) {
        case Busy::None:
            break;
        case Busy::Tap:  // the press was last frame: let go
            // Press and release fall in different frames. With busy_ cleared, the loop below may
            // start the next command in this same frame.
            MouseButton(mouseX_, mouseY_, false);
            busy_ = Busy::None;
            lastDone_ = now;
            break;
        case Busy::Key:
            Key(current_->sdlKey, false);
            for (auto m = current_->modifiers.rbegin(); m != current_->modifiers.rend(); ++m) Key(*m, false);
            busy_ = Busy::None;
            lastDone_ = now;
            break;
        case Busy::Drag: {
            const DriverCommand& c = *current_;
            const double t = c.seconds > 0.0 ? (now - busySince_) / c.seconds : 1.0;
            // Half a frame, expressed as a fraction of the drag, ends it on the nearest frame: for
            // 0.5 s the fraction is about 0.017, so the release comes once t reaches about 0.983.
            // A drag of zero seconds has t = 1 and ends on the frame after its press.
            if (t + kEpsilon / std::max(c.seconds, 1e-9) < 1.0) {
                const float f = static_cast<float>(t);
                MouseTo(c.x + (c.x2 - c.x) * f, c.y + (c.y2 - c.y) * f);
                return true;
            }
            // Uses the exact end point, since the last interpolated move fell short of it.
            MouseButton(c.x2, c.y2, false);
            busy_ = Busy::None;
            lastDone_ = now;
            break;
        }
        case Busy::Click:
            if (!TryClick(*current_, now)) return false;
            return true;  // either still waiting or just pressed (released next frame)
    }
    while (busy_ == Busy::None && next_ < script_.commands.size()) {
        const DriverCommand& c = script_.commands[next_];
        // After a command finished at 2.0, a relative 0.5 is due at 2.5, while an absolute 1.0 is
        // moved up to 2.0. A late command therefore runs as soon as it can and never ahead of the
        // one before it.
        const double due = c.relative ? lastDone_ + c.time : std::max(c.time, lastDone_);
        if (now + kEpsilon < due) break;
        // Advanced before starting, so a command that stays busy is not started again.
        ++next_;
        if (!StartCommand(c, now)) return false;
    }
    return true;
}

int ScriptRunner::Run() {
    Engine& engine = Engine::Current();
    for (;;) {
        const double now = engine.time().unscaledTime;
        // Running out of commands does not end the run: frames go on until this limit, which
        // counts as success, or until the loop asks to stop.
        if (now >= options_.maxSeconds - kEpsilon) return 0;
        const bool goOnScript = RunDue(now);
        // A frame is drawn only for its screenshots; a quit right after a shot waits for it.
        if (!goOnScript && (status_ != 0 || shots_.empty())) return status_ < 0 ? 0 : status_;
        // Empties the queue, so each shot is tried in one frame only.
        const std::vector<std::string> shots = std::exchange(shots_, {});
        std::string failed;
        const bool goOn = loop_.RunFrame(options_.step, !shots.empty(), [&] {
            for (const auto& file : shots)
                if (!loop_.device().SaveScreenshot(file) && failed.empty()) failed = file;
        });
        if (!failed.empty()) {
            Problem("cannot write the screenshot " + failed);
            return 1;
        }
        // Reached when a quit had to wait for the frame with its screenshots.
        if (!goOnScript) return status_;
        if (!goOn) return engine.quitRequest().value_or(0);
    }
}

}  // namespace engine::platform
