// The quads that the renderer gathers into a frame: how they lie in its vertices and how many one draw call takes.
#pragma once

namespace drel {

inline constexpr int kQuadsPerCall = 4096;
inline constexpr float kSmallestUnblended = 64 * 64;  // pixels
// A picture split into an opaque centre and blended edges costs more calls where things lie over it.
inline constexpr float kSmallestSplit = 128 * 128;  // pixels of the centre
inline constexpr int kCornersPerQuad = 4;
inline constexpr int kQuadIndices[] = {0, 1, 2, 2, 1, 3};

}  // namespace drel
