/*
 * Converts between degrees, Euler angles, directions and quaternions, and provides clamped steps
 * and interpolation. Callers work in degrees; radians appear only around the GLM and trigonometric
 * calls. The functions keep no state, and near-zero lengths or ranges get fixed results instead of
 * a division by almost nothing.
 */
#include "platform/core/Math.h"

#include <algorithm>
#include <cmath>

namespace engine::math {

namespace {
constexpr float kDegToRad = 3.14159265358979323846f / 180.f;
constexpr float kRadToDeg = 180.f / 3.14159265358979323846f;
}  // namespace

// 725 gives 5, and -90 stays -90 after fmod, then becomes 270.
float NormalizeAngle(float degrees) {
    float a = std::fmod(degrees, 360.f);
    if (a < 0.f) a += 360.f;
    if (a >= 360.f - 1e-4f) a = 0.f;  // fmod of tiny negatives lands on 360
    return a;
}

// 270 becomes -90, while 180 stays 180 and -180 also comes out as 180.
float SignedAngle180(float degrees) {
    float a = NormalizeAngle(degrees);
    return a > 180.f ? a - 360.f : a;
}

Quat AngleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(degrees * kDegToRad, SafeNormalize(axis));
}

Quat Euler(const Vec3& degrees) {
    // Applied Z first, then X, then Y: q = qy * qx * qz.
    Quat qx = glm::angleAxis(degrees.x * kDegToRad, Right());
    Quat qy = glm::angleAxis(degrees.y * kDegToRad, Up());
    Quat qz = glm::angleAxis(degrees.z * kDegToRad, Forward());
    return qy * qx * qz;
}

Vec3 EulerAngles(const Quat& q) {
    // Decompose R = Ry * Rx * Rz. With m = rotation matrix (column-major in GLM):
    // m[2][1] (row 1, col 2) = -sin(x).
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    float sx = -m[2][1];
    sx = std::clamp(sx, -1.f, 1.f);
    float x = std::asin(sx);
    float y, z;
    // Near x = ±90 degrees (within about 0.26) cos(x) nearly vanishes, and with it all four terms
    // used here, so y and z can no longer be told apart. The other branch reads one combined turn:
    // (90, 30, 10) comes back as (90, 20, 0).
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold all of the turn into Y.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.f;
    }
    return {NormalizeAngle(x * kRadToDeg), NormalizeAngle(y * kRadToDeg), NormalizeAngle(z * kRadToDeg)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    Vec3 f = SafeNormalize(forward);
    if (glm::length(f) < kEpsilon) return Quat(1.f, 0.f, 0.f, 0.f);
    Vec3 u = SafeNormalize(up);
    // Up cross forward gives right in this axis order: (0,1,0) x (0,0,1) = (1,0,0). A zero up
    // vector also yields a zero r and takes the fallback below.
    Vec3 r = glm::cross(u, f);
    if (glm::length(r) < kEpsilon) {
        // Up is parallel to forward: pick any perpendicular.
        r = glm::cross(std::abs(f.y) < 0.99f ? Up() : Forward(), f);
    }
    r = glm::normalize(r);
    // Recomputed so that the three axes are perpendicular even when the given up leans towards
    // forward; quat_cast needs a pure rotation matrix.
    u = glm::cross(f, r);
    glm::mat3 m(r, u, f);  // columns: right, up, forward
    return glm::normalize(glm::quat_cast(m));
}

float Angle(const Vec3& from, const Vec3& to) {
    float d = glm::length(from) * glm::length(to);
    if (d < 1e-12f) return 0.f;
    float c = std::clamp(glm::dot(from, to) / d, -1.f, 1.f);
    return std::acos(c) * kRadToDeg;
}

float Angle(const Quat& a, const Quat& b) {
    // q and -q are the same rotation, hence the absolute value. The dot product is the cosine of
    // half the angle, hence the doubling below. Angles under roughly 0.16 degrees read as 0, so
    // RotateTowards snaps to its target there.
    float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.f);
    return d > 1.f - 1e-6f ? 0.f : std::acos(d) * 2.f * kRadToDeg;
}

Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistanceDelta) {
    Vec3 delta = target - current;
    float dist = glm::length(delta);
    if (dist <= maxDistanceDelta || dist < 1e-9f) return target;
    return current + delta / dist * maxDistanceDelta;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegreesDelta) {
    float angle = Angle(from, to);
    if (angle < 1e-4f) return to;
    // With 90 degrees to go and a step of 30, t is 1/3; a step larger than the remaining angle
    // stops at the target.
    float t = std::min(1.f, maxDegreesDelta / angle);
    return glm::slerp(from, to, t);
}

float HorizontalDistance(const Vec3& a, const Vec3& b) {
    float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

Vec3 SafeNormalize(const Vec3& v) {
    float l = glm::length(v);
    return l < 1e-9f ? Vec3(0.f) : v / l;
}

float Clamp01(float v) {
    return std::clamp(v, 0.f, 1.f);
}

// Works for descending ranges too: a = 20, b = 10, v = 15 gives -5 / -10 = 0.5.
float InverseLerp(float a, float b, float v) {
    if (std::abs(b - a) < 1e-12f) return 0.f;
    return Clamp01((v - a) / (b - a));
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}

bool Approximately(float a, float b, float epsilon) {
    return std::abs(a - b) <= epsilon;
}

bool Approximately(const Vec3& a, const Vec3& b, float epsilon) {
    return glm::length(a - b) <= epsilon;
}

}  // namespace engine::math
