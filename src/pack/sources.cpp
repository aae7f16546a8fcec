/*
 * Reads source files and replaces each family file by the sources it describes. ExpandFamilies
 * pairs the rows of a family with its members, finds each member's template, and has MakeMember
 * fill in the `${...}` marks in a copy of it. Family files and the templates they use drop out of
 * the result, while other sources pass through. A content error in one family is noted in
 * `problems` and does not stop the next.
 */
#include "pack/sources.h"

#include "engine/base/strings.h"

namespace varnex::pack {
namespace {

constexpr std::string_view kFamilyExtension = "family.yaml";
// A value may name other parameters, down to this depth.
constexpr int kSubstitutionPasses = 4;

using Parameters = std::map<std::string, std::string>;

// Lists and maps are written in YAML's one-line form.
std::string AsText(const DataNode& value, bool nested = false) {
  if (!value.IsList() && !value.IsMap()) {
    // Only nested values are quoted, where YAML could misread them: a list of a and `it's me`
    // becomes [a, 'it''s me'].
    const bool quote = nested && value.AsText().find_first_of("#:,{}[] ") != std::string::npos;
    return quote ? "'" + ReplaceAll(value.AsText(), "'", "''") + "'" : value.AsText();
  }
  std::vector<std::string> items;
  for (const DataNode& item : value.Items()) {
    items.push_back((value.IsMap() ? item.Key() + ": " : "") + AsText(item, true));
  }
  return value.IsMap() ? "{" + Join(items, ", ") + "}" : "[" + Join(items, ", ") + "]";
}

std::string Substitute(std::string text, const Parameters& parameters) {
  // Parameters are replaced in order of name, so a value that refers to an earlier name waits for
  // the next pass. The limit ends values that refer to each other in a circle; unknown names stay
  // as they are.
  for (int pass = 0; pass < kSubstitutionPasses && Contains(text, "${"); ++pass) {
    for (const auto& [name, value] : parameters) text = ReplaceAll(text, "${" + name + "}", value);
  }
  return text;
}

Parameters ParametersOfRow(const DataNode& family, const DataNode& row) {
  Parameters parameters;
  for (const DataNode& value : family["defaults"].Items()) parameters[value.Key()] = AsText(value);
  if (row.IsMap()) {
    for (const DataNode& value : row.Items()) parameters[value.Key()] = AsText(value);
    return parameters;
  }
  const std::vector<DataNode> values = row.OneOrMany();
  const DataNode& columns = family["columns"];
  // Without columns a row has room for one value, called `name`. With fewer values than columns,
  // the rest keep their defaults.
  if (values.size() > std::max<size_t>(columns.Size(), 1)) row.Fail("more values than columns");
  for (size_t i = 0; i < values.size(); ++i) {
    parameters[columns.IsNull() ? "name" : columns.At(i).AsText()] = AsText(values[i]);
  }
  return parameters;
}

std::string Beside(const Source& source, const std::string& name) {
  return (Path(source.path).parent_path() / name).lexically_normal();
}

const Source& FindTemplate(const std::vector<Source>& sources, const Source& family,
                           const DataNode& name) {
  // Looks beside the family file first, then from the root. The name must include the extension,
  // as it is matched against the whole label.
  for (const std::string& candidate : {Beside(family, name.AsText()), name.AsText()}) {
    const auto found =
        std::ranges::find(sources, std::string(kSourceLabel) + candidate, &Source::file);
    if (found != sources.end()) return *found;
  }
  name.Fail("there is no template '" + name.AsText() + "'");
}

// What each row makes: by path, the template and further values.
DataNode MembersOf(const Source& source, const DataNode& family) {
  if (const DataNode* members = family.Find("members")) return *members;
  DataNode members = DataNode::Map();
  members.Ensure(family.Find("path") ? family["path"].AsText() : Beside(source, "${name}"))
      .Set("template", family.At("template"));
  return members;
}

Source MakeMember(const Source& pattern, const std::string& path, const DataNode& row,
                  const Parameters& parameters) {
  Source member = pattern;
  member.path = Substitute(path, parameters);
  member.file += "[" + member.path + "]";
  member.bytes = Substitute(pattern.bytes, parameters);
  // A YAML template may keep parameters of its own.
  const std::string checked =
      member.path + (member.extension.ends_with("yaml") ? "" : member.bytes);
  if (const size_t start = checked.find("${"); start != std::string::npos) {
    row.Fail("no value for " + checked.substr(start, checked.find('}', start) - start + 1));
  }
  return member;
}

}  // namespace

Source MakeSource(std::string_view name, std::string bytes) {
  // Cuts at the first dot of the file name, not the last: sounds/door.sound.yaml has the path
  // sounds/door and the extension sound.yaml. Without a dot the extension is empty.
  const size_t dot = std::min(name.find('.', name.rfind('/') + 1), name.size());
  return {.file = fmt::format("{}{}", kSourceLabel, name),
          .path = std::string(name.substr(0, dot)),
          .extension = std::string(name.substr(std::min(dot + 1, name.size()))),
          .bytes = std::move(bytes)};
}

std::vector<Source> ReadSources(const Path& folder) {
  std::vector<Source> sources;
  for (const std::string& name : ListFiles(folder)) {
    // The added slash lets one test find a leading dot at the root as well as in a folder.
    if (Contains("/" + name, "/.") || name.ends_with(".md") || name.ends_with('~')) continue;
    sources.push_back(MakeSource(name, ReadFile(folder / name)));
  }
  return sources;
}

std::vector<Source> ExpandFamilies(std::vector<Source> sources,
                                   std::vector<std::string>& problems) {
  std::vector<Source> expanded;
  std::set<std::string> templates;
  for (const Source& source : sources) {
    if (source.extension != kFamilyExtension) continue;
    try {
      const DataNode family = source.Yaml();
      const DataNode members = MembersOf(source, family);
      for (const DataNode& member : members.Items()) {
        const Source& pattern = FindTemplate(sources, source, member.At("template"));
        templates.insert(pattern.file);
        std::set<std::string> made;
        for (const DataNode& row : family.At("rows").Items()) {
          Parameters parameters = ParametersOfRow(family, row);
          // emplace leaves existing entries alone, so these values only fill in what neither the
          // defaults nor the row has given.
          for (const DataNode& value : member.Items())
            parameters.emplace(value.Key(), AsText(value));
          Source next = MakeMember(pattern, member.Key(), row, parameters);
          // Under `members`, rows that lead to the same path share one source, made from the first
          // of them. Without `members`, repeats are kept.
          const bool isShared = !made.insert(next.path).second && family.Find("members");
          if (!isShared) expanded.push_back(std::move(next));
        }
      }
    } catch (const ContentError& error) {
      // What the family made before the error stays in the result.
      problems.emplace_back(error.what());
    }
  }
  // Sources may be moved from only now, when no reference from FindTemplate is in use and the
  // families have named their templates.
  for (Source& source : sources) {
    if (source.extension == kFamilyExtension || templates.contains(source.file)) continue;
    expanded.push_back(std::move(source));
  }
  // Stable, so that among equal paths those made by families come first.
  std::ranges::stable_sort(expanded, {}, &Source::path);
  return expanded;
}

std::string InFolder(const Path& folder, std::string problem) {
  if (!problem.starts_with(kSourceLabel)) return problem;
  return (folder / "").string() + problem.substr(kSourceLabel.size());
}

}  // namespace varnex::pack
