#pragma once
// Vector and rotation conventions of the engine, on top of GLM.
//
// - Y is up, +Z is forward, +X is right (left-handed). Distances in metres, times in seconds.
// - Rotations are quaternions. Euler angles are degrees, applied Z, then X, then Y (so Y is the outermost
//   turn), and read back normalised to [0, 360).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Color = glm::vec4;  // r, g, b, a in [0, 1]

namespace math {

inline constexpr float kEpsilon = 1e-5f;
inline constexpr float kInfinity = 1e30f;  // "no limit" for ray lengths and distances

inline Vec3 Forward() {
    return {0.f, 0.f, 1.f};
}
inline Vec3 Up() {
    return {0.f, 1.f, 0.f};
}
inline Vec3 Right() {
    return {1.f, 0.f, 0.f};
}

[[nodiscard]] Quat Euler(const Vec3& degrees);         // Z, then X, then Y
[[nodiscard]] Vec3 EulerAngles(const Quat& rotation);  // each in [0, 360)
[[nodiscard]] float NormalizeAngle(float degrees);     // to [0, 360)
[[nodiscard]] float SignedAngle180(float degrees);     // to (-180, 180]
[[nodiscard]] Quat AngleAxis(float degrees, const Vec3& axis);
// Rotation whose forward is `forward` and whose up is as close to `up` as possible. Identity for a zero
// forward.
[[nodiscard]] Quat LookRotation(const Vec3& forward, const Vec3& up = Up());
// Unsigned angle between two vectors in degrees, 0 when either is zero.
[[nodiscard]] float Angle(const Vec3& from, const Vec3& to);
[[nodiscard]] float Angle(const Quat& a, const Quat& b);
[[nodiscard]] Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistanceDelta);
[[nodiscard]] float MoveTowards(float current, float target, float maxDelta);
[[nodiscard]] Quat RotateTowards(const Quat& from, const Quat& to, float maxDegreesDelta);
[[nodiscard]] float HorizontalDistance(const Vec3& a, const Vec3& b);  // ignores Y
[[nodiscard]] Vec3 SafeNormalize(const Vec3& v);                       // zero stays zero
[[nodiscard]] float Clamp01(float v);
[[nodiscard]] float InverseLerp(float a, float b, float v);
[[nodiscard]] float Lerp(float a, float b, float t);  // t clamped to [0, 1]
[[nodiscard]] bool Approximately(float a, float b, float epsilon = kEpsilon);
[[nodiscard]] bool Approximately(const Vec3& a, const Vec3& b, float epsilon = kEpsilon);

}  // namespace math
}  // namespace engine
