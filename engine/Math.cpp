/*
 * Holds the longer rotation routines and the float-to-int conversions. LookRotation builds three
 * axes and turns them into a quaternion, Slerp blends two quaternions, and the integer helpers
 * saturate where a plain cast or sum would be undefined.
 */
#include "engine/Math.h"

#include <climits>
#include <cstdint>

namespace engine {

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    Vec3 f = forward.Normalized();
    if (f.SqrLength() < 1e-12f) return Quat{};
    Vec3 r = Vec3::Cross(up, f).Normalized();
    // `up` is zero or parallel to `forward` (looking straight up, say), so world Z stands in; if
    // that fails too, world X serves as right.
    if (r.SqrLength() < 1e-12f) r = Vec3::Cross(Vec3{0, 0, 1}, f).Normalized();
    if (r.SqrLength() < 1e-12f) r = Vec3::Right();
    Vec3 u = Vec3::Cross(f, r);
    // Rotation matrix columns r, u, f to quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float tr = m00 + m11 + m22;
    Quat q;
    // Each branch solves first for a component known to be large, so the divisor s stays well
    // above zero.
    if (tr > 0) {
        float s = std::sqrt(tr + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
    t = mathf::Clamp01(t);
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; flipping one sign takes the shorter way.
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Under about 3.6 degrees apart sin(th) nears zero, so a normalised linear blend replaces the
    // division.
    if (d > 0.9995f) {
        Quat r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
               a.w + (b.w - a.w) * t};
        return r.Normalized();
    }
    float th = std::acos(d);
    float s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

namespace mathf {
int SafeToInt(double v) {
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}
int RoundToInt(float v) {
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
    return SafeToInt(std::nearbyint(static_cast<double>(v)));
}
int FloorToInt(float v) {
    return SafeToInt(std::floor(static_cast<double>(v)));
}
int CeilToInt(float v) {
    return SafeToInt(std::ceil(static_cast<double>(v)));
}
int SaturatingAdd(int a, int b) {
    int64_t s = static_cast<int64_t>(a) + static_cast<int64_t>(b);
    if (s > INT_MAX) return INT_MAX;
    if (s < INT_MIN) return INT_MIN;
    return static_cast<int>(s);
}
}  // namespace mathf

}  // namespace engine
