// The keys with which prefabs describe widgets. docs/layouts.md is their reference.

#include "engine/prefab/expansion.h"
#include "engine/scene/field_values.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text.h"

namespace varnex {
namespace {

// Applies per side, and only where the object has no width or height yet when the icon key is
// handled.
constexpr float kIconSize = 56;

struct Anchor {
  std::string_view name;
  Vec2 min;
  Vec2 max;
};

// Fractions with y pointing up, so a y of 1 is the top. Equal corners name a point, as "top_left"
// does; corners that differ on one axis name an edge or a line, and "fill" spans both axes.
// SetAnchor derives the pivot from these corners, so a new entry gets its pivot without further
// code.
constexpr Anchor kAnchors[] = {
    {"fill", {0, 0}, {1, 1}},         {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"top", {0.5f, 1}, {0.5f, 1}},    {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}},   {"right", {1, 0.5f}, {1, 0.5f}},
    {"top_left", {0, 1}, {0, 1}},     {"top_right", {1, 1}, {1, 1}},
    {"bottom_left", {0, 0}, {0, 0}},  {"bottom_right", {1, 0}, {1, 0}},
    {"top_edge", {0, 1}, {1, 1}},     {"bottom_edge", {0, 0}, {1, 0}},
    {"left_edge", {0, 0}, {0, 1}},    {"right_edge", {1, 0}, {1, 1}},
    {"across", {0, 0.5f}, {1, 0.5f}},
};

template <class T>
DataNode Scalar(const T& value) {
  return DataNode(fmt::to_string(value));
}

DataNode Pair(Vec2 value) {
  DataNode pair = DataNode::List();
  pair.Append(Scalar(value.x));
  pair.Append(Scalar(value.y));
  return pair;
}

// Layouts write "top_left" for the enumerator TopLeft.
DataNode Enumerator(DataNode value) {
  std::string name;
  // Starting as if an underscore had just been read makes the first letter a capital too:
  // "top_left" gives T, o, p, then the underscore is dropped and the l after it becomes L.
  char previous = '_';
  for (const char letter : value.AsText()) {
    if (letter != '_') name += previous == '_' ? static_cast<char>(std::toupper(letter)) : letter;
    previous = letter;
  }
  value.SetText(std::move(name));
  return value;
}

// The one way in which the setters below write a field. The place is taken from the value first,
// because the value is moved away by the line after it.
void Put(DataNode& object, std::string_view type, std::string_view field, DataNode value) {
  DataNode& fields = ComponentFields(object, type);
  if (!value.Where().empty()) fields.SetPlace(value);
  fields.Set(field, std::move(value));
}

// The written keys are consulted as well as the components, so that the answer does not depend on
// key order: with "color" ahead of "text", no UiText need exist yet when the color is handled.
bool IsLabel(const DataNode& object, const DataNode& written) {
  return object["components"].Find("UiText") || written.Find("text");
}

// A string that can be a template argument.
template <size_t N>
struct Name {
  // Not explicit, so that a plain literal can stand as a template argument. N counts the
  // terminating zero, which is copied too and lets the array be read as a C string.
  constexpr Name(const char (&given)[N]) { std::copy_n(given, N, text); }
  char text[N];
};

// Passes the value on unchanged. The unnamed last parameter is there because the setters in the
// tables share one signature.
template <Name Type, Name Field>
void SetField(DataNode& object, const DataNode& value, const DataNode&) {
  Put(object, Type.text, Field.text, value);
}

template <Name Type, Name Field>
void SetEnumField(DataNode& object, const DataNode& value, const DataNode&) {
  Put(object, Type.text, Field.text, Enumerator(value));
}

// Two keys share one pair, so the other axis has to be read back before writing. With nothing
// present, min_width 200 gives (-1, 200 in place of the first) = (200, -1); min_height 50 then
// gives (200, 50). An axis that no key has set stays at -1.
template <Name Field, int Axis>
void SetLimit(DataNode& object, const DataNode& value, const DataNode&) {
  const DataNode& present = ComponentFields(object, "UiLayoutItem")[Field.text];
  Vec2 limit = present.IsNull() ? Vec2(-1) : Read<Vec2>(present);
  limit[Axis] = value.AsFloat();
  Put(object, "UiLayoutItem", Field.text, Pair(limit));
}

template <Name Field>
void SetLength(DataNode& object, const DataNode& value, const DataNode&) {
  Put(object, "UiRect", Field.text, value);
  // "auto" is expressed by the absence of the field, so the text just put there is taken out
  // again, together with whatever length it replaced.
  if (value.AsText() == "auto") ComponentFields(object, "UiRect").Take(Field.text);
}

// A list gives width, then height; a single value serves for both. Each side goes through
// SetLength, so [200, auto] writes the width and removes the height.
void SetSize(DataNode& object, const DataNode& value, const DataNode& written) {
  SetLength<"width">(object, value.IsList() ? value.At(0) : value, written);
  SetLength<"height">(object, value.IsList() ? value.At(1) : value, written);
}

// The children that follow the key are added after this.
template <LayoutKind Kind>
void Arrange(DataNode& object, const DataNode&, const DataNode&) {
  Put(object, "UiLayout", "kind", Scalar(EnumName(Kind)));
}

void SetAnchor(DataNode& object, const DataNode& value, const DataNode& written) {
  Anchor anchor{};
  if (value.IsList()) {
    // A list is a point of its own, not a pair of corners, so both corners become the same.
    anchor.min = anchor.max = Read<Vec2>(value);
  } else {
    const auto* named = std::ranges::find(kAnchors, value.AsText(), &Anchor::name);
    // The line after this one dereferences the match, so it relies on Fail not returning.
    if (named == std::end(kAnchors)) value.Fail("unknown anchor " + value.AsText());
    anchor = *named;
  }
  Put(object, "UiRect", "anchor_min", Pair(anchor.min));
  Put(object, "UiRect", "anchor_max", Pair(anchor.max));
  Put(object, "UiRect", "floating", Scalar(true));
  // A named anchor puts the pivot in the middle of its corners: "top_left" gives (0, 1) and
  // "top_edge" gives (0.5, 1). A point given as a list has its pivot at the center instead.
  const Vec2 pivot = value.IsList() ? Vec2(0.5f) : (anchor.min + anchor.max) / 2.0f;
  // A pivot among the written keys wins whichever of the two keys is handled first.
  if (!written.Find("pivot")) Put(object, "UiRect", "pivot", Pair(pivot));
}

// One key for two components: on a label it places the words, elsewhere the children of the
// layout.
void SetAlign(DataNode& object, const DataNode& value, const DataNode& written) {
  Put(object, IsLabel(object, written) ? "UiText" : "UiLayout", "align", Enumerator(value));
}

void SetColor(DataNode& object, const DataNode& value, const DataNode& written) {
  Put(object, IsLabel(object, written) ? "UiText" : "UiImage", "color", value);
}

void SetText(DataNode& object, const DataNode& value, const DataNode&) {
  // A leftover key would win over a literal text, since UiText::Text() replaces its words as soon
  // as a pending key resolves.
  ComponentFields(object, "UiText").Take("key");
  Put(object, "UiText", TextKeys::IsKey(value.AsText()) ? "key" : "text", value);
}

void SetOutline(DataNode& object, const DataNode& value, const DataNode&) {
  // Called for the component itself, so that a plain "true" yields an outline in its default
  // color. Other values are written as the color.
  ComponentFields(object, "UiOutline");
  if (value.AsText() != "true") Put(object, "UiOutline", "color", value);
}

void SetImage(DataNode& object, const DataNode& value, const DataNode& written) {
  Put(object, "UiImage", "sprite", value);
  // Only a default: a fit that is already there stays, and a "fit" key handled later overwrites
  // this one.
  if (!ComponentFields(object, "UiImage").Find("fit"))
    Put(object, "UiImage", "fit", Scalar("Contain"));
}

void SetIcon(DataNode& object, const DataNode& value, const DataNode& written) {
  // Works on a copy because the given node is const: "coin" becomes "icons/coin". Going through
  // SetImage gives icons the same default fit as images.
  DataNode path = value;
  path.SetText("icons/" + value.AsText());
  SetImage(object, path, written);
  for (const char* side : {"width", "height"}) {
    if (!ComponentFields(object, "UiRect").Find(side))
      Put(object, "UiRect", side, Scalar(kIconSize));
  }
}

// Expects a list of width, then color.
void SetBorder(DataNode& object, const DataNode& value, const DataNode&) {
  Put(object, "UiImage", "border_width", value.At(0));
  Put(object, "UiImage", "border_color", value.At(1));
}

void SetBlocks(DataNode& object, const DataNode& value, const DataNode&) {
  // The hit field lives on UiImage, so an object without an image gets one in a clear color. An
  // existing image keeps its color.
  if (!object["components"].Find("UiImage")) Put(object, "UiImage", "color", Scalar("clear"));
  Put(object, "UiImage", "hit", value);
}

const PrefabShorthand kOfTheObject[] = {
    {"canvas", SetField<"UiCanvas", "order">},
    {"size", SetSize},
    {"width", SetLength<"width">},
    {"height", SetLength<"height">},
    {"anchor", SetAnchor},
    {"pivot", SetField<"UiRect", "pivot">},
    {"offset", SetField<"UiRect", "offset">},
    {"margin", SetField<"UiRect", "margin">},
    {"grow", SetField<"UiLayoutItem", "grow">},
    {"aspect", SetField<"UiLayoutItem", "aspect">},
    {"min_width", SetLimit<"min_size", kAxisX>},
    {"min_height", SetLimit<"min_size", kAxisY>},
    {"max_width", SetLimit<"max_size", kAxisX>},
    {"max_height", SetLimit<"max_size", kAxisY>},
    {"color", SetColor},
    {"text", SetText},
    {"font_size", SetField<"UiText", "font_size">},
    {"bold", SetField<"UiText", "bold">},
    {"wrap", SetField<"UiText", "wrap">},
    {"outline", SetOutline},
    {"box", SetField<"UiImage", "color">},
    {"image", SetImage},
    {"icon", SetIcon},
    {"fit", SetEnumField<"UiImage", "fit">},
    {"radius", SetField<"UiImage", "radius">},
    {"border", SetBorder},
    {"shade", SetField<"UiImage", "shade">},
    {"blur", SetField<"UiImage", "softness">},
    {"fill", SetField<"UiImage", "fill">},
    {"fill_from", SetEnumField<"UiImage", "fill_from">},
    {"blocks", SetBlocks},
    {"alpha", SetField<"UiGroup", "alpha">},
    {"mask", SetField<"UiMask", "enabled">},
    {"on_click", SetField<"UiButton", "on_click">},
};

// Kept apart from the table above because kRegistered marks these entries with appliesToSlot.
const PrefabShorthand kOfTheSlot[] = {
    {"column", Arrange<LayoutKind::Column>, {}, false, true},
    {"row", Arrange<LayoutKind::Row>, {}, false, true},
    {"grid", Arrange<LayoutKind::Grid>, {}, false, true},
    {"stack", Arrange<LayoutKind::Stack>, {}, false, true},
    {"columns", SetField<"UiLayout", "columns">},
    {"gap", SetField<"UiLayout", "gap">},
    {"padding", SetField<"UiLayout", "padding">},
    {"justify", SetEnumField<"UiLayout", "justify">},
    {"align", SetAlign},
};

// Exists for its initializer, which registers both tables during static initialization. It has to
// stay below them, as objects in one source file are initialized in the order of their
// definitions.
const bool kRegistered = [] {
  for (const PrefabShorthand& shorthand : kOfTheObject) RegisterShorthand(shorthand);
  // Taken by value, unlike in the loop above, because the entries are const and the flag has to be
  // changed.
  for (PrefabShorthand shorthand : kOfTheSlot) {
    shorthand.appliesToSlot = true;
    RegisterShorthand(std::move(shorthand));
  }
  return true;
}();

}  // namespace
}  // namespace varnex
