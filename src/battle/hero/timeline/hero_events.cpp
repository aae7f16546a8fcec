/*
 * Turns timeline data into typed event records. DecodeTimeline merges a timeline's clips with
 * those it extends, then ReadValue walks the result and ReadEvent files every event into one of
 * five lists, chosen by its type. The Describe methods name the fields of the records. The merge
 * has to come before any event is read, because one clip replaces another as a whole.
 */
#include "battle/hero/timeline/hero_events.h"

#include "engine/base/data_node.h"
#include "engine/scene/schema.h"

namespace varnex {
namespace {

// "6.5 Attack" stands for {time: 6.5, type: Attack}.
DataNode AsFields(const DataNode& written) {
  // A map passes through as it is. Only the short form is split, at its first space, so all that
  // follows that space is the type.
  if (!written.IsScalar()) return written;
  const std::string& text = written.AsText();
  const size_t gap = text.find(' ');
  if (gap == std::string::npos) written.Fail("expected a frame and a type");
  DataNode fields = DataNode::Map();
  fields.SetPlace(written);
  fields.Set("time", DataNode(text.substr(0, gap)));
  fields.Set("type", DataNode(text.substr(gap + 1)));
  return fields;
}

void ReadEvent(HeroEventLists& lists, const std::string& clip, const DataNode& written) {
  DataNode fields = AsFields(written);
  // The type is read first because it picks the list. It is then taken out of the fields, as the
  // record keeps it as a plain int that is set by hand below.
  const auto type = Read<HeroEventType>(fields.At("type"));
  fields.Take("type");
  const auto add = [&](auto& list) -> auto& {
    auto& event = list.emplace_back();
    ReadValue(event, fields, ReadContext{});
    // Set after the read, so that the clip's name stands whatever the fields held.
    event.anim = clip;
    event.type = static_cast<int>(type);
    return event;
  };

  using enum HeroEventType;
  switch (type) {
    case SE:
    case Effect:
    case SkillEffect:
    case Voice: add(lists.m_posEvents); break;
    case Attack:
    case TitanAttack: add(lists.m_attackEvents); break;
    case Skill:
    case SpecialSkill:
      // A skill with i_param is filed as a command, one without as a hit. The casts to void are
      // needed because the two calls yield different record types, which a conditional expression
      // can't join.
      fields.Find("i_param") ? void(add(lists.m_paramEvents)) : void(add(lists.m_attackEvents));
      break;
    case Face:
    case FaceSecond: add(lists.m_facialEvents); break;
    case BoneScale:
    case ClearBonseScale:
    case Custom: add(lists.m_paramEvents); break;
    default: add(lists.m_trgEvents);
  }
}

// Adds the clips of a timeline and of those that it extends; a later clip replaces an earlier one.
void CollectClips(const DataNode& timeline, DataNode& clips, int depth) {
  constexpr int kDeepest = 8;
  // Bases go in before the timeline's own clips, so that the latter win; of several bases the
  // later one wins.
  for (const DataNode& path : timeline["extends"].OneOrMany()) {
    const Ptr<const DataNode> base = AssetLibrary::FindData(path.AsText());
    if (!base) path.Fail("there is no timeline " + path.AsText());
    // The file itself has depth 0, so a chain may reach 8 bases down. Timelines that extend each
    // other hit this limit instead of recursing without end.
    if (depth == kDeepest) path.Fail("the timelines extend each other");
    CollectClips(*base, clips, depth + 1);
  }
  for (const DataNode& clip : timeline["events"].Items()) clips.Set(clip.Key(), clip);
}

Ptr<Asset> DecodeTimeline(const AssetFile& file) {
  const DataNode source = file.ParseData();
  DataNode clips = DataNode::Map();
  CollectClips(source, clips, 0);
  const auto timeline = MakePtr<AcBattleHeroAnimationParameter>();
  timeline->ShortName = source["ShortName"].AsText();
  ReadValue(timeline->events, clips, {});
  return timeline;
}

const bool kRegistered = AssetLibrary::RegisterKind("timeline", DecodeTimeline);

}  // namespace

void ReadValue(HeroEventLists& lists, const DataNode& clips, const ReadContext&) {
  // Appends to the lists and doesn't clear them, so several maps can be read into the same lists.
  for (const DataNode& clip : clips.Items()) {
    for (const DataNode& event : clip.OneOrMany()) ReadEvent(lists, clip.Key(), event);
  }
}

void HeroPosEvent::Describe(Schema<HeroPosEvent>& schema) {
  // HeroEvent is passed over here, since it adds a method but no data.
  schema.Extends<TimelineEvent>();
  schema.VARNEX_FIELD(name);
  schema.VARNEX_FIELD(base_bone);
  schema.VARNEX_FIELD(offset);
  schema.VARNEX_FIELD(offrot);
  schema.VARNEX_FIELD(offscale);
  schema.VARNEX_FIELD(particle_scale);
  schema.VARNEX_FIELD(is_attach);
  schema.VARNEX_FIELD(attach_type);
  schema.VARNEX_FIELD(quality_level);
  schema.VARNEX_FIELD(pitch);
  schema.VARNEX_FIELD(group_id);
  schema.VARNEX_FIELD(override_id);
}

void HeroAttackEvent::Describe(Schema<HeroAttackEvent>& schema) {
  schema.Extends<TimelineEvent>();
  schema.VARNEX_FIELD(skill_index);
  schema.VARNEX_FIELD(atk_rate);
  schema.VARNEX_FIELD(atk_attr);
}

void HeroParamEvent::Describe(Schema<HeroParamEvent>& schema) {
  schema.Extends<TimelineEvent>();
  schema.VARNEX_FIELD(command);
  schema.VARNEX_FIELD(s_param);
  schema.VARNEX_FIELD(i_param);
  schema.VARNEX_FIELD(f_param);
}

void HeroFacialEvent::Describe(Schema<HeroFacialEvent>& schema) {
  schema.Extends<TimelineEvent>();
  schema.VARNEX_FIELD(set_type);
  schema.VARNEX_FIELD(facial_id);
  schema.VARNEX_FIELD(face_index);
}

}  // namespace varnex
