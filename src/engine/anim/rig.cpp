/*
 * Binds the tracks of clips to properties of scene objects and writes the blended values to them.
 * Mix adds weighted samples to the cells of a Pose, Lay blends a pose into the values held by the
 * targets, and Apply writes those values out and sets them back to rest for the next round. A
 * cell's index encodes a target's place in m_targets and an axis, so a pose only makes sense to
 * the rig that filled it.
 */
#include "engine/anim/rig.h"

#include <algorithm>
#include <cstring>

#include "engine/base/log.h"
#include "engine/scene/operations.h"
#include "engine/scene/schema.h"
#include "engine/scene/structure.h"

namespace varnex {
namespace {

using Writer = std::function<void(Vec4)>;

// How a field of one type passes to and from four numbers.
struct FieldAccess {
  const ValueCodec* codec;
  Vec4 (*read)(const void* field);
  void (*write)(void* field, Vec4 value);
};

// Whole-number fields are rounded when written: a blended 2.7 is stored in an int as 3.
template <class T>
constexpr FieldAccess NumberAccess() {
  return {&detail::kValueCodec<T>,
          [](const void* field) { return Vec4(static_cast<float>(*static_cast<const T*>(field))); },
          [](void* field, Vec4 value) {
            *static_cast<T*>(field) =
                std::is_floating_point_v<T> ? value.x : static_cast<T>(RoundToInt(value.x));
          }};
}

// Copies raw bytes, so T must be plain floats and no larger than Vec4. Parts that T lacks read as
// zero.
template <class T>
constexpr FieldAccess VectorAccess() {
  return {&detail::kValueCodec<T>,
          [](const void* field) {
            Vec4 value{};
            std::memcpy(&value, field, sizeof(T));
            return value;
          },
          [](void* field, Vec4 value) { std::memcpy(field, &value, sizeof(T)); }};
}

constexpr FieldAccess kFieldAccess[] = {
    NumberAccess<float>(), NumberAccess<int>(),  NumberAccess<bool>(), VectorAccess<Vec2>(),
    VectorAccess<Vec3>(),  VectorAccess<Vec4>(), VectorAccess<Color>()};

// Empty when the object has no such component, or the component no such field.
Writer ConnectField(SceneObject& object, const std::string& property, Vec4& rest) {
  const size_t dot = property.find('.');
  const ComponentType* type = FindComponentType(property.substr(0, dot));
  const FieldInfo* field = type ? type->describe().FindField(property.substr(dot + 1)) : nullptr;
  // An unknown type or field searches for a null codec, which no entry has, and so ends like an
  // unsupported field type.
  const auto* access =
      std::ranges::find(kFieldAccess, field ? field->codec : nullptr, &FieldAccess::codec);
  if (access == std::end(kFieldAccess)) return {};
  for (Component* component : object.Components()) {
    if (*component->GetComponentType().identity != *type->identity) continue;
    const Ref<Component> holder = component;
    if (field->name == "enabled") {
      rest.x = component->IsEnabled() ? 1 : 0;
      return [holder](Vec4 value) {
        if (holder) holder->SetEnabled(value.x > 0.5f);
      };
    }
    // The cast to void* yields the start of the most derived object, from which the field's offset
    // is counted.
    void* address = static_cast<char*>(dynamic_cast<void*>(component)) + field->offset;
    rest = access->read(address);
    return [holder, access, address](Vec4 value) {
      if (!holder) return;
      // Comparing what is read back, not the value passed in, means that writing 3.2 to an int
      // that holds 3 is not noted as a change.
      const Vec4 before = access->read(address);
      access->write(address, value);
      const Vec4 after = access->read(address);
      if (std::memcmp(&before, &after, sizeof(Vec4)) != 0) NoteFieldWrite(*holder);
    };
  }
  return {};
}

}  // namespace

void Pose::Add(const Pose& other, float weight) {
  cells.resize(std::max(cells.size(), other.cells.size()));
  for (size_t i = 0; i < other.cells.size(); ++i) {
    cells[i].sum += other.cells[i].sum * weight;
    cells[i].weight += other.cells[i].weight * weight;
  }
}

Rig::Rig(SceneObject& root) : m_root(root) {}

// Remembers how the object stands now, as position and rotation keys are offsets from that and
// scale keys are factors on it, hence the rest of 1. Active states and fields are keyed with their
// actual values. A property that cannot be connected leaves `object` unset, and Apply passes over
// it.
void Rig::Connect(SceneObject& object, Target& target) {
  target.bone = &object;
  if (target.property == "pos") {
    target.kind = Kind::Position;
    target.restVector = object.LocalPosition();
  } else if (target.property == "rot") {
    target.kind = Kind::Rotation;
    target.restRotation = object.LocalRotation();
  } else if (target.property == "scale") {
    target.kind = Kind::Scale;
    target.rest = Vec4(1);
    target.restVector = object.LocalScale();
  } else if (target.property == "active") {
    target.kind = Kind::Active;
    target.rest.x = object.IsActiveSelf() ? 1 : 0;
  } else if ((target.writeField = ConnectField(object, target.property, target.rest))) {
    target.kind = Kind::Field;
  }
  if (target.kind != Kind::Nothing) {
    target.object = &object;
  } else {
    LogError("{} has no {} that a clip could key", object.Path(), target.property);
  }
}

void Rig::Write(Target& target, Vec4 value) {
  SceneObject& bone = *target.bone;
  switch (target.kind) {
    case Kind::Position: bone.SetLocalPosition(target.restVector + Vec3(value)); break;
    case Kind::Rotation: {
      const Vec3 angles(value);
      // The same angles give the same rotation, which need not be worked out again.
      if (!target.hasLast || angles != target.lastAngles) {
        target.lastAngles = angles;
        target.lastRotation = target.restRotation * FromEuler(angles);
        target.hasLast = true;
      }
      bone.SetLocalRotation(target.lastRotation);
      break;
    }
    case Kind::Scale: bone.SetLocalScale(target.restVector * Vec3(value)); break;
    case Kind::Active: bone.SetActive(value.x > 0.5f); break;
    case Kind::Field: target.writeField(value); break;
    case Kind::Nothing: break;
  }
}

// Finds the target of a track or adds one. A target without an object is kept too, so its tracks
// still have cells and the scene is not searched again. Axis 1 of the target at index 3 is cell 3
// * kAxes + 1.
int Rig::CellOf(const ClipTrack& track) {
  const auto found = std::ranges::find_if(m_targets, [&](const Target& target) {
    return target.name == track.target && target.property == track.property;
  });
  const auto index = static_cast<int>(found - m_targets.begin());
  if (found == m_targets.end()) {
    Target target{.name = track.target, .property = track.property};
    SceneObject* object = track.target.empty() ? m_root.Get() : m_root->FindChild(track.target);
    if (!object) object = m_root->FindDescendant(track.target);
    if (object) Connect(*object, target);
    target.value = target.rest;
    m_targets.push_back(std::move(target));
  }
  return index * kAxes + track.axis;
}

void Rig::Mix(const Ptr<Clip>& clip, float normalizedTime, float weight, Pose& pose) {
  if (weight <= 0) return;
  const auto index =
      static_cast<size_t>(std::ranges::find(m_boundClips, clip.get()) - m_boundClips.begin());
  if (index == m_bound.size()) {
    BoundClip& added = m_bound.emplace_back(BoundClip{.clip = clip});
    m_boundClips.push_back(clip.get());
    for (const ClipTrack& track : clip->tracks) added.cells.push_back(CellOf(track));
  }
  const BoundClip& bound = m_bound[index];
  // Must follow the binding above, which may have added targets.
  pose.cells.resize(m_targets.size() * kAxes);
  const float at = clip->Fraction(normalizedTime);
  for (size_t i = 0; i < bound.cells.size(); ++i) {
    const ClipTrack& track = clip->tracks[i];
    float value = track.Sample(at);
    // A full spin would otherwise unwind while it fades.
    if (weight < 1 && std::abs(value) > 180 && track.property == "rot") {
      // An angle of 350 becomes -10, so at a weight of 0.5 it adds -5 and not 175.
      value = DeltaAngle(0, value);
    }
    pose.cells[bound.cells[i]].sum += value * weight;
    pose.cells[bound.cells[i]].weight += weight;
  }
}

// Moves each value by the layer's weight towards the pose. A value of 4 under a cell with sum 10
// and weight 1, laid at 0.5, becomes 4 + (10 - 4) * 0.5 = 7. An additive layer adds only the
// difference from rest: a scale of 2 under a sum of 1.2 becomes 2.2. Cells of no weight leave the
// value to the layers below.
void Rig::Lay(const Pose& pose, float weight, bool additive) {
  for (size_t i = 0; i < pose.cells.size(); ++i) {
    const Pose::Cell& cell = pose.cells[i];
    if (cell.weight == 0) continue;
    Target& target = m_targets[i / kAxes];
    const auto axis = static_cast<int>(i % kAxes);
    const float replaced = additive ? target.rest[axis] : target.value[axis];
    target.value[axis] += (cell.sum - replaced * cell.weight) * weight;
    target.keyed = true;
  }
}

void Rig::Apply(Unkeyed unkeyed) {
  // By index: switching an object on runs hooks, which may play further clips.
  for (size_t i = 0; i < m_targets.size(); ++i) {
    Target& target = m_targets[i];
    // The target is made ready for the next round before Write can run any hooks.
    const Vec4 value = std::exchange(target.value, target.rest);
    const bool keyed = std::exchange(target.keyed, false);
    const bool wasKeyed = std::exchange(target.wasKeyed, keyed);
    // With Unkeyed::Rest, a target that has just lost its keys is written once more, with its rest
    // value, and then left alone until it is keyed again.
    if ((keyed || (wasKeyed && unkeyed == Unkeyed::Rest)) && target.object) Write(target, value);
  }
}

void Rig::Fire(const std::vector<ClipEvent>& events) {
  for (const ClipEvent& event : events) {
    if (!m_root) return;
    const DataNode argument = event.argument.empty() ? DataNode() : DataNode(event.argument);
    // An operation may do away with the root, so it is tested again before its path is used. The
    // set limits the warning to once per operation name.
    if (SendOperation(*m_root, event.operation, argument) == 0 && m_root &&
        m_unheard.insert(event.operation).second) {
      LogWarning("nothing on {} answers the clip event {}", m_root->Path(), event.operation);
    }
  }
}

}  // namespace varnex
