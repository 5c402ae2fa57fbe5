#include "platform/engine/Math.h"

#include <bit>
#include <limits>

namespace engine {

namespace {
float Wrap360(float deg) {
    float r = std::fmod(deg, 360.0f);
    if (r < 0) r += 360.0f;
    if (r >= 360.0f) r -= 360.0f;
    // Values that are 360 within rounding read as 0.
    if (360.0f - r < 1e-4f) r = 0.0f;
    return r;
}

// The floats of [-1, 1] in order, zero at index 0.
float CosineAt(std::int64_t i) {
    float f = std::bit_cast<float>(static_cast<std::uint32_t>(i < 0 ? -i : i));
    return i < 0 ? -f : f;
}
std::int64_t IndexOfCosine(float c) {
    std::int64_t i = std::bit_cast<std::uint32_t>(std::fabs(c));
    return c < 0 ? -i : i;
}

// The least cosine whose angle, read as Vector3::Angle reads it, is within `maxRadians`: acosf never rises
// as its argument grows (checked over every float of [-1, 1]), nor do the roundings after it, so the angles
// within a bound are the cosines from this one up. Found near the bound's cosine in a few steps.
float LeastCosineWithin(float maxRadians) {
    auto within = [maxRadians](std::int64_t i) {
        return std::acos(CosineAt(i)) * Mathf::Rad2Deg * Mathf::Deg2Rad <= maxRadians;
    };
    const std::int64_t one = IndexOfCosine(1.0f);
    if (!within(one)) return std::numeric_limits<float>::infinity();
    if (within(-one)) return -1.0f;
    // Widen by doubling steps from the guess until the least one is between lo (out) and hi (within).
    std::int64_t lo, hi, step = 1;
    std::int64_t guess = std::clamp(IndexOfCosine(std::cos(maxRadians)), -one, one);
    if (within(guess)) {
        for (hi = guess, lo = std::max(-one, hi - step); within(lo); lo = std::max(-one, hi - step))
            hi = lo, step *= 2;
    } else {
        for (lo = guess, hi = std::min(one, lo + step); !within(hi); hi = std::min(one, lo + step))
            lo = hi, step *= 2;
    }
    while (hi - lo > 1) {
        std::int64_t mid = lo + (hi - lo) / 2;
        (within(mid) ? hi : lo) = mid;
    }
    return CosineAt(hi);
}

// Vector3::Angle(a, b) * Deg2Rad <= maxRadians, without the acos: only the comparison is used. A turn
// asks with the same bound all frame long, so the last bound's cosine is kept.
bool AngleWithin(Vector3 a, Vector3 b, float maxRadians) {
    float denom = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    if (denom < 1e-15f) return 0.0f <= maxRadians;
    thread_local std::uint32_t keptBound =
        std::bit_cast<std::uint32_t>(std::numeric_limits<float>::quiet_NaN());
    thread_local float keptCosine = std::numeric_limits<float>::infinity();
    if (std::bit_cast<std::uint32_t>(maxRadians) != keptBound) {
        keptBound = std::bit_cast<std::uint32_t>(maxRadians);
        keptCosine = LeastCosineWithin(maxRadians);
    }
    return Mathf::Clamp(Vector3::Dot(a, b) / denom, -1.0f, 1.0f) >= keptCosine;
}
}  // namespace

Vector3 Quaternion::eulerAngles() const {
    // In double: near a pitch of 90 degrees the float terms are rounding noise and lose the yaw and roll.
    double qx = x, qy = y, qz = z, qw = w;
    double m = std::sqrt(qx * qx + qy * qy + qz * qz + qw * qw);
    if (m < 1e-12) return {};
    qx /= m, qy /= m, qz /= m, qw /= m;
    // Rotation matrix terms for the z-x-y order.
    double sinX = std::clamp(2.0 * (qw * qx - qy * qz), -1.0, 1.0);
    double ex = std::asin(sinX), ey, ez;
    if (std::fabs(sinX) > 1.0 - 1e-12) {
        ey = std::atan2(-2.0 * (qx * qz - qw * qy), 1.0 - 2.0 * (qy * qy + qz * qz));
        ez = 0.0;
    } else {
        ey = std::atan2(2.0 * (qx * qz + qw * qy), 1.0 - 2.0 * (qx * qx + qy * qy));
        ez = std::atan2(2.0 * (qx * qy + qw * qz), 1.0 - 2.0 * (qx * qx + qz * qz));
    }
    constexpr double kRad2Deg = 57.295779513082320876;
    return {Wrap360(static_cast<float>(ex * kRad2Deg)), Wrap360(static_cast<float>(ey * kRad2Deg)),
            Wrap360(static_cast<float>(ez * kRad2Deg))};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() < 1e-12f) return identity();
    Vector3 r = Vector3::Cross(up, f);
    if (r.sqrMagnitude() < 1e-12f) r = Vector3::Cross(Vector3::forward(), f);
    if (r.sqrMagnitude() < 1e-12f) r = Vector3::right();
    r = r.normalized();
    Vector3 u = Vector3::Cross(f, r);
    // Columns r, u, f of the rotation matrix.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b0, float t) {
    t = Mathf::Clamp01(t);
    Quaternion b = Dot(a, b0) < 0 ? Quaternion{-b0.x, -b0.y, -b0.z, -b0.w} : b0;
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t}
        .normalized();
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b0, float t) {
    t = Mathf::Clamp01(t);
    Quaternion b = b0;
    float d = Dot(a, b);
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    if (d > 0.9995f) return Lerp(a, b, t);
    // No way along (t is 0 or -0): the weights are exactly 1 and t, so the sines are not needed.
    if (t == 0.0f && d == d) return {a.x + b.x * t, a.y + b.y * t, a.z + b.z * t, a.w + b.w * t};
    float th = std::acos(d);
    float s = std::sin(th);
    float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

Vector3 Vector3::RotateTowards(Vector3 from, Vector3 to, float maxRadians) {
    const float length = from.magnitude();
    // The same test as the length of `to` against 0, without its square root.
    if (length <= 0 || to.sqrMagnitude() <= 0) return from;
    if (AngleWithin(from, to, maxRadians)) return to.normalized() * length;
    Vector3 axis = Cross(from, to);
    // Opposite directions: any axis across them serves.
    if (axis.magnitude() < 1e-6f) axis = up();
    return Quaternion::AngleAxis(maxRadians * Mathf::Rad2Deg, axis.normalized()) * from;
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    if (maxDegrees == 0.0f) {
        // Turning by nothing (an agent that may not turn): the angle only tells whether `to` is reached,
        // and maxDegrees / angle is maxDegrees itself, so no acos is needed.
        float d = std::min(std::fabs(Dot(from, to)), 1.0f);
        if (d > 0.999999f) return to;
        if (d == d) return Slerp(from, to, maxDegrees);
    }
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

}  // namespace engine
