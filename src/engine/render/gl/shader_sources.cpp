/*
 * Keeps the GLSL text of the renderer's programs and pairs a vertex with a fragment stage for each
 * value of two enums. kShared goes before both stages and declares what they have in common: the
 * frame's uniform block, the four vectors p, the samplers, and helpers for fog, ambient light and
 * alpha. What p holds differs from program to program. Mesh fragments read outputs of kMeshVertex,
 * while the sky, the depth view and the post programs read those of kScreenVertex. Names such as
 * TEXTURED or CUTOUT are tested with #ifdef, so one text yields several variants.
 */
#include "engine/render/gl/shader_sources.h"

namespace varnex {
namespace {

// The block matches FrameUniforms. All output has premultiplied alpha.
constexpr std::string_view kShared = R"(
precision highp float;
layout(std140) uniform Frame {
  mat4 viewProjection;
  vec4 eye;             // w: the height seen at a clip w of 1
  vec4 toLight;         // w: time
  vec4 lightColor;
  vec4 ambient[3];      // sky, equator, ground
  vec4 fogColor;
  vec4 fog;             // linear slope and offset, density, squared density
  vec4 lampPlaces[4];   // w: range
  vec4 lampColors[4];
  vec4 reflection;      // x: intensity
};
uniform vec4 p[4];
uniform sampler2D image0, image1, image2, image3, image4, image5;

float Luminance(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }

float Fog(float depth) {
  float thick = 1.0 - exp2(-1.4427 * depth * (fog.z + depth * fog.w));
  return clamp(depth * fog.x + fog.y + thick, 0.0, 1.0);
}

vec3 Ambient(vec3 normal) {
  return mix(ambient[1].rgb, normal.y > 0.0 ? ambient[0].rgb : ambient[2].rgb, abs(normal.y));
}

vec4 Premultiplied(vec4 color) {
  float alpha = clamp(color.a, 0.0, 1.0);
  return vec4(color.rgb * alpha, alpha);
}
)";

// Positions arrive in world space, so one matrix serves a whole batch. gl_Position is invariant so
// that passes drawing the same vertices with different fragment texts get equal depths. Colour is
// premultiplied before interpolation: (1, 0.5, 0) at alpha 0.5 leaves as (0.5, 0.25, 0, 0.5), and
// fragments must not multiply by alpha again. normal.w is no part of the direction: kToon fades
// its decal by it and kStage scales its reflection. hull goes on as vInBox, for the circle and box
// tests of kUnlit. vLight holds ambient and sun light; kStage adds lamps per pixel.
constexpr std::string_view kMeshVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
layout(location = 4) in vec3 hull;
out vec4 vColor, vNormal, vClip;
out vec3 vPosition, vLight, vInBox;
out vec2 vUv;
out float vDepth;
invariant gl_Position;

void main() {
  gl_Position = viewProjection * vec4(position, 1.0);
  vClip = gl_Position;
  vDepth = gl_Position.w;
  vPosition = position;
  vNormal = normal;
  vUv = uv;
  vInBox = hull;
  vColor = Premultiplied(color);
  vLight = Ambient(normal.xyz) + lightColor.rgb * 0.55 * max(dot(normal.xyz, toLight.xyz), 0.0);
}
)";

// p: colour, highlight, shadow, added light.
constexpr std::string_view kToon = R"(
in vec4 vColor, vNormal;
in vec3 vPosition;
in vec2 vUv;
in float vDepth;
out vec4 result;

void main() {
  vec3 base = vColor.rgb;
#ifdef TEXTURED
  vec4 decal = texture(image0, vUv, -0.5) * smoothstep(0.05, 0.2, vNormal.w);
  base = base * (1.0 - decal.a) + decal.rgb;
#endif
  vec3 normal = normalize(vNormal.xyz);
  vec3 toEye = normalize(eye.xyz - vPosition);
  // Leaning the light towards the viewer keeps a back-lit figure readable.
  float facing = dot(normal, normalize(toLight.xyz + toEye * 0.7));
  float lit = smoothstep(0.18, 0.26, facing);
  float edge = 1.0 - max(dot(normal, toEye), 0.0);
  vec3 sun = mix(vec3(1.0), lightColor.rgb, 0.6);
  vec3 color = base * p[0].rgb * mix(p[2].rgb, p[1].rgb, lit) * sun * (0.8 + 0.06 * normal.y + 0.2 * abs(facing));
  color += (base * 0.2 + 0.07) * smoothstep(0.62, 0.68, edge) * smoothstep(-0.2, 0.5, normal.y);
  color += p[3].rgb * (0.4 + 0.6 * edge);
  result = vec4(mix(color, fogColor.rgb, Fog(vDepth) * 0.7), 1.0) * p[0].a;
}
)";

// p: colour; width, whether that is constant on screen, noise.
constexpr std::string_view kOutlineVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 4) in vec3 hull;
out vec4 vColor;

void main() {
  float depth = max((viewProjection * vec4(position, 1.0)).w, 0.0);
  float onScreen = 0.0024 * eye.w * min(depth, 2.5 + depth * 0.45);
  float flicker = sin(position.y * 17.0 - toLight.w * 9.0) * sin(dot(position.xz, vec2(13.0, 11.0)));
  float width = p[1].x * mix(0.012, onScreen, p[1].y) * (1.0 + clamp(p[1].z, 0.0, 1.0) * flicker);
  gl_Position = viewProjection * vec4(position + hull * width, 1.0);
  vColor = Premultiplied(vec4(mix(p[0].rgb, fogColor.rgb, Fog(depth) * 0.7), p[0].a));
}
)";

// Fog and premultiplied alpha are settled per vertex in kOutlineVertex, so nothing is left to do
// per pixel. The width there is p[1].x times 0.012 world units when p[1].y is 0. When it is 1, the
// width grows with depth, which keeps the line steady on screen, until depth passes 2.5 + 0.45 *
// depth, near 4.5. At depth 4 the factor is 4, but at depth 10 it is 7, so farther lines look
// thinner.
constexpr std::string_view kOutline = R"(
in vec4 vColor;
out vec4 result;

void main() { result = vColor; }
)";

// p: emission and alpha cutoff; mip bias.
constexpr std::string_view kStage = R"(
in vec4 vColor, vNormal;
in vec3 vPosition, vLight;
in vec2 vUv;
in float vDepth;
out vec4 result;

void main() {
  vec4 color = vColor;
#ifdef TEXTURED
  vec4 texel = texture(image0, vUv, p[1].x);
#ifdef OPAQUE
  texel += 1.0 - texel.a;
#endif
  color *= texel;
#endif
#ifdef CUTOUT
  if (color.a < p[0].a) discard;
  color /= color.a;
#endif
  vec3 light = vLight;
  for (int i = 0; i < LAMPS; ++i) {
    vec3 toLamp = lampPlaces[i].xyz - vPosition;
    float reach = max(1.0 - length(toLamp) / lampPlaces[i].w, 0.0);
    light += lampColors[i].rgb * reach * reach * (0.5 + 0.5 * dot(vNormal.xyz, normalize(toLamp)));
  }
  vec3 shaded = color.rgb * light + p[0].rgb * color.a;
#ifdef REFLECT
  // The sky's colours, strongest where the surface is seen at a slant. w: whether this one mirrors.
  vec3 normal = normalize(vNormal.xyz);
  vec3 toEye = normalize(eye.xyz - vPosition);
  float slant = 1.0 - max(dot(normal, toEye), 0.0);
  float mirrored = (0.05 + 0.5 * slant * slant) * reflection.x * vNormal.w;
  vec3 away = reflect(-toEye, normal);
#ifdef PANORAMA
  vec2 around = vec2(atan(away.x, away.z) * 0.15915 + 0.5, asin(clamp(away.y, -1.0, 1.0)) * 0.31831 + 0.5);
  vec3 seen = texture(image2, around).rgb;
#else
  vec3 seen = Ambient(away);
#endif
  shaded += seen * mirrored * color.a;
#endif
  result = vec4(mix(shaded, fogColor.rgb * color.a, Fog(vDepth)), color.a);
}
)";

// p: added colour and the radius shown; how much only the rim shows.
constexpr std::string_view kUnlit = R"(
in vec4 vColor, vNormal;
in vec3 vPosition, vInBox;
in vec2 vUv;
out vec4 result;

void main() {
  result = vColor;
#ifdef TEXTURED
  result *= texture(image0, vUv);
#endif
  result.rgb += p[0].rgb * result.a;
  // The circle is measured across the whole shape, however its picture is tiled.
  if (p[0].a <= 1.0 && length(vInBox.xy) * 2.0 > p[0].a) result = vec4(0.0);
#ifdef RIM
  float edge = 1.0 - abs(dot(normalize(vNormal.xyz), normalize(eye.xyz - vPosition)));
  result *= mix(1.0, edge * edge, p[1].x);
#endif
#ifdef PROJECTED
  if (any(greaterThan(abs(vInBox), vec3(0.5)))) result = vec4(0.0);
#endif
#ifdef CUTOUT
  if (result.a < 0.5) discard;
#endif
}
)";

// p: strength. image1 is the grabbed screen.
constexpr std::string_view kDistortion = R"(
in vec4 vColor, vClip;
in vec2 vUv;
out vec4 result;

void main() {
  float weight = vColor.a;
#ifdef TEXTURED
  weight *= texture(image0, vUv).a;
#endif
  vec2 place = vClip.xy / vClip.w * 0.5 + 0.5 + (vUv - 0.5) * weight * p[0].x;
  result = vec4(texture(image1, place).rgb, 1.0) * weight;
}
)";

// BEHIND: the model shows only where what lies before it stands clear of its surface, measured
// as if the surface were a little nearer, so that the ground that it stands on does not; with
// p[1].x, everywhere that anything was drawn, whose depth it sets to the farthest.
constexpr std::string_view kFlat = R"(
in vec4 vColor;
in vec3 vPosition;
in vec2 vUv;
out vec4 result;

void main() {
  result = p[0];
#ifdef BEHIND
  vec4 nearer = viewProjection * vec4(vPosition + normalize(eye.xyz - vPosition) * 0.1, 1.0);
  gl_FragDepth = p[1].x > 0.5 ? 1.0 : clamp(nearer.z / nearer.w * 0.5 + 0.5, 0.0, 1.0);
#endif
#if defined(TEXTURED) && !defined(OPAQUE)
  result *= texture(image0, vUv).a * vColor.a;
#endif
}
)";

// p: added colour and greyness.
constexpr std::string_view kUi = R"(
in vec4 vColor;
in vec2 vUv;
out vec4 result;

void main() {
  result = vColor;
#ifdef TEXTURED
  result *= texture(image0, vUv, -0.4);
#endif
#ifdef RECOLORED
  result.rgb = mix(result.rgb, vec3(Luminance(result.rgb)), p[0].a) + p[0].rgb * result.a;
#endif
}
)";

// p: how far it is open, softness, dots across the screen. Dark parts of the pattern open first.
constexpr std::string_view kTransition = R"(
in vec4 vColor, vClip;
in vec2 vUv;
out vec4 result;

void main() {
  float softness = max(p[0].y, 0.001);
  float pattern = texture(image0, vUv).r;
  float cover = clamp((pattern + softness - p[0].x * (1.0 + softness)) / softness, 0.0, 1.0);
  if (p[0].z > 0.0) {
    vec2 cell = fract(vClip.xy * vec2(0.5, 0.5 * 16.0 / 9.0) * p[0].z) - 0.5;
    cover = smoothstep(0.0, 0.04, cover * 0.76 - length(cell));
  }
  result = vColor * cover;
}
)";

// One triangle over the whole viewport, on the far plane.
constexpr std::string_view kScreenVertex = R"(
out vec2 vUv;
out vec3 vRay;

void main() {
  vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
#ifdef SKY
  mat4 toWorld = inverse(viewProjection);
  vec4 near = toWorld * vec4(gl_Position.xy, -1.0, 1.0);
  vec4 far = toWorld * vec4(gl_Position.xy, 0.9, 1.0);
  vRay = far.xyz / far.w - near.xyz / near.w;
#else
  vRay = vec3(0.0);
#endif
}
)";

// p: top, horizon, ground, glow; the first alpha is the turn of the glow in radians.
constexpr std::string_view kSky = R"(
in vec3 vRay;
out vec4 result;

void main() {
  vec3 ray = normalize(vRay);
  float height = 1.0 - abs(ray.y);
  float haze = height * height * height;
  vec3 color = mix(ray.y > 0.0 ? p[0].rgb : p[2].rgb, p[1].rgb, haze * height);
  float glow = max(dot(ray.xz, vec2(sin(p[0].a), cos(p[0].a))), 0.0);
  glow *= glow;
  color += p[3].rgb * glow * glow * haze * haze * (1.0 - color * 0.6);
#ifdef FOG
  color = mix(fogColor.rgb, color, smoothstep(0.0, 0.09, abs(ray.y)));
#endif
  result = vec4(color, 1.0);
}
)";

// p: near and far plane. image1 is the depth.
constexpr std::string_view kDepthView = R"(
in vec2 vUv;
out vec4 result;

void main() {
  float depth = p[0].x / (p[0].y - texture(image1, vUv).r * (p[0].y - p[0].x));
  result = vec4(vec3(depth), 1.0);
}
)";

// p: the size of a source pixel, threshold, intensity.
constexpr std::string_view kBrights = R"(
in vec2 vUv;
out vec4 result;

void main() {
  vec2 other = vec2(p[0].x, -p[0].y);
  vec3 sum = texture(image0, vUv + p[0].xy).rgb + texture(image0, vUv - p[0].xy).rgb +
             texture(image0, vUv + other).rgb + texture(image0, vUv - other).rgb;
  result = vec4(max(sum * 0.25 - p[0].z, 0.0) * p[0].w, 1.0);
}
)";

// p: the step between taps.
constexpr std::string_view kBlur = R"(
in vec2 vUv;
out vec4 result;

void main() {
  vec2 near = p[0].xy * 1.385, far = p[0].xy * 3.231;
  result = texture(image0, vUv) * 0.227 +
           (texture(image0, vUv + near) + texture(image0, vUv - near)) * 0.3162 +
           (texture(image0, vUv + far) + texture(image0, vUv - far)) * 0.0703;
}
)";

// Images: picture, depth, bloom, table, second table, mask.
// p: jitter, colour drift, vignette, time; blend amount, sizes of the tables; near, far, focus
// distance and range; aperture.
constexpr std::string_view kFinish = R"(
in vec2 vUv;
out vec4 result;

vec3 LookUp(sampler2D table, float size, vec3 color) {
  vec3 cell = clamp(color, 0.0, 1.0) * (size - 1.0);
  float slice = min(floor(cell.b), size - 2.0);
  vec2 uv = vec2((slice * size + cell.r + 0.5) / (size * size), (cell.g + 0.5) / size);
  return mix(textureLod(table, uv, 0.0).rgb, textureLod(table, uv + vec2(1.0 / size, 0.0), 0.0).rgb, cell.b - slice);
}

void main() {
  vec2 uv = vUv;
#ifdef GLITCH
  // Single rows of pixels slip a little sideways, fewer and less far as the strength fades, and
  // their red and blue part: an analog picture's flicker rather than a torn frame. A hit's
  // strength moves a row by a few pixels at most, and a row wraps round within the picture, as
  // a clamped read would smear the edge's pixel over the slipped part.
  float jitter = fract(sin(floor(gl_FragCoord.y) * 12.9898 + fract(p[0].w) * 78.233) * 43758.5) * 2.0 - 1.0;
  float slip = jitter * step(clamp(1.0 - p[0].x * 1.2, 0.0, 1.0), abs(jitter)) * (0.001 + p[0].x * p[0].x * p[0].x * 0.01);
  uv.x = fract(uv.x + slip);
#endif
  result = texture(image0, uv);
#ifdef GLITCH
  result.r = texture(image0, vec2(fract(uv.x + slip * 0.5), uv.y)).r;
  result.b = texture(image0, vec2(fract(uv.x - slip * 0.5), uv.y)).b;
#endif
#ifdef FOCUS
  float depth = p[2].x * p[2].y / (p[2].y - texture(image1, uv).r * (p[2].y - p[2].x));
  vec2 reach = vec2(0.008, 0.0045) * p[3].x * clamp(abs(depth - p[2].z) / p[2].w - 1.0, 0.0, 1.0);
  for (int i = 0; i < 6; ++i) {
    result += texture(image0, uv + reach * vec2(sin(float(i) * 1.047), cos(float(i) * 1.047)));
  }
  result /= 7.0;
#endif
#ifdef LENS
  vec2 fromCenter = uv - 0.5;
  result.g = texture(image0, uv - fromCenter * p[0].y).g;
  result.rgb *= 1.0 - p[0].z * 2.0 * dot(fromCenter, fromCenter);
#endif
#ifdef BLOOM
  result.rgb += texture(image2, uv).rgb * (1.0 - result.rgb);
#endif
#ifdef GRADE
#ifdef SECOND_TABLE
  vec3 other = LookUp(image4, p[1].z, result.rgb);
#else
  vec3 other = result.rgb;
#endif
  vec3 graded = mix(LookUp(image3, p[1].y, result.rgb), other, p[1].x);
#ifdef MASK
  graded = mix(result.rgb, graded, texture(image5, uv).r);
#endif
  result.rgb = graded;
#endif
}
)";

}  // namespace

std::string_view SharedShaderSource() { return kShared; }

// The returned views point at constants, so they may be kept. A fragment text may read fewer
// outputs than its vertex text writes, which lets one mesh stage serve seven programs. In
// kTransition the factor 1 + softness makes both ends exact: open 0 covers all of the shape and
// open 1 none of it, whatever the pattern holds. Its 0.76 lies just above 0.707, the way from a
// cell's centre to its corner, so full dots leave no gaps.
ShaderSource SourceOf(ShaderProgram program) {
  // In the order of ShaderProgram.
  static constexpr ShaderSource kSources[] = {
      {kMeshVertex, kToon},       {kOutlineVertex, kOutline}, {kMeshVertex, kStage},
      {kMeshVertex, kUnlit},      {kMeshVertex, kDistortion}, {kMeshVertex, kFlat},
      {kMeshVertex, kUi},         {kMeshVertex, kTransition}, {kScreenVertex, kSky},
      {kScreenVertex, kDepthView}};
  // The enum's value is the index, so a program added to ShaderProgram needs its row at the same
  // place. kDepthView, the last row, turns the nonlinear stored depth into distance over that of
  // the far plane: with planes at 1 and 100, a stored 0 gives 0.01 and a stored 1 gives 1.
  return kSources[static_cast<size_t>(program)];
}

// The shared vertex stage reads no attributes, so a draw needs three vertices and no vertex
// buffer. kBrights averages four taps before it subtracts the threshold: an average of 0.9 with
// threshold 0.7 and intensity 2 gives 0.4.
ShaderSource SourceOf(PostProgram program) {
  // The order must match PostProgram. The weights of kBlur, 0.227 + 2 * 0.3162 + 2 * 0.0703, add
  // up to 1, so a blur keeps brightness. In kFinish the order of steps matters: the slip moves uv
  // before the later reads, the vignette darkens before bloom is added, and grading acts on the
  // sum. LookUp reads a table whose slices lie side by side. For size 16, blue 1 gives cell 15 but
  // slice 14 with a mix of 1, so the second read stays on the last slice.
  static constexpr std::string_view kFragments[] = {kBrights, kBlur, kFinish};
  // Vertices 0, 1 and 2 get vUv (0, 0), (2, 0) and (0, 2), hence corners at (-1, -1), (3, -1) and
  // (-1, 3). This covers the viewport with vUv running from 0 to 1 inside it. The post fragments
  // do not read vRay, which is zero unless SKY is defined.
  return {kScreenVertex, kFragments[static_cast<size_t>(program)]};
}

}  // namespace varnex
