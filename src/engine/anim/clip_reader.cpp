/*
 * Turns the written form of a clip into tracks and events. Named looks a clip up by name and keeps
 * what it has read; Read builds it in turn from the clip it is like, its length, its poses and its
 * own channels, then mirrors it and reads its events. A later track takes the place of an earlier
 * one with the same object, property and axis. Bad input goes to Fail on the node concerned, and
 * the code counts on that call not returning.
 */
#include "engine/anim/clip_reader.h"

#include <algorithm>
#include <map>
#include <sstream>

#include <fmt/format.h>

#include "engine/base/color.h"

namespace varnex {
namespace {

using Ease = ClipTrack::Ease;
using Tracks = std::vector<ClipTrack>;

// Stands for an entry that may give several axes at once; ReadTrack puts the real axis into each
// track it makes.
constexpr int kAllAxes = -1;
constexpr std::string_view kLeftSide = "Left";
constexpr std::string_view kRightSide = "Right";

struct Shorthand {
  std::string_view name;
  std::string_view property;
  int axis;
};

constexpr Shorthand kShorthands[] = {
    {"x", "pos", 0},        {"y", "pos", 1},    {"z", "pos", 2},    {"pos", "pos", kAllAxes},
    {"rx", "rot", 0},       {"ry", "rot", 1},   {"rz", "rot", 2},   {"rot", "rot", kAllAxes},
    {"sx", "scale", 0},     {"sy", "scale", 1}, {"sz", "scale", 2}, {"scale", "scale", kAllAxes},
    {"active", "active", 0}};

bool IsPath(const std::string& name) { return name.find('/') != std::string::npos; }

Ease ReadEase(std::string_view name, const DataNode& place) {
  const std::optional<Ease> ease = ParseEnum<Ease>(name);
  if (!ease) place.Fail(fmt::format("unknown ease '{}'", name));
  return *ease;
}

// What a key such as "~UpperArm.rx linear" addresses.
struct Channel {
  enum class Sides { One, Both, Alternating };

  // For "~UpperArm.rx linear" the target becomes "LeftUpperArm", the property "rot", the axis 0
  // and the ease linear. Only the left side is described here; ReadTrack adds the right one. The
  // name ends at the first dot, so "Lamp.Light.range" means "Light.range" on "Lamp".
  Channel(const DataNode& entry, Ease clipEase) {
    const std::vector<std::string> words = WordsOf(entry.Key());
    const size_t dot = words.empty() ? std::string::npos : words[0].find('.');
    if (dot == std::string::npos) entry.Fail("expected 'Object.channel'");
    track.target = words[0].substr(0, dot);
    if (track.target.starts_with('=') || track.target.starts_with('~')) {
      sides = track.target[0] == '=' ? Sides::Both : Sides::Alternating;
      track.target.replace(0, 1, kLeftSide);
    }
    track.property = words[0].substr(dot + 1);
    track.axis = kAllAxes;
    if (const auto* known = std::ranges::find(kShorthands, track.property, &Shorthand::name);
        known != std::end(kShorthands)) {
      track.property = known->property;
      track.axis = known->axis;
      isVector = known->axis == kAllAxes;
    } else if (track.property.find('.') == std::string::npos) {
      entry.Fail(fmt::format("unknown channel '{}'", track.property));
    }
    track.ease = words.size() > 1 ? ReadEase(words[1], entry) : clipEase;
    // A switch has nothing between on and off, so a written ease is overruled.
    if (track.property == "active") track.ease = Ease::step;
  }

  ClipTrack track;
  Sides sides = Sides::One;
  bool isVector = false;
};

std::vector<float> ReadValue(const DataNode& value, const Channel& channel) {
  std::vector<float> numbers;
  for (const DataNode& part : value.OneOrMany()) {
    const std::string& text = part.AsText();
    if (text.starts_with('#')) {
      const std::optional<Color> color = ParseColor(text);
      if (!color) part.Fail("expected a colour");
      return {color->r, color->g, color->b, color->a};
    }
    const bool isSwitch = text == "true" || text == "false";
    numbers.push_back(isSwitch ? static_cast<float>(part.AsBool()) : part.AsFloat());
  }
  // One number serves all three axes: a scale of 2 becomes 2, 2, 2. It is copied first, as
  // `assign` overwrites the element it comes from.
  if (channel.isVector && numbers.size() == 1) numbers.assign(3, float{numbers[0]});
  // A single axis takes one number, a vector up to three and a component's field up to four,
  // enough for a colour.
  const size_t most = channel.track.axis != kAllAxes ? 1 : channel.isVector ? 3 : 4;
  if (numbers.empty() || numbers.size() > most) value.Fail("wrong count of numbers");
  return numbers;
}

// A list is spread evenly over the clip; a map gives each item's fraction.
std::vector<std::pair<float, DataNode>> Timed(const DataNode& node) {
  std::vector<std::pair<float, DataNode>> timed;
  const std::vector<DataNode> items = node.IsMap() ? node.Items() : node.OneOrMany();
  // Five items stand at 0, 0.25, 0.5, 0.75 and 1. Counting at least two puts a single item at 0
  // instead of dividing by zero.
  const auto gaps = static_cast<float>(std::max<size_t>(items.size(), 2) - 1);
  for (const DataNode& item : items) {
    const float at =
        node.IsMap() ? NumberIn(item.Key(), item) : static_cast<float>(timed.size()) / gaps;
    // Equal times are refused too, since a curve divides by the gap between neighbouring keys.
    if (at < 0 || at > 1 || (!timed.empty() && at <= timed.back().first)) {
      item.Fail("times must rise from 0 to 1");
    }
    timed.emplace_back(at, item);
  }
  return timed;
}

ClipTrack* FindLike(Tracks& tracks, const ClipTrack& like) {
  const auto found = std::ranges::find_if(tracks, [&](const ClipTrack& track) {
    return track.target == like.target && track.property == like.property &&
           track.axis == like.axis;
  });
  return found == tracks.end() ? nullptr : &*found;
}

void Replace(Tracks& tracks, const ClipTrack& track) {
  if (ClipTrack* old = FindLike(tracks, track)) {
    *old = track;
  } else {
    tracks.push_back(track);
  }
}

// Mirrors across the plane where x is 0: a LeftHand at x 0.2 gives a RightHand at -0.2, and
// rotations about y and z change sign. Objects without a side keep their name but have their
// values mirrored too. Mirroring twice gives the first track back.
ClipTrack Mirrored(ClipTrack track) {
  if (track.target.starts_with(kLeftSide)) {
    track.target.replace(0, kLeftSide.size(), kRightSide);
  } else if (track.target.starts_with(kRightSide)) {
    track.target.replace(0, kRightSide.size(), kLeftSide);
  }
  if ((track.property == "pos" && track.axis == 0) || (track.property == "rot" && track.axis > 0)) {
    for (ClipTrack::Key& key : track.keys) key.value = -key.value;
  }
  return track;
}

// Keys at 0, 0.5 and 1 with values a, b, a become -0.5 a, 0 b, 0.5 a, 1 b and 1.5 a. Those beyond
// 0 and 1 stay, so that the curve has neighbours there to take its slope from. The test drops the
// second copy's first key where it meets the first copy's last.
ClipTrack HalfACycleLater(ClipTrack track) {
  const std::vector<ClipTrack::Key> cycle = std::exchange(track.keys, {});
  for (const float shift : {-0.5f, 0.5f}) {
    for (const auto& [at, value] : cycle) {
      if (track.keys.empty() || at + shift > track.keys.back().at) {
        track.keys.push_back({at + shift, value});
      }
    }
  }
  return track;
}

void ReadTrack(const DataNode& entry, Ease ease, bool isPose, Tracks& tracks) {
  const Channel channel(entry, ease);
  // For positions and rotations, three plain numbers are one fixed vector. A scale reads them as
  // uniform sizes over time: [1, 1.2, 1] swells and shrinks again.
  const bool isOneVector = channel.isVector && entry.IsList() && entry.Size() == 3 &&
                           channel.track.property != "scale" &&
                           std::ranges::all_of(entry.Items(), &DataNode::IsScalar);
  Tracks axes;
  for (const auto& [at, value] :
       isPose || isOneVector ? std::vector{std::pair(0.0f, entry)} : Timed(entry)) {
    const std::vector<float> numbers = ReadValue(value, channel);
    // The first key decides how many tracks there are; a different count later would leave tracks
    // with missing keys.
    if (!axes.empty() && axes.size() != numbers.size()) value.Fail("wrong count of numbers");
    axes.resize(numbers.size(), channel.track);
    for (size_t axis = 0; axis < axes.size(); ++axis) {
      if (channel.track.axis == kAllAxes) axes[axis].axis = static_cast<int>(axis);
      axes[axis].keys.push_back({at, numbers[axis]});
    }
  }
  for (const ClipTrack& track : axes) {
    Replace(tracks, track);
    if (channel.sides == Channel::Sides::Both) Replace(tracks, Mirrored(track));
    if (channel.sides == Channel::Sides::Alternating) {
      Replace(tracks, HalfACycleLater(Mirrored(track)));
    }
  }
}

using NamedPoses = std::map<std::pair<const DataNode*, Ease>, Tracks>;

Tracks ReadPose(const DataNode& pose, const DataNode& named, Ease ease, NamedPoses& read);

// A named pose is read once for each ease.
const Tracks& ReadNamedPose(const DataNode& source, const DataNode& named, Ease ease,
                            NamedPoses& read) {
  // The node's address is part of the key, so named poses must stay where they are as long as
  // `read` is in use. The ease is the other part because the tracks carry it.
  if (const auto kept = read.find({&source, ease}); kept != read.end()) return kept->second;
  Tracks tracks = ReadPose(source, named, ease, read);
  return read.emplace(std::pair(&source, ease), std::move(tracks)).first->second;
}

// A pose is written in place, or is a run of names laid over one another.
Tracks ReadPose(const DataNode& pose, const DataNode& named, Ease ease, NamedPoses& read) {
  Tracks tracks;
  if (pose.IsMap()) {
    for (const DataNode& entry : pose.Items()) ReadTrack(entry, ease, true, tracks);
    return tracks;
  }
  for (const std::string& word : WordsOf(pose.AsText())) {
    if (word == "rest") continue;
    const bool mirrored = word.starts_with('~');
    const DataNode& source = named[word.substr(mirrored ? 1 : 0)];
    if (!source.IsMap()) pose.Fail(fmt::format("unknown pose '{}'", word));
    // The source is a map, so reading it leads to no further names and cannot come back to itself.
    for (const ClipTrack& track : ReadNamedPose(source, named, ease, read)) {
      Replace(tracks, mirrored ? Mirrored(track) : track);
    }
  }
  return tracks;
}

void ReadPoses(const DataNode& sequence, const DataNode& named, Ease ease, NamedPoses& read,
               Tracks& tracks) {
  std::vector<std::pair<float, Tracks>> poses;
  Tracks used;
  for (const auto& [at, pose] : Timed(sequence)) {
    poses.emplace_back(at, ReadPose(pose, named, ease, read));
    // Collects each track that some pose uses; the last of those poses decides its ease.
    for (const ClipTrack& track : poses.back().second) Replace(used, track);
  }
  for (ClipTrack& track : used) {
    const bool isTransform =
        track.property == "pos" || track.property == "rot" || track.property == "scale";
    track.keys.clear();
    for (auto& [at, pose] : poses) {
      if (const ClipTrack* posed = FindLike(pose, track)) {
        track.keys.push_back({at, posed->keys[0].value});
      } else if (isTransform) {
        // A pose that leaves out a transform means rest, so it gets a key: with Spine.rx 30 only
        // in the middle one of three poses, the values are 0, 30, 0. Any other property gets no
        // key here and runs on between the poses that give it.
        track.keys.push_back({at, track.property == "scale" ? 1.0f : 0.0f});
      }
    }
    Replace(tracks, track);
  }
}

ClipEvent ReadEvent(const DataNode& line, float length) {
  std::istringstream words(line.AsText());
  std::string at;
  ClipEvent event;
  if (!(words >> at >> event.operation)) line.Fail("expected 'TIME Operation [argument]'");
  // The argument is the rest of the line, so it may contain spaces.
  std::getline(words >> std::ws, event.argument);
  const float fraction = NumberIn(at, line);
  if (fraction < 0 || fraction > 1) line.Fail("an event's time lies between 0 and 1");
  event.time = fraction * length;
  return event;
}

void SetLength(const DataNode& node, Clip& clip) {
  const float length = node.AsFloat();
  if (!(length > 0)) node.Fail("a clip's length must be positive");
  // Event times are seconds, so copied events move with the length: from 0.3 s of 1 s to 0.6 s of
  // 2 s. Keys are fractions and need no change.
  for (ClipEvent& event : clip.events) event.time = event.time / clip.length * length;
  clip.length = length;
}

}  // namespace

Ptr<Clip> ClipReader::Named(const std::string& name, const DataNode& usedAt) {
  const DataNode* source = m_clips.Find(name);
  if (!source && IsPath(name)) {
    if (Ptr<Clip> shared = AssetLibrary::Find<Clip>(name)) return shared;
  }
  if (!source) usedAt.Fail(fmt::format("unknown clip '{}'", name));
  // The empty entry goes in before the clip is read. If `like` leads back to this name, it is
  // found still empty and refused instead of recursing without end. `entry` is used after nested
  // reads may have added others, so insertion must not invalidate it.
  const auto [entry, isNew] = m_read.try_emplace(name);
  if (isNew) entry->second = Read(name, *source);
  if (!entry->second) usedAt.Fail(fmt::format("clip '{}' is made from itself", name));
  return entry->second;
}

void ClipReader::CopyLike(const DataNode& like, Clip& clip) {
  const Ptr<Clip> model = Named(like.AsText(), like);
  clip.length = model->length;
  clip.frameRate = model->frameRate;
  clip.loop = model->loop;
  clip.tracks = model->tracks;
  clip.events = model->events;
}

Ptr<Clip> ClipReader::Read(const std::string& name, const DataNode& source) {
  const auto clip = MakePtr<Clip>();
  clip->SetName(name);
  if (source.IsScalar()) {
    if (m_clips.Find(source.AsText()) || IsPath(source.AsText())) {
      CopyLike(source, *clip);
    } else {
      SetLength(source, *clip);
    }
    return clip;
  }
  const Ease ease =
      source.Find("ease") ? ReadEase(source["ease"].AsText(), source["ease"]) : Ease::smooth;
  // Goes first because it overwrites length, rate, loop, tracks and events; the clip's own
  // settings then change the copy, not the model.
  if (const DataNode* like = source.Find("like")) CopyLike(*like, *clip);
  if (const DataNode* length = source.Find("length")) SetLength(*length, *clip);
  if (const DataNode* loop = source.Find("loop")) clip->loop = loop->AsBool();
  if (const DataNode* rate = source.Find("frame_rate")) clip->frameRate = rate->AsFloat();
  ReadPoses(source["poses"], m_poses, ease, m_namedPoses, clip->tracks);

  DataNode options = DataNode::Map();
  for (const DataNode& entry : source.Items()) {
    // Channels have a dot in their key and options have none. The options are gathered for the
    // check below, so a misspelt one fails.
    if (entry.Key().find('.') == std::string::npos) {
      options.Set(entry.Key(), entry);
    } else {
      ReadTrack(entry, ease, false, clip->tracks);
    }
  }
  RefuseUnknownKeys(options,
                    {"like", "length", "loop", "frame_rate", "ease", "poses", "mirror", "events"});
  if (source.Find("mirror") && source["mirror"].AsBool()) {
    // Follows every source of tracks, so copied and posed ones are mirrored as well.
    for (ClipTrack& track : clip->tracks) track = Mirrored(track);
  }
  if (const DataNode* events = source.Find("events")) {
    // Written events replace the copied ones altogether. They are read after the length is
    // settled, as ReadEvent turns fractions into seconds with it.
    clip->events.clear();
    for (const DataNode& line : events->OneOrMany()) {
      clip->events.push_back(ReadEvent(line, clip->length));
    }
    // CollectEvents relies on rising times; the stable sort keeps events of one moment in the
    // order written.
    std::ranges::stable_sort(clip->events, {}, &ClipEvent::time);
  }
  return clip;
}

void RefuseUnknownKeys(const DataNode& map, std::initializer_list<std::string_view> known) {
  for (const DataNode& entry : map.Items()) {
    if (std::ranges::find(known, entry.Key()) == known.end()) {
      entry.Fail(fmt::format("unknown key '{}'", entry.Key()));
    }
  }
}

float NumberIn(std::string_view text, const DataNode& place) {
  DataNode number{std::string(text)};
  // Gives the number the place of the node it was written in, as the text alone has none.
  number.SetPlace(place);
  return number.AsFloat();
}

std::vector<std::string> WordsOf(const std::string& text) {
  std::istringstream words(text);
  return {std::istream_iterator<std::string>(words), {}};
}

}  // namespace varnex
