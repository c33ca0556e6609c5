/*
 * Turns a world's colliders, renderers, lights and lines into one batch of lit triangles and one
 * batch of coloured lines per camera. Draw sorts the active cameras by depth and hands each to
 * DrawCamera, which gathers world-space vertices on the CPU, sets the uniforms, uploads the batch
 * and draws it. The vertices_ and lines_ members are scratch lists refilled for each camera, so
 * they only hold the latest camera's geometry. UploadLights writes into the program in use, so the
 * lit program has to be bound first. The constructor builds the programs and vertex arrays the
 * rest relies on, and the OpenGL context must be current for every call, the destructor included.
 */
#include "platform/window/SceneRenderer.h"

#include <algorithm>
#include <cstddef>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Renderer.h"
#include "platform/window/internal/Gl.h"

namespace engine {

namespace {

// Positions arrive in world space, so there is no model matrix, and the fragment shader can reuse
// them for light and fog distances. Locations 0 to 3 must match the Attribute calls the
// constructor makes for Vertex.
const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aEmission;
uniform mat4 uViewProjection;
out vec3 vPosition;
out vec3 vNormal;
out vec4 vColor;
out vec3 vEmission;
void main() {
    vPosition = aPosition;
    vNormal = aNormal;
    vColor = aColor;
    vEmission = aEmission;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The light arrays hold 8 entries and must grow together with kMaxLights. Point and spot lights
// fall off as the square of (1 - distance / range): at 5 m of a 10 m range that is 0.5 squared,
// 0.25. A spot also fades in from its cone edge over the first fifth of the way to the axis, in
// cosine: a 60 degree cone starts at 0.866 and is full at about 0.893. Fog is mixed in last, so it
// covers emission too.
const char* kLitFragment = R"(#version 330 core
in vec3 vPosition;
in vec3 vNormal;
in vec4 vColor;
in vec3 vEmission;
uniform vec3 uEye;
uniform vec3 uAmbient;
uniform int uLightCount;
uniform int uLightType[8];       // 0 spot, 1 directional, 2 point
uniform vec3 uLightPosition[8];
uniform vec3 uLightDirection[8];
uniform vec3 uLightColor[8];     // colour times intensity
uniform float uLightRange[8];
uniform float uLightCosHalf[8];
uniform int uFogMode;            // 0 none, 1 linear, 2 exponential, 3 exponential squared
uniform vec3 uFogColor;
uniform float uFogStart;
uniform float uFogEnd;
uniform float uFogDensity;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    vec3 toEye = uEye - vPosition;
    float eyeDistance = length(toEye);
    vec3 light = uAmbient + vec3(0.25) * max(dot(n, toEye / max(eyeDistance, 1e-4)), 0.0);
    for (int i = 0; i < uLightCount; ++i) {
        vec3 l;
        float reach = 1.0;
        if (uLightType[i] == 1) {
            l = -uLightDirection[i];
        } else {
            vec3 d = uLightPosition[i] - vPosition;
            float dist = length(d);
            l = d / max(dist, 1e-4);
            float f = clamp(1.0 - dist / max(uLightRange[i], 1e-4), 0.0, 1.0);
            reach = f * f;
            if (uLightType[i] == 0) {
                float c = dot(-l, uLightDirection[i]);
                reach *= smoothstep(uLightCosHalf[i], mix(uLightCosHalf[i], 1.0, 0.2), c);
            }
        }
        light += uLightColor[i] * reach * max(dot(n, l), 0.0);
    }
    vec3 color = vColor.rgb * light + vEmission;
    float fog = 0.0;
    if (uFogMode == 1) fog = clamp((eyeDistance - uFogStart) / max(uFogEnd - uFogStart, 1e-4), 0.0, 1.0);
    if (uFogMode == 2) fog = 1.0 - exp(-uFogDensity * eyeDistance);
    if (uFogMode == 3) fog = 1.0 - exp(-pow(uFogDensity * eyeDistance, 2.0));
    fragColor = vec4(mix(color, uFogColor, fog), 1.0);
}
)";

// Lines take neither light nor fog. Their alpha reaches the output unchanged, so whether they
// blend depends on the blend state of the moment, which nothing here sets.
const char* kLineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
uniform mat4 uViewProjection;
out vec4 vColor;
void main() {
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* kLineFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// Stands in when an object has no plain renderer or its renderer has no "_Color", so a bare
// collider is still visible.
const Color kGrey{0.62f, 0.62f, 0.6f, 1.f};

// Returns a shader the caller owns. On failure the shader is deleted and the driver's log, cut to
// fit the buffer, is thrown as a std::runtime_error.
unsigned Compile(unsigned kind, const char* source) {
    unsigned shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    int ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glDeleteShader(shader);
        throw std::runtime_error(std::string("SceneRenderer: a shader does not compile: ") + log);
    }
    return shader;
}

// Returns a linked program the caller owns, or throws with the linker's log after deleting the
// program.
unsigned Link(const char* vertex, const char* fragment) {
    unsigned vs = Compile(GL_VERTEX_SHADER, vertex);
    unsigned fs = Compile(GL_FRAGMENT_SHADER, fragment);
    unsigned program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // Deleting an attached shader only marks it; OpenGL frees it when the program goes, so only
    // the program needs tracking from here on.
    glDeleteShader(vs);
    glDeleteShader(fs);
    int ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        glDeleteProgram(program);
        throw std::runtime_error(std::string("SceneRenderer: shaders do not link: ") + log);
    }
    return program;
}

// Describes one float attribute of an interleaved vertex. The setting is stored in the bound
// vertex array and refers to the bound GL_ARRAY_BUFFER, so both must be bound before the call. The
// offset is in bytes, passed as a pointer because the OpenGL signature asks for one.
void Attribute(unsigned index, int size, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, static_cast<int>(stride),
                          reinterpret_cast<const void*>(offset));
}

// Gives -1 for a name the linked program does not use, and glUniform calls ignore location -1, so
// a uniform the driver dropped needs no special case.
int Uniform(unsigned program, const std::string& name) {
    return glGetUniformLocation(program, name.c_str());
}

// A layer outside 0 to 31 has no bit in the mask and counts as seen by every camera. That range
// test must come before the shift, which is undefined for such values. Layer 3, for example, tests
// mask bit value 8.
bool Sees(const Camera& camera, const Object& object) {
    const int layer = object.layer();
    return layer < 0 || layer > 31 || (camera.cullingMask & (1 << layer)) != 0;
}

// Picks the one renderer that speaks for an object: the first that is not a LineRenderer, or null.
// Both passes of GatherSolids use it, so they agree on the object's material and on whether it is
// hidden.
const Renderer* PlainRendererOf(const Object& object) {
    for (const Renderer* r : object.GetComponents<Renderer>())
        if (dynamic_cast<const LineRenderer*>(r) == nullptr) return r;
    return nullptr;
}

// What a camera's view looks like in OpenGL's terms: the engine looks along +Z with +X right (left-handed),
// OpenGL along -Z, so the view flips Z.
glm::mat4 ViewProjection(const Camera& camera, float aspect) {
    const Object& eye = camera.object();
    // Only position and rotation go in; a scale on the camera's object does not stretch the view.
    glm::mat4 world = glm::translate(glm::mat4(1.f), eye.Position()) * glm::mat4_cast(eye.Rotation());
    // The flip is applied after the inverse, so it acts in camera space: a point 5 m ahead goes
    // from z = 5 to z = -5, where OpenGL looks.
    glm::mat4 view = glm::scale(glm::mat4(1.f), Vec3(1.f, 1.f, -1.f)) * glm::inverse(world);
    const float fov = std::clamp(camera.fieldOfView, Camera::kMinFieldOfView, Camera::kMaxFieldOfView);
    // The projection divides by the near distance's relation to the far one, so near is kept above
    // zero and far beyond near: near 0.3 with far 0.1 gives a far plane of 0.31.
    const float nearPlane = std::max(camera.nearClipPlane, 0.001f);
    const float farPlane = std::max(camera.farClipPlane, nearPlane + 0.01f);
    return glm::perspective(glm::radians(fov), aspect, nearPlane, farPlane) * view;
}

}  // namespace

// Each vertex array remembers its attribute layout and source buffer, so drawing later needs only
// the array bound, plus the buffer for the upload.
SceneRenderer::SceneRenderer() {
    litProgram_ = Link(kLitVertex, kLitFragment);
    lineProgram_ = Link(kLineVertex, kLineFragment);

    glGenVertexArrays(1, &litVao_);
    glGenBuffers(1, &litVbo_);
    glBindVertexArray(litVao_);
    glBindBuffer(GL_ARRAY_BUFFER, litVbo_);
    // Indices and component counts follow the layout locations of kLitVertex; a change to Vertex
    // has to be made in both places.
    Attribute(0, 3, sizeof(Vertex), offsetof(Vertex, position));
    Attribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal));
    Attribute(2, 4, sizeof(Vertex), offsetof(Vertex, color));
    Attribute(3, 3, sizeof(Vertex), offsetof(Vertex, emission));

    glGenVertexArrays(1, &lineVao_);
    glGenBuffers(1, &lineVbo_);
    glBindVertexArray(lineVao_);
    glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
    Attribute(0, 3, sizeof(LineVertex), offsetof(LineVertex, position));
    Attribute(1, 4, sizeof(LineVertex), offsetof(LineVertex, color));
    // Unbinding keeps later attribute calls elsewhere from altering lineVao_.
    glBindVertexArray(0);
}

// These calls act on the current context, so the renderer has to be destroyed before the context
// is.
SceneRenderer::~SceneRenderer() {
    glDeleteBuffers(1, &litVbo_);
    glDeleteBuffers(1, &lineVbo_);
    glDeleteVertexArrays(1, &litVao_);
    glDeleteVertexArrays(1, &lineVao_);
    glDeleteProgram(litProgram_);
    glDeleteProgram(lineProgram_);
}

// Fills vertices_ in two passes: solid colliders in their own shape, then renderers on objects
// without a solid collider as bounds boxes. The second pass skips what belongs to the first, so an
// object is not drawn both ways. An object with several solid colliders is drawn once for each,
// all in the same material.
void SceneRenderer::GatherSolids(const World& world, const Camera& camera) {
    vertices_.clear();
    std::vector<Vec3> points;
    std::vector<int> indices;
    // Emits three separate vertices per triangle, all with the face normal, which gives flat
    // shading. The normal is cross(b - a, c - a), so the index order decides which side is lit and
    // must agree with the culling in DrawCamera.
    auto appendTriangles = [this, &points, &indices](const Color& color, const Vec3& emission) {
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vec3& a = points[static_cast<std::size_t>(indices[i])];
            const Vec3& b = points[static_cast<std::size_t>(indices[i + 1])];
            const Vec3& c = points[static_cast<std::size_t>(indices[i + 2])];
            Vec3 n = glm::cross(b - a, c - a);
            const float length = glm::length(n);
            // The cross product of a collapsed triangle has no direction to normalise. Written as
            // a negated comparison, the test also drops a NaN length.
            if (!(length > 1e-12f)) continue;
            n /= length;
            vertices_.push_back({a, n, color, emission});
            vertices_.push_back({b, n, color, emission});
            vertices_.push_back({c, n, color, emission});
        }
    };
    // Fills in colour and glow and returns whether the object is visible at all. Only the alpha of
    // "_Color" decides that, so a glowing object with a transparent base colour is hidden too.
    auto materialOf = [](const Renderer* r, Color& color, Vec3& emission) {
        color = r != nullptr && r->HasColor("_Color") ? r->GetColor("_Color") : kGrey;
        emission =
            r != nullptr && r->HasColor("_EmissionColor") ? Vec3(r->GetColor("_EmissionColor")) : Vec3(0.f);
        return color.a >= kMinAlpha;
    };

    for (const Collider* collider : world.FindAll<Collider>()) {
        if (!collider->IsActiveAndEnabled() || collider->isTrigger || collider->IsCharacterController())
            continue;
        const Object& object = collider->object();
        if (!Sees(camera, object)) continue;
        const Renderer* renderer = PlainRendererOf(object);
        // A disabled renderer hides its collider's shape, while a missing one leaves it shown in
        // grey.
        if (renderer != nullptr && !renderer->enabled()) continue;
        Color color;
        Vec3 emission;
        if (!materialOf(renderer, color, emission)) continue;
        // Both lists are reused, and appendTriangles walks the whole index list, so what the
        // previous shape left must go first.
        points.clear();
        indices.clear();
        collider->AppendTriangles(points, indices);
        appendTriangles(color, emission);
    }

    // Corner bits 1 = +x, 2 = +y, 4 = +z; faces wound as the colliders' are, outward.
    static const int kBoxFaces[6][4] = {{1, 3, 7, 5}, {0, 4, 6, 2}, {2, 6, 7, 3},
                                        {0, 1, 5, 4}, {4, 5, 7, 6}, {0, 2, 3, 1}};
    for (const Renderer* renderer : world.FindAll<Renderer>()) {
        if (!renderer->IsActiveAndEnabled() || dynamic_cast<const LineRenderer*>(renderer) != nullptr)
            continue;
        const Object& object = renderer->object();
        // With several plain renderers on one object only the first draws a box; the others would
        // repeat the object.
        if (!Sees(camera, object) || PlainRendererOf(object) != renderer) continue;
        // A solid collider counts here even when it is disabled, so switching one off does not
        // turn its object into a bounds box.
        bool hasSolid = false;
        for (const Collider* c : object.GetComponents<Collider>())
            hasSolid = hasSolid || (!c->isTrigger && !c->IsCharacterController());
        if (hasSolid) continue;
        Color color;
        Vec3 emission;
        if (!materialOf(renderer, color, emission)) continue;
        const glm::mat4 toWorld = object.LocalToWorld();
        points.clear();
        indices.clear();
        // Each bit picks a side of the box: corner 5 (binary 101) is +x, -y, +z, so size 2 around
        // centre 0 gives (1, -1, 1).
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 local =
                renderer->boundsCenter + renderer->boundsSize * Vec3((corner & 1) != 0 ? 0.5f : -0.5f,
                                                                     (corner & 2) != 0 ? 0.5f : -0.5f,
                                                                     (corner & 4) != 0 ? 0.5f : -0.5f);
            points.emplace_back(toWorld * glm::vec4(local, 1.f));
        }
        // Each quad 0-1-2-3 becomes triangles 0-1-2 and 0-2-3, which keep its winding. For the
        // first face, corners 1, 3 and 7 give a normal along +x, outward.
        for (const auto& face : kBoxFaces) {
            indices.insert(indices.end(), {face[0], face[1], face[2], face[0], face[2], face[3]});
        }
        appendTriangles(color, emission);
    }
}

// Fills lines_ with two vertices per segment, as GL_LINES expects. The colour gradient runs by
// point index, not by length along the line.
void SceneRenderer::GatherLines(const World& world, const Camera& camera) {
    lines_.clear();
    for (const LineRenderer* line : world.FindAll<LineRenderer>()) {
        if (!line->IsActiveAndEnabled() || !Sees(camera, line->object())) continue;
        const auto& positions = line->Positions();
        // Points already in world space get the identity matrix, so both cases share the code
        // below.
        const glm::mat4 toWorld = line->useWorldSpace ? glm::mat4(1.f) : line->object().LocalToWorld();
        const std::size_t count = positions.size();
        // Four points make 3 segments, or 4 when looped. Two points never loop, since closing
        // would retrace the same segment. The zero check matters because count is unsigned and
        // count - 1 would wrap.
        const std::size_t segments = line->loop && count > 2 ? count : (count > 0 ? count - 1 : 0);
        for (std::size_t i = 0; i < segments; ++i) {
            // With four points the fractions are 0, 1/3, 2/3 and 1. The closing segment of a loop
            // starts at 1 and would end at 4/3, so the min below holds it at the end colour.
            const float t0 = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.f;
            const float t1 = count > 1 ? static_cast<float>(i + 1) / static_cast<float>(count - 1) : 0.f;
            lines_.push_back({Vec3(toWorld * glm::vec4(positions[i], 1.f)),
                              glm::mix(line->startColor, line->endColor, t0)});
            // The modulo brings the closing segment of a loop back to point 0.
            lines_.push_back({Vec3(toWorld * glm::vec4(positions[(i + 1) % count], 1.f)),
                              glm::mix(line->startColor, line->endColor, std::min(t1, 1.f))});
        }
    }
}

// Sends the chosen lights to the lit shader. The locations come from litProgram_, but glUniform
// writes to the program in use, so DrawCamera binds that one before calling.
void SceneRenderer::UploadLights(const World& world, const Vec3& eye) {
    std::vector<const Light*> lights;
    for (const Light* light : world.FindAll<Light>())
        if (light->IsActiveAndEnabled() && light->intensity > 0.f) lights.push_back(light);
    // Directional lights have no useful position; counting them as distance 0 puts them ahead of
    // the others, so distant sunlight is not crowded out by nearby lamps.
    auto distance = [&eye](const Light* l) {
        return l->type == LightType::Directional ? 0.f : glm::length(l->object().Position() - eye);
    };
    // A stable sort keeps equal distances, and so all directional lights, in the order FindAll
    // gave them, so ties do not change which lights make the cut.
    std::stable_sort(lights.begin(), lights.end(),
                     [&distance](const Light* a, const Light* b) { return distance(a) < distance(b); });
    // maxLights is a public field, so it is clamped here before it can index past the shader's
    // arrays: 20 counts as 8, and -1 as no lights.
    const int count = std::min<int>(static_cast<int>(lights.size()), std::clamp(maxLights, 0, kMaxLights));
    // Array entries from count on keep older values, which the shader's loop does not reach.
    glUniform1i(Uniform(litProgram_, "uLightCount"), count);
    for (int i = 0; i < count; ++i) {
        const Light& l = *lights[static_cast<std::size_t>(i)];
        const std::string at = "[" + std::to_string(i) + "]";
        const Vec3 position = l.object().Position();
        // A light shines along its object's local +Z, the engine's forward axis.
        const Vec3 direction = glm::normalize(l.object().Rotation() * Vec3(0.f, 0.f, 1.f));
        const Vec3 color = Vec3(l.color) * l.intensity;
        // The enum's numbers are used as they are, so LightType must keep the order the shader's
        // branches expect.
        glUniform1i(Uniform(litProgram_, "uLightType" + at), static_cast<int>(l.type));
        glUniform3fv(Uniform(litProgram_, "uLightPosition" + at), 1, glm::value_ptr(position));
        glUniform3fv(Uniform(litProgram_, "uLightDirection" + at), 1, glm::value_ptr(direction));
        glUniform3fv(Uniform(litProgram_, "uLightColor" + at), 1, glm::value_ptr(color));
        glUniform1f(Uniform(litProgram_, "uLightRange" + at), l.range);
        // The spot angle is the full cone and the shader compares cosines from the axis, so half
        // is taken: 60 degrees gives cos 30, about 0.866.
        glUniform1f(Uniform(litProgram_, "uLightCosHalf" + at),
                    std::cos(glm::radians(std::clamp(l.spotAngle, 1.f, 179.f) * 0.5f)));
    }
}

// Uploads and draws vertex pairs in world space. It leaves its depth test setting, program and
// vertex array behind; Draw restores them at the end.
void SceneRenderer::DrawLineList(const std::vector<LineVertex>& lines, const glm::mat4& viewProjection,
                                 bool depthTest) {
    if (lines.empty()) return;
    if (depthTest)
        glEnable(GL_DEPTH_TEST);
    else
        glDisable(GL_DEPTH_TEST);
    glUseProgram(lineProgram_);
    glUniformMatrix4fv(Uniform(lineProgram_, "uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glBindVertexArray(lineVao_);
    glBindBuffer(GL_ARRAY_BUFFER, lineVbo_);
    // This replaces the buffer's whole storage, so the list may have a different size on each
    // call.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(lines.size() * sizeof(LineVertex)), lines.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_LINES, 0, static_cast<int>(lines.size()));
}

// Draws one camera's solids and then its lines. World settings are optional, and each use has a
// fallback for null.
void SceneRenderer::DrawCamera(const World& world, const Camera& camera, float aspect, bool first) {
    const RenderSettings* settings = world.GetSystem<RenderSettings>();
    const Color fogColor = settings != nullptr ? settings->fogColor : Color(0.f, 0.f, 0.f, 1.f);
    if (first) {
        // With fog on, the background takes the fog colour, so distant shapes fade into it instead
        // of standing out against it.
        const Color clear = settings != nullptr && settings->fog ? fogColor : Color(0.02f, 0.02f, 0.03f, 1.f);
        glClearColor(clear.r, clear.g, clear.b, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        // Clearing depth alone keeps the earlier picture but lets this camera's objects cover it
        // whatever their distance.
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    const glm::mat4 viewProjection = ViewProjection(camera, aspect);
    const Vec3 eye = camera.object().Position();

    GatherSolids(world, camera);
    // Summed over cameras; Draw sets it back to zero first.
    lastTriangles_ += static_cast<int>(vertices_.size() / 3);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // The view's Z flip mirrors the winding: the engine's counter-clockwise faces reach OpenGL clockwise.
    glFrontFace(GL_CW);
    // Has to come before the uniforms below, which go to the program in use.
    glUseProgram(litProgram_);
    glUniformMatrix4fv(Uniform(litProgram_, "uViewProjection"), 1, GL_FALSE, glm::value_ptr(viewProjection));
    glUniform3fv(Uniform(litProgram_, "uEye"), 1, glm::value_ptr(eye));
    const Vec3 ambient = settings != nullptr ? Vec3(settings->ambientLight) : Vec3(0.2f);
    glUniform3fv(Uniform(litProgram_, "uAmbient"), 1, glm::value_ptr(ambient));
    int fogMode = 0;
    // Zero means no fog in the shader, so the enum is shifted up by one and must run linear,
    // exponential, exponential squared from 0.
    if (settings != nullptr && settings->fog) fogMode = 1 + static_cast<int>(settings->fogMode);
    glUniform1i(Uniform(litProgram_, "uFogMode"), fogMode);
    glUniform3f(Uniform(litProgram_, "uFogColor"), fogColor.r, fogColor.g, fogColor.b);
    // The fallbacks only fill the uniforms; without settings the fog mode is 0 and the shader does
    // not use them.
    glUniform1f(Uniform(litProgram_, "uFogStart"), settings != nullptr ? settings->fogStartDistance : 0.f);
    glUniform1f(Uniform(litProgram_, "uFogEnd"), settings != nullptr ? settings->fogEndDistance : 1.f);
    glUniform1f(Uniform(litProgram_, "uFogDensity"), settings != nullptr ? settings->fogDensity() : 0.f);
    UploadLights(world, eye);
    glBindVertexArray(litVao_);
    glBindBuffer(GL_ARRAY_BUFFER, litVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
                 vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<int>(vertices_.size()));
    // Culling is turned off again so that it does not carry over to whatever is drawn next.
    glDisable(GL_CULL_FACE);

    // Lines come after the solids and test against their depth, so geometry in front hides them.
    GatherLines(world, camera);
    DrawLineList(lines_, viewProjection, true);
}

void SceneRenderer::Draw(const World& world, int viewportWidth, int viewportHeight,
                         const std::vector<DebugLine>& debugLines) {
    lastTriangles_ = 0;
    glViewport(0, 0, viewportWidth, viewportHeight);
    std::vector<const Camera*> cameras;
    for (const Camera* camera : world.FindAll<Camera>())
        if (camera->IsActiveAndEnabled()) cameras.push_back(camera);
    // Cameras of equal depth keep their FindAll order, so which one clears the picture does not
    // depend on the sort.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // Debug lines are skipped here as well, since there is no view to project them with.
    if (cameras.empty()) {
        glClearColor(0.f, 0.f, 0.f, 1.f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    // The lower bound avoids dividing by zero when the window has no height.
    const float aspect = static_cast<float>(viewportWidth) / static_cast<float>(std::max(viewportHeight, 1));
    for (std::size_t i = 0; i < cameras.size(); ++i)
        DrawCamera(world, *cameras[i], aspect, i == 0);

    // Drawn once after all cameras, so the lines also lie over what the later cameras added.
    if (!debugLines.empty()) {
        std::vector<LineVertex> lines;
        lines.reserve(debugLines.size() * 2);
        for (const DebugLine& l : debugLines) {
            lines.push_back({l.from, l.color});
            lines.push_back({l.to, l.color});
        }
        DrawLineList(lines, ViewProjection(*cameras.front(), aspect), false);
    }
    // Leaves no vertex array or program bound and turns the depth test back on, which the debug
    // lines may have switched off.
    glBindVertexArray(0);
    glUseProgram(0);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace engine
