#pragma once
// Builds the in-game HUD in code the way its template lays it out: a DefaultHUD on a canvas with the
// reticle, the interaction label, the notification label and six hints (desktop and phone variants, each an
// icon with a "HintText" child). The world needs the UI module installed and the UI types registered.

#include <string>

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/DefaultHUD.h"
#include "ui/UIHint.h"

namespace umbravox::testing {

inline UIHint* MakeHint(engine::World& world, engine::Object& parent, const std::string& name) {
    engine::Object& o = world.CreateObject(name, &parent);
    o.SetActive(false);
    o.AddComponent<engine::Image>()->sprite = name + "Icon";
    world.CreateObject("HintText", &o).AddComponent<engine::Text>();
    UIHint* hint = o.AddComponent<UIHint>();
    o.SetActive(true);
    return hint;
}

// The HUD object inactive-built and then activated; its set-up runs before its first frame.
inline DefaultHUD* MakeDefaultHud(engine::World& world, const std::string& name = "HUD") {
    engine::Object& hud = world.CreateObject(name);
    hud.SetActive(false);
    hud.AddComponent<engine::Canvas>();
    world.CreateObject("Reticle", &hud).AddComponent<engine::Image>()->sprite = "ret_off";
    world.CreateObject("InteractionTextLabel", &hud).AddComponent<engine::Text>();
    world.CreateObject("NotificationLabel", &hud).AddComponent<engine::Text>();
    auto* d = hud.AddComponent<DefaultHUD>();
    d->inactiveReticle = "ret_off";
    d->activeReticle = "ret_on";
    d->unavailableReticle = "ret_no";
    d->interactHintPc = MakeHint(world, hud, "InteractPc");
    d->interactHintMv = MakeHint(world, hud, "InteractMv");
    d->dropitemHintPc = MakeHint(world, hud, "DropPc");
    d->dropitemHintMv = MakeHint(world, hud, "DropMv");
    d->unDockHintPc = MakeHint(world, hud, "UnDockPc");
    d->unDockHintMv = MakeHint(world, hud, "UnDockMv");
    hud.SetActive(true);
    return d;
}

}  // namespace umbravox::testing
