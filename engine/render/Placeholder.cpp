/*
 * Draws a flat rounded shape with a text label where a picture cannot be shown, using only the
 * backend's triangle and text calls. ColorFor hashes the folder part of the path to one of 360
 * hues and FromHue turns that into RGB; Draw multiplies the colour by the tint, builds a triangle
 * fan inside the given quad, then writes the last path segment over its middle. No state is kept
 * between calls, so a path gives the same colour each time.
 */
#include "engine/render/Placeholder.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"

namespace {
Color FromHue(float hue) {
    // HSV with fixed saturation 0.65 and value 0.9: bright, distinct, never grey.
    float h = hue * 6;
    // c is the spread between the strongest and weakest channel, x the channel in between, m the
    // grey added to all three. For hue 0.25, h is 1.5 and x is half of c, so case 1 gives about
    // (0.61, 0.9, 0.32).
    float c = 0.9f * 0.65f, x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1)), m = 0.9f - c;
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h) % 6) {
        case 0:
            r = c;
            g = x;
            break;
        case 1:
            r = x;
            g = c;
            break;
        case 2:
            g = c;
            b = x;
            break;
        case 3:
            g = x;
            b = c;
            break;
        case 4:
            r = x;
            b = c;
            break;
        default:
            r = c;
            b = x;
            break;
    }
    return {r + m, g + m, b + m, 0.7f};
}

std::string LastSegment(std::string_view path) {
    size_t slash = path.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}
}  // namespace

Color Placeholder::ColorFor(std::string_view path) {
    // Pictures of one folder (the frames of one character) share a colour, so an animation does
    // not flicker through the rainbow before its art exists.
    const size_t slash = path.rfind('/');
    // A path without a slash is hashed whole, so pictures outside a folder do not share one colour
    // by rule.
    const std::string_view folder = slash == std::string_view::npos ? path : path.substr(0, slash);
    uint32_t hash = 2166136261u;  // FNV-1a: stable across runs and machines, unlike std::hash
    for (unsigned char ch : folder) hash = (hash ^ ch) * 16777619u;
    // The remainder is at most 359, which keeps the hue below 1 and the sector in FromHue within 0
    // to 5.
    return FromHue(static_cast<float>(hash % 360) / 360.0f);
}

void Placeholder::Draw(RenderBackend& backend, std::string_view path, const Vector2 corners[4], Color tint) {
    // Two edge vectors span the quad, so the shape follows mirroring and rotation. The third
    // corner is not read: the quad must be a parallelogram.
    Vector2 origin = corners[0], across = corners[1] - corners[0], up = corners[3] - corners[0];
    float width = across.Magnitude(), height = up.Magnitude();
    // Both lengths are divisors below, so a collapsed quad has to leave here.
    if (width < 1e-3f || height < 1e-3f) return;
    Color base = ColorFor(path);
    Color color{base.r * tint.r, base.g * tint.g, base.b * tint.b, base.a * tint.a};

    // A rounded rectangle as a fan around its centre; corner radius a third of the shorter side.
    float radius = std::fmin(width, height) / 3;
    // The radius as a fraction of each side keeps the corners round: a 90 by 60 quad has radius
    // 20, so ru is 0.22 and rv 0.33.
    float ru = radius / width, rv = radius / height;
    // The order matches the angle below: corner 0 sweeps 0 to 90 degrees at the top right, and so
    // on round the shape. The straight sides come from joining one arc's end to the next arc's
    // start.
    const Vector2 arcCentres[4] = {{1 - ru, 1 - rv}, {ru, 1 - rv}, {ru, rv}, {1 - ru, rv}};
    constexpr int stepsPerCorner = 6;
    std::vector<Vertex> vertices;
    auto at = [&](float u, float v) { return Vertex{origin + across * u + up * v, color, {}}; };
    vertices.push_back(at(0.5f, 0.5f));
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= stepsPerCorner; ++step) {
            float angle = (corner + static_cast<float>(step) / stepsPerCorner) * Mathf::PI / 2;
            vertices.push_back(
                at(arcCentres[corner].x + ru * std::cos(angle), arcCentres[corner].y + rv * std::sin(angle)));
        }
    std::vector<int> indices;
    // Four arcs of 7 points give a rim of 28 after the centre vertex; the modulo closes the fan
    // with triangle 0, 28, 1.
    int rim = static_cast<int>(vertices.size()) - 1;
    for (int i = 0; i < rim; ++i) {
        indices.push_back(0);
        indices.push_back(1 + i);
        indices.push_back(1 + (i + 1) % rim);
    }
    backend.DrawTriangles(NoTexture, vertices, indices);

    Vector2 centre = origin + across * 0.5f + up * 0.5f;
    TextStyle label;
    label.size = 14;
    label.color = {1, 1, 1, tint.a};
    label.align = TextAlign::Center;
    label.verticalAlign = TextVerticalAlign::Middle;
    label.effect = TextEffect::Outline;
    label.effectColor = {0, 0, 0, tint.a};
    backend.DrawText(LastSegment(path), Rect{centre.x - 150, centre.y - 20, 300, 40}, label);
}
