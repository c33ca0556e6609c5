/*
 * Draws three windows from the live world and passes user input on through a few members. A click
 * in the Objects tree stores an instance id that the Inspector, drawn later in the same `Draw`,
 * looks up again. A command goes from the input box to `pending_`, is run by `RunPending`, and its
 * answer appears at the next `Draw`. The two checkboxes set the flags that `DebugLines` reads.
 * Component values arrive as text through type information, so a newly registered field shows in
 * the Inspector without a change here.
 */
#include "apps/play/DevOverlay.h"

#include <imgui.h>

#include <stdexcept>

#include "apps/umbravox/Script.h"
#include "apps/umbravox/ScriptRunner.h"
#include "apps/umbravox/Session.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationSystem.h"

namespace umbravox::play {

namespace {

constexpr std::size_t kOutputLines = 12;
const engine::Color kMeshColour{0.2f, 0.8f, 1.f, 0.6f};
const engine::Color kPathColour{1.f, 0.8f, 0.1f, 1.f};

// Reads one field by name as text, or gives "-" when no owning type is found. The pointer is cast
// to the type that declares the field before `Get`, since a base part may lie at another address.
std::string FieldText(const engine::Component& component, const char* fieldName) {
    const engine::TypeInfo* owner = component.type().FieldOwner(fieldName);
    if (owner == nullptr) return "-";
    const void* self = owner->cast(const_cast<void*>(static_cast<const void*>(&component)));
    return owner->FindField(fieldName)->Get(self).ToString();
}

}  // namespace

// Standard exceptions from parsing or running become answer text and don't leave this function. A
// line holding no command answers an empty string; a nonzero result from the runner is reported as
// a failed expectation.
std::string DevOverlay::RunCommand(app::Session& session, const std::string& line) {
    try {
        app::Script script = app::Script::Parse(line, "overlay");
        if (script.Commands().empty()) return {};
        app::ScriptRunner runner(session, script);
        return runner.Run() == 0 ? "ok: " + line : "expectation failed: " + line;
    } catch (const std::exception& e) {
        return std::string("error: ") + e.what();
    }
}

void DevOverlay::RunPending(app::Session& session) {
    if (pending_.empty()) return;
    // Emptied before the run, so the line isn't run again on the next frame. A moved-from string
    // has no guaranteed content, hence the explicit clear.
    const std::string line = std::move(pending_);
    pending_.clear();
    output_.push_back(RunCommand(session, line));
    // The 13th answer pushes out the oldest, leaving 12.
    if (output_.size() > kOutputLines) output_.erase(output_.begin());
}

// Draws one node and, if it is open, its children by recursion. The object's address serves as the
// node's id, so siblings with equal names stay apart.
void DevOverlay::DrawTree(const engine::Object& object) {
    ImGuiTreeNodeFlags flags = ImGuiTreeNodeFlags_OpenOnArrow | ImGuiTreeNodeFlags_SpanAvailWidth;
    if (object.children().empty()) flags |= ImGuiTreeNodeFlags_Leaf;
    if (object.instanceId() == selected_) flags |= ImGuiTreeNodeFlags_Selected;
    // Pushed and popped under the same test to keep the style stack balanced; popping before the
    // children lets each choose its own colour.
    if (!object.activeInHierarchy()) ImGui::PushStyleColor(ImGuiCol_Text, ImVec4(0.55f, 0.55f, 0.55f, 1.f));
    const bool open =
        ImGui::TreeNodeEx(reinterpret_cast<const void*>(&object), flags, "%s", object.name().c_str());
    if (!object.activeInHierarchy()) ImGui::PopStyleColor();
    // Refers to the item just drawn, so it has to stay ahead of the children, and ahead of the
    // early return so that closed nodes can be selected.
    if (ImGui::IsItemClicked()) selected_ = object.instanceId();
    if (!open) return;
    for (const auto& child : object.children())
        DrawTree(*child);
    ImGui::TreePop();
}

void DevOverlay::DrawInspector(const engine::World& world) {
    const engine::Object* found = nullptr;
    // Searching by id each frame, instead of keeping a pointer, means a destroyed object leads to
    // the hint below and not to a dangling access.
    world.ForEachObject([&](engine::Object& o) {
        if (o.instanceId() == selected_) found = &o;
    });
    if (found == nullptr) {
        ImGui::TextUnformatted("Select an object in the tree.");
        return;
    }
    const engine::Object& o = *found;
    ImGui::Text("%s", o.Path().c_str());
    const engine::Vec3 p = o.Position();
    ImGui::Text("position (%.2f, %.2f, %.2f)  layer %d  tag %s  %s", p.x, p.y, p.z, o.layer(),
                o.tag().c_str(), o.activeInHierarchy() ? "active" : "inactive");
    for (const auto& component : o.components()) {
        const engine::TypeInfo& type = component->type();
        // Keeps two components of the same type apart, as their headers would otherwise share one
        // label and id.
        ImGui::PushID(component.get());
        if (ImGui::CollapsingHeader((type.name + (component->enabled() ? "" : " (disabled)")).c_str())) {
            void* self = static_cast<void*>(component.get());
            type.ForEachField([&](const engine::TypeInfo& owner, const engine::FieldInfo& field) {
                std::string value = field.Get(owner.cast(self)).ToString();
                // A 200-character value keeps 117 characters plus three dots, 120 in total.
                if (value.size() > 120) value = value.substr(0, 117) + "...";
                ImGui::Text("%s = %s", field.name.c_str(), value.c_str());
            });
        }
        ImGui::PopID();
    }
}

void DevOverlay::DrawEnemies(const engine::World& world) {
    const engine::TypeInfo* controller = engine::Registry::Instance().Find("StateController");
    if (controller == nullptr) return ImGui::TextUnformatted("No enemy type in this build.");
    const auto enemies = world.FindAllOfType(*controller);
    if (enemies.empty()) return ImGui::TextUnformatted("No enemy in the scene.");
    for (const engine::Component* enemy : enemies) {
        // Anything but "true" counts as inactive, including the "-" of a field that isn't found.
        ImGui::Text("%s: %s (for %s s)%s", enemy->object().name().c_str(),
                    FieldText(*enemy, "currentState").c_str(), FieldText(*enemy, "stateTimeElapsed").c_str(),
                    FieldText(*enemy, "aiActive") == "true" ? "" : " inactive");
    }
}

void DevOverlay::Draw(app::Session& session, const FrameStats& stats) {
    if (!visible) return;
    engine::World& world = session.world();

    ImGui::SetNextWindowPos(ImVec2(10, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(380, 0), ImGuiCond_FirstUseEver);
    ImGui::Begin("Frame");
    ImGui::Text("%.2f ms  %.0f fps  %d triangles", stats.frameSeconds * 1000.f, stats.fps, stats.triangles);
    ImGui::Text("game time %.2f s  frame %lld  time scale %.2f", world.time().time, world.time().frameCount,
                world.time().timeScale);
    ImGui::TextUnformatted(stats.renderer.c_str());
    ImGui::Checkbox("navigation mesh", &showNavMesh_);
    ImGui::SameLine();
    ImGui::Checkbox("agents' paths", &showPaths_);
    ImGui::Separator();
    ImGui::TextUnformatted("Enemies");
    DrawEnemies(world);
    ImGui::Separator();
    ImGui::TextUnformatted("Command (a script line, e.g. wait 1, tap Interact, print Player . position)");
    // True when Enter is pressed, not on each keystroke. The buffer holds 255 characters plus the
    // terminator.
    if (ImGui::InputText("##command", command_, sizeof command_, ImGuiInputTextFlags_EnterReturnsTrue)) {
        pending_ = command_;
        command_[0] = '\0';
        // Minus one means the previous widget: focus returns to the input box so another command
        // can be typed at once.
        ImGui::SetKeyboardFocusHere(-1);
    }
    for (const std::string& line : output_)
        ImGui::TextWrapped("%s", line.c_str());
    // `End` must follow each `Begin`, whatever `Begin` returned.
    ImGui::End();

    ImGui::SetNextWindowPos(ImVec2(10, 330), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(380, 380), ImGuiCond_FirstUseEver);
    ImGui::Begin("Objects");
    for (const auto& scene : world.scenes()) {
        if (ImGui::TreeNode(scene.get(), "scene %s", scene->name().c_str())) {
            for (const auto& root : scene->Roots())
                DrawTree(*root);
            ImGui::TreePop();
        }
    }
    ImGui::End();

    ImGui::SetNextWindowPos(ImVec2(400, 10), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(420, 420), ImGuiCond_FirstUseEver);
    ImGui::Begin("Inspector");
    DrawInspector(world);
    ImGui::End();
}

std::vector<engine::DebugLine> DevOverlay::DebugLines(const engine::World& world) const {
    std::vector<engine::DebugLine> lines;
    if (!visible) return lines;
    const auto* navigation = world.GetSystem<engine::NavigationSystem>();
    // A world without a navigation system, or a system without a mesh, adds no edges.
    if (showNavMesh_ && navigation != nullptr && navigation->Mesh() != nullptr) {
        const engine::Vec3 lift(0.f, 0.03f, 0.f);  // just above the floor it lies on
        for (const auto& [a, b] : navigation->Mesh()->PolygonEdges())
            lines.push_back({a + lift, b + lift, kMeshColour});
    }
    if (showPaths_) {
        for (const engine::NavMeshAgent* agent : world.FindAll<engine::NavMeshAgent>()) {
            const auto corners = agent->pathCorners();
            // Starts at the agent itself: at A with corners B and C, the lines are A to B and B to
            // C. An agent without corners adds none.
            engine::Vec3 from = agent->object().Position();
            for (const engine::Vec3& corner : corners) {
                lines.push_back({from, corner, kPathColour});
                from = corner;
            }
        }
    }
    return lines;
}

}  // namespace umbravox::play
