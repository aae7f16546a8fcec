/*
 * Turns a DrawList into OpenGL calls. Draw uploads the list's vertices and indices whole, then
 * DrawCallOf takes each call through the same steps: choose the program variant, set blending and
 * depth, bind the textures, draw. The defines made from the DrawState select the variant; Use
 * links it when it is first asked for and keeps it in m_programs. SetFrame has to come before the
 * drawing, since it fills the uniform buffer and sets the lamp count that goes into the defines.
 */
#include "engine/render/gl/painter.h"

#include <chrono>

#include <GLES3/gl3.h>

namespace varnex {
namespace {

constexpr int kImageUnits = 6;
constexpr size_t kLongestLog = 2048;
// A call with this many takes a software renderer's driver a few tenths of a millisecond or more.
constexpr size_t kManyIndices = 3000;

// Puts the version line first, as GLSL ES requires, then the defines, so that the shared source
// and the body can both test them. Throws with the driver's log, cut to kLongestLog, when the
// stage does not compile.
void AttachStage(GLuint program, GLenum stage, const std::string& defines, std::string_view body) {
  const std::string source =
      fmt::format("#version 300 es\n{}{}{}", defines, SharedShaderSource(), body);
  const char* text = source.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    std::array<char, kLongestLog> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("a shader does not compile: {}", log.data()));
  }
  glAttachShader(program, shader);
  // This only marks the shader for deletion: the program it is attached to keeps it alive.
  glDeleteShader(shader);
}

GLuint Link(const ShaderSource& source, const std::string& defines) {
  const GLuint program = glCreateProgram();
  AttachStage(program, GL_VERTEX_SHADER, defines, source.vertex);
  AttachStage(program, GL_FRAGMENT_SHADER, defines, source.fragment);
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) {
    std::array<char, kLongestLog> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    throw std::runtime_error(fmt::format("a shader does not link: {}", log.data()));
  }
  // glUniform1i writes to the program in use, so this one must be current here. From then on the
  // sampler `image3` reads unit 3; a sampler that the variant lacks has location -1, which OpenGL
  // ignores.
  glUseProgram(program);
  for (int unit = 0; unit < kImageUnits; ++unit) {
    glUniform1i(glGetUniformLocation(program, fmt::format("image{}", unit).c_str()), unit);
  }
  return program;
}

void SetEnabled(GLenum capability, bool enabled) { (enabled ? glEnable : glDisable)(capability); }

void ApplyState(const DrawState& state) {
  SetEnabled(GL_BLEND, state.blend == BlendMode::Alpha || state.blend == BlendMode::Additive);
  if (state.blend == BlendMode::Additive) {
    glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
  } else {
    // The source colour counts as already multiplied by its alpha: white at half strength comes as
    // (0.5, 0.5, 0.5, 0.5).
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
  SetEnabled(GL_CULL_FACE, state.culling != Culling::None);
  glCullFace(state.culling == Culling::Front ? GL_FRONT : GL_BACK);
  SetEnabled(GL_DEPTH_TEST, state.testsDepth);
  glDepthFunc(state.showsBehind ? GL_GREATER : GL_LEQUAL);
  // OpenGL writes no depth while the depth test is off, so writesDepth takes effect only together
  // with testsDepth.
  glDepthMask(state.writesDepth);
  // Blended things that lie on a surface, such as marks on the ground, win over it.
  SetEnabled(GL_POLYGON_OFFSET_FILL,
             state.testsDepth && !state.writesDepth && state.blend != BlendMode::Opaque);
}

// The text is part of the key in Use, so each distinct result is a program of its own. The lamp
// count enters for Stage only; the other programs would otherwise be linked again whenever it
// changed. A textured, alpha-blended Ui state without recolouring gives `#define LAMPS 0` and
// `#define TEXTURED`.
std::string DefinesOf(const DrawState& state, int lampCount) {
  return fmt::format("#define LAMPS {}\n", state.program == ShaderProgram::Stage ? lampCount : 0) +
         DefineIf(state.texture != 0, "TEXTURED") +
         DefineIf(state.blend == BlendMode::Opaque, "OPAQUE") +
         DefineIf(state.blend == BlendMode::Cutout, "CUTOUT") +
         DefineIf(state.isProjected, "PROJECTED") + DefineIf(state.hasRim, "RIM") +
         DefineIf(state.reflects, "REFLECT") + DefineIf(state.environment != 0, "PANORAMA") +
         DefineIf(state.showsBehind, "BEHIND") +
         DefineIf(state.program == ShaderProgram::Ui && state.parameters[0] != Vec4(0),
                  "RECOLORED");
}

template <class T>
void Upload(GLenum target, std::span<const T> data) {
  glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_STREAM_DRAW);
}

// OpenGL takes offsets into buffers in the guise of pointers.
const void* BufferOffset(size_t bytes) { return std::bit_cast<const void*>(bytes); }

}  // namespace

std::string DefineIf(bool condition, std::string_view name) {
  return condition ? fmt::format("#define {}\n", name) : std::string();
}

Painter::Painter() {
  glGenVertexArrays(1, &m_emptyLayout);
  glGenVertexArrays(1, &m_meshLayout);
  glGenBuffers(1, &m_vertexBuffer);
  glGenBuffers(1, &m_indexBuffer);
  glGenBuffers(1, &m_frameBuffer);
  glBindVertexArray(m_meshLayout);
  glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
  // The attribute locations follow this order, from 0 for position to 4 for hull; a field added to
  // GpuVertex reaches the shaders only through a row here.
  const std::pair<int, size_t> attributes[] = {{3, offsetof(GpuVertex, position)},
                                               {4, offsetof(GpuVertex, normal)},
                                               {2, offsetof(GpuVertex, uv)},
                                               {4, offsetof(GpuVertex, color)},
                                               {3, offsetof(GpuVertex, hull)}};
  for (GLuint location = 0; const auto& [floats, offset] : attributes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, sizeof(GpuVertex),
                          BufferOffset(offset));
  }
  glFrontFace(GL_CW);
  glDepthFunc(GL_LEQUAL);
  glPolygonOffset(-1, -2);
}

void Painter::SetFrame(const FrameUniforms& frame, int lampCount) {
  m_lampCount = lampCount;
  m_viewProjection = frame.viewProjection;
  // This also binds the buffer to the plain GL_UNIFORM_BUFFER target, which is the one Upload
  // writes to.
  glBindBufferBase(GL_UNIFORM_BUFFER, 0, m_frameBuffer);
  Upload(GL_UNIFORM_BUFFER, std::span(&frame, 1));
}

void Painter::BindImages(int firstUnit, std::initializer_list<unsigned> textures) {
  for (const unsigned texture : textures) {
    glActiveTexture(GL_TEXTURE0 + firstUnit++);
    glBindTexture(GL_TEXTURE_2D, texture);
  }
  glActiveTexture(GL_TEXTURE0);
}

void Painter::Use(const ShaderSource& source, const std::string& defines,
                  std::span<const Vec4> parameters) {
  // The fragment text is compared by address, not by content, so it must stay in place for as long
  // as the painter lives. The vertex text is not in the key. If Link throws, the entry stays with
  // name 0 and the next use tries again.
  Program& program = m_programs[{source.fragment.data(), defines}];
  if (program.name == 0) {
    program.name = Link(source, defines);
    program.parameters = glGetUniformLocation(program.name, "p");
  }
  glUseProgram(program.name);
  glUniform4fv(program.parameters, static_cast<GLsizei>(parameters.size()), &parameters.front().x);
  ++m_stats.drawCalls;
}

double Painter::StartTiming() const {
  if (!m_listener) {
    return 0;
  }
  glFinish();
  return std::chrono::duration<double, std::milli>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

// Calls StartTiming again for its glFinish, so the difference covers both the issuing and the
// execution of what came between, in milliseconds.
double Painter::FinishTiming(double start) const { return StartTiming() - start; }

void Painter::Draw(const DrawList& list) {
  if (list.calls.empty() && list.behindCalls.empty() && list.figureCalls.empty() &&
      list.lastCalls.empty()) {
    return;
  }
  // The index buffer's binding belongs to this layout and comes back with it. The vertex buffer's
  // does not: its upload counts on the binding made in the constructor.
  glBindVertexArray(m_meshLayout);
  Upload(GL_ARRAY_BUFFER, std::span(list.vertices));
  Upload(GL_ELEMENT_ARRAY_BUFFER, std::span(list.indices));
  bool hasDrawn = false;
  bool hasFlushed = false;
  for (const auto* calls : {&list.calls, &list.behindCalls, &list.figureCalls, &list.lastCalls}) {
    for (const DrawCall& call : *calls) {
      // The driver works through a large mesh's vertices on this thread; a software renderer's own
      // threads can meanwhile fill in the calls before it, once told to.
      if (call.indexCount >= kManyIndices && hasDrawn && !hasFlushed) {
        glFlush();
        hasFlushed = true;
      }
      DrawCallOf(list, call);
      hasDrawn = true;
    }
  }
}

void Painter::DrawCallOf(const DrawList& list, const DrawCall& call) {
  const auto& [state, firstIndex, indexCount] = call;
  Use(SourceOf(state.program), DefinesOf(state, m_lampCount), state.parameters);
  ApplyState(state);
  BindImages(0, {state.texture});
  // The second unit holds what the pass grabbed.
  if (state.environment != 0) BindImages(2, {state.environment});
  const double start = StartTiming();
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 BufferOffset(firstIndex * sizeof(uint32_t)));
  m_stats.triangles += static_cast<int>(indexCount / 3);
  if (m_listener) {
    // The report holds references and spans into the list, so a listener that wants to keep them
    // has to copy.
    m_listener->Drawn({state,
                       {},
                       list.vertices,
                       std::span(list.indices).subspan(firstIndex, indexCount),
                       m_viewProjection,
                       FinishTiming(start)});
  }
}

// Draws one triangle with no vertex attributes enabled, so the vertex shader must make the three
// corners itself. With `behindAll` the depth test runs, but no depth is written.
void Painter::DrawScreen(const ShaderSource& source, const std::string& defines,
                         std::initializer_list<Vec4> parameters, bool behindAll) {
  Use(source, defines, parameters);
  ApplyState({.blend = BlendMode::Opaque, .testsDepth = behindAll});
  glBindVertexArray(m_emptyLayout);
  const double start = StartTiming();
  glDrawArrays(GL_TRIANGLES, 0, 3);
  if (m_listener) {
    const DrawState state{.blend = BlendMode::Opaque, .testsDepth = behindAll};
    m_listener->Drawn({state, defines, {}, {}, m_viewProjection, FinishTiming(start)});
  }
}

}  // namespace varnex
