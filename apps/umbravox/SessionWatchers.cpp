#include "apps/umbravox/SessionWatchers.h"

#include "ai/State.h"
#include "ai/StateController.h"
#include "apps/umbravox/Transcript.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/Value.h"
#include "platform/core/World.h"
#include "platform/loading/SceneLoader.h"
#include "platform/services/Services.h"
#include "platform/ui/TouchScreenKeyboard.h"

namespace umbravox::app {

SessionWatchers::SessionWatchers(engine::World& world, Transcript& transcript)
    : world_(world), transcript_(transcript) {
    sceneAdded_ =
        world_.OnSceneAdded([this](engine::Scene& s) { transcript_.Emit("scene", "loaded " + s.name()); });
    sceneRemoving_ = world_.OnSceneRemoving(
        [this](engine::Scene& s) { transcript_.Emit("scene", "unloaded " + s.name()); });
    timeScale_ =
        world_.OnTimeScaleChanged([this](float v) { transcript_.Emit("timescale", engine::FormatFloat(v)); });
    hookId_ = world_.AddHook(engine::Phase::FrameEnd, [this] { EndOfFrame(); });
    stateListener_ = StateController::AddStateListener([this](StateController& enemy, const State* from,
                                                              const State* to) {
        if (&enemy.world() != &world_) return;  // controllers of other worlds in this process
        transcript_.Emit("state", enemy.object().Path() + " " + State::NameOf(from) + " -> " + to->Path());
    });
    if (auto* audio = world_.GetSystem<engine::AudioSystem>()) {
        audioListener_ = audio->OnCall([this](const engine::AudioCall& call) {
            std::string text = engine::ToString(call);
            bool music =
                call.kind == engine::AudioCallKind::Music || call.kind == engine::AudioCallKind::MusicStop;
            if (music && text.rfind("music ", 0) == 0) text.erase(0, 6);
            transcript_.Emit(music ? "music" : "sound", text);
        });
    }
    if (auto* loader = world_.GetSystem<engine::SceneLoader>()) {
        loader->SetRequestListener([this](const engine::SceneOperation& op, std::string_view what,
                                          std::string_view error) {
            bool load = op.kind() == engine::SceneOperation::Kind::Load;
            std::string text = what == "requested" ? (load ? "requested " : "unload requested ") + op.key()
                                                   : "failed " + op.key() + ": " + std::string(error);
            transcript_.Emit("scene", text);
        });
    }
    if (auto* services = world_.GetSystem<engine::Services>()) {
        serviceListener_ = services->OnRecord([this](const engine::ServiceRecord& record) {
            const std::string& f = record.format;
            bool ads = f.empty() || f == "interstitial" || f == "rewarded" || f == "app-open";
            transcript_.Emit(ads ? "ads" : "service", engine::ToString(record));
        });
    }
    if (auto* keyboard = world_.GetSystem<engine::TouchScreenKeyboard>()) {
        keyboardListener_ =
            keyboard->AddListener([this, keyboard](engine::KeyboardStatus status, const std::string& text) {
                if (status != engine::KeyboardStatus::Visible) {
                    transcript_.Emit("keyboard", std::string(engine::KeyboardStatusName(status)) + " " +
                                                     QuoteIfNeeded(text));
                } else if (keyboard->openCount() != keyboardOpens_) {
                    keyboardOpens_ = keyboard->openCount();
                    transcript_.Emit("keyboard", "open");
                }
            });
    }
}

SessionWatchers::~SessionWatchers() {
    if (auto* loader = world_.GetSystem<engine::SceneLoader>()) loader->SetRequestListener(nullptr);
    if (auto* audio = world_.GetSystem<engine::AudioSystem>()) audio->RemoveCallListener(audioListener_);
    if (auto* services = world_.GetSystem<engine::Services>())
        services->RemoveRecordListener(serviceListener_);
    if (auto* keyboard = world_.GetSystem<engine::TouchScreenKeyboard>())
        keyboard->RemoveListener(keyboardListener_);
    StateController::RemoveStateListener(stateListener_);
    world_.RemoveHook(hookId_);
    world_.RemoveListener(sceneAdded_);
    world_.RemoveListener(sceneRemoving_);
    world_.RemoveListener(timeScale_);
}

namespace {

// UI types are found by name so the program needs no UI header to watch labels and windows.
const engine::TypeInfo* Declared(std::string_view name) {
    return engine::Registry::Instance().Find(name);
}

std::string ReadText(engine::Component& c) {
    const engine::TypeInfo* owner = c.type().FieldOwner("text");
    if (owner == nullptr) return {};
    engine::Value v = owner->FindField("text")->Get(owner->cast(static_cast<void*>(&c)));
    return v.Is<std::string>() ? v.As<std::string>() : v.ToString();
}

float ReadAlpha(engine::Component& c) {
    const engine::TypeInfo* owner = c.type().FieldOwner("alpha");
    if (owner == nullptr) return 1.f;
    return owner->FindField("alpha")->Get(owner->cast(static_cast<void*>(&c))).AsFloat();
}

}  // namespace

void SessionWatchers::EndOfFrame() {
    const engine::TypeInfo* text = Declared("Text");
    const engine::TypeInfo* canvas = Declared("Canvas");
    const engine::TypeInfo* group = Declared("CanvasGroup");
    std::map<int, std::string> texts;
    std::map<int, bool> shown;
    world_.ForEachObject([&](engine::Object& o) {
        for (const auto& c : o.components()) {
            const engine::TypeInfo& type = c->type();
            if (text != nullptr && type.IsA(*text) && o.activeInHierarchy()) {
                std::string now = ReadText(*c);
                auto before = texts_.find(o.instanceId());
                if ((before == texts_.end() && !now.empty()) ||
                    (before != texts_.end() && before->second != now))
                    transcript_.Emit("text", o.Path() + " " + QuoteIfNeeded(now));
                texts[o.instanceId()] = now;
            }
            bool isWindow =
                (canvas != nullptr && type.IsA(*canvas)) || (group != nullptr && type.IsA(*group));
            if (isWindow && shown.find(o.instanceId()) == shown.end()) {
                bool visible = o.activeInHierarchy() && c->enabled();
                if (group != nullptr) {
                    if (engine::Component* g = o.GetComponent(*group))
                        visible = visible && ReadAlpha(*g) > 0.f;
                }
                shown[o.instanceId()] = visible;
                auto before = shown_.find(o.instanceId());
                bool was = before != shown_.end() && before->second;
                if (visible != was) transcript_.Emit(visible ? "show" : "hide", o.Path());
            }
        }
    });
    // Labels of inactive objects keep their last text, so showing them again reports only real changes.
    for (auto& [id, t] : texts_)
        if (texts.find(id) == texts.end()) texts.emplace(id, t);
    texts_ = std::move(texts);
    shown_ = std::move(shown);
}

}  // namespace umbravox::app
