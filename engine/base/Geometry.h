// Points, sizes, rectangles and transforms, in design points with the origin at the bottom left.
#pragma once

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace drel {

// Any number as a coordinate, so that layout arithmetic can mix int, float and double inside braces.
struct Coord {
    template <class Number>
    constexpr Coord(Number number) requires std::is_arithmetic_v<Number> : value(static_cast<float>(number)) {}
    float value;
};

struct Point {
    float x = 0;
    float y = 0;

    constexpr Point() = default;
    constexpr Point(Coord x, Coord y) : x(x.value), y(y.value) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    constexpr bool operator==(const Point&) const = default;

    float length() const { return std::hypot(x, y); }
};

struct Size {
    float width = 0;
    float height = 0;

    constexpr Size() = default;
    constexpr Size(Coord width, Coord height) : width(width.value), height(height.value) {}

    constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
    constexpr bool operator==(const Size&) const = default;

    // The point at the given fractions of the width and the height.
    constexpr Point at(Point fraction) const { return {width * fraction.x, height * fraction.y}; }
    constexpr Point center() const { return {width / 2, height / 2}; }
};

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect() = default;
    constexpr Rect(Coord x, Coord y, Coord width, Coord height)
        : x(x.value), y(y.value), width(width.value), height(height.value) {}
    constexpr Rect(Point origin, Size size) : x(origin.x), y(origin.y), width(size.width), height(size.height) {}

    constexpr bool operator==(const Rect&) const = default;

    constexpr float right() const { return x + width; }
    constexpr float top() const { return y + height; }
    constexpr Point origin() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    // The edges count as inside.
    constexpr bool contains(Point point) const {
        return point.x >= x && point.x <= right() && point.y >= y && point.y <= top();
    }

    // Empty when the two don't overlap.
    constexpr Rect intersection(const Rect& other) const {
        const float left = std::max(x, other.x);
        const float bottom = std::max(y, other.y);
        return {left, bottom, std::max(0.0f, std::min(right(), other.right()) - left),
                std::max(0.0f, std::min(top(), other.top()) - bottom)};
    }
};

// Anchors, as fractions of a node's size.
inline constexpr Point kBottomLeft{0, 0};
inline constexpr Point kBottom{0.5, 0};
inline constexpr Point kBottomRight{1, 0};
inline constexpr Point kLeft{0, 0.5};
inline constexpr Point kCenter{0.5, 0.5};
inline constexpr Point kRight{1, 0.5};
inline constexpr Point kTopLeft{0, 1};
inline constexpr Point kTop{0.5, 1};
inline constexpr Point kTopRight{1, 1};

// An affine map, given by where it takes the two unit vectors and the origin.
struct Transform {
    Point xAxis{1, 0};
    Point yAxis{0, 1};
    Point origin;

    constexpr Point turn(Point vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Point apply(Point point) const { return turn(point) + origin; }

    // The map that applies `inner` first and this one second.
    constexpr Transform operator*(const Transform& inner) const {
        return {turn(inner.xAxis), turn(inner.yAxis), apply(inner.origin)};
    }

    // The upright box around the mapped rectangle.
    Rect bounds(const Rect& rect) const;

    // A map that flattens the plane has no inverse; its stand-in sends every point far outside any node.
    Transform inverse() const;
};

}  // namespace drel
