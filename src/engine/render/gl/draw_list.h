#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/shader.h"

namespace varnex {

struct GpuVertex {
  Vec3 position{0};
  Vec4 normal{0};  // w: how much of a decal shows.
  Vec2 uv{0};
  Vec4 color{1};
  Vec3 hull{0};
};

enum class Culling { None, Back, Front };

// Everything that must be equal for triangles to share a draw call.
struct DrawState {
  ShaderProgram program = ShaderProgram::Ui;
  BlendMode blend = BlendMode::Alpha;
  Culling culling = Culling::None;
  bool testsDepth = false;
  bool writesDepth = false;
  // Shows only where something that was drawn before lies in front.
  bool showsBehind = false;
  bool isProjected = false;
  bool hasRim = false;
  bool reflects = false;
  unsigned texture = 0;
  // A panorama that reflecting surfaces mirror in place of the sky's colours.
  unsigned environment = 0;
  // Their meaning depends on the program.
  std::array<Vec4, 4> parameters{};

  bool operator==(const DrawState&) const = default;
};

struct DrawCall {
  DrawState state;
  size_t firstIndex = 0;
  size_t indexCount = 0;
};

// World-space triangles, ready to be drawn in order.
struct DrawList {
  // Adds a call, or lengthens the last one when that has the same state and ends at `firstIndex`.
  void AddCall(const DrawState& state, size_t firstIndex, size_t endIndex) {
    AddCallTo(calls, state, firstIndex, endIndex);
  }

  // Adds a call of a figure that stands in the world, which the calls that show behind do not see
  // through: it goes after them.
  void AddFigureCall(const DrawState& state, size_t firstIndex, size_t endIndex) {
    AddCallTo(figureCalls, state, firstIndex, endIndex);
  }

  // Adds a call that is drawn after all the others, when everything in front of it is there;
  // the calls that show behind go before the rest of them, and before the figures, unless they
  // clear the way for a model shown whole, which then stands over the figures too.
  void AddLastCall(const DrawState& state, size_t firstIndex, size_t endIndex) {
    if (endIndex > firstIndex) {
      const bool isBehindFigures = state.showsBehind && !state.writesDepth;
      (isBehindFigures ? behindCalls : lastCalls)
          .push_back({state, firstIndex, endIndex - firstIndex});
    }
  }

  void Clear() {
    vertices.clear();
    indices.clear();
    calls.clear();
    behindCalls.clear();
    figureCalls.clear();
    lastCalls.clear();
  }

  std::vector<GpuVertex> vertices;
  std::vector<uint32_t> indices;
  std::vector<DrawCall> calls;
  std::vector<DrawCall> behindCalls;
  std::vector<DrawCall> figureCalls;
  std::vector<DrawCall> lastCalls;

 private:
  static void AddCallTo(std::vector<DrawCall>& list, const DrawState& state, size_t firstIndex,
                        size_t endIndex) {
    if (!list.empty() && list.back().state == state &&
        list.back().firstIndex + list.back().indexCount == firstIndex) {
      list.back().indexCount += endIndex - firstIndex;
    } else if (endIndex > firstIndex) {
      list.push_back({state, firstIndex, endIndex - firstIndex});
    }
  }
};

}  // namespace varnex
