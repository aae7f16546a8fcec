/*
 * Writes a random tree as layout text, then applies one to three random changes a step and
 * compares the canvas's own layout with a rebuild from scratch. Node, Words and Change take their
 * choices from Roll, which draws from one seeded generator, and the names in m_names lead back to
 * the objects through Find. Change reports what it did, so that a failure shows the seed, the step
 * and the whole chain of changes that led to it.
 */
#include <random>

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/text/text.h"
#include "ui_fixture.h"

namespace varnex {
namespace {

// Random trees of rows, columns, stacks, texts and fixed boxes, changed at random a few times a
// frame: after each frame the tree must stand as a pass from scratch puts it.
class LayoutRandomTest : public UiTest {
 protected:
  // Seeded anew for each tree, so a failing seed can be run again. The standard fixes this
  // generator's numbers but not how uniform_int_distribution maps them, so a seed is sure to give
  // the same tree only with the same standard library.
  std::mt19937 m_dice;
  // Counts up through a whole tree and its later additions, so no two widgets of a tree share a
  // name and a lookup by name is unambiguous.
  int m_next = 0;
  // Keeps the names of destroyed widgets too, which is why Any has to try more than once.
  std::vector<std::string> m_names;

  int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_dice); }

  std::string Words() {
    static const char* kWords[] = {"a",     "wide", "wwwwwwwwwwwwwwww",
                                   "title", "x",    "longer words here"};
    std::string text;
    // Counts down to zero inclusive, so it adds one to six words: a roll of 2 gives three.
    for (int i = Roll(6); i >= 0; --i) text += std::string(kWords[Roll(6)]) + " ";
    return text;
  }

  std::string Node(int depth) {
    const std::string name = "N" + std::to_string(m_next++);
    m_names.push_back(name);
    std::string out = "{name: " + name;
    // From depth 3 on the roll is limited to kinds 3 to 5, which have no children, so the
    // recursion ends. Kind 6, the text with a font size, comes up only at depths 0 to 2.
    const int kind = depth >= 3 ? 3 + Roll(3) : Roll(7);
    if (Roll(3) == 0) out += ", grow: " + std::to_string(Roll(3));
    if (Roll(4) == 0) out += ", active: false";
    switch (kind) {
      case 0:
      case 1:
      case 2: {
        static const char* kArrange[] = {"column", "row", "stack"};
        out += ", padding: " + std::to_string(Roll(10)) + ", gap: " + std::to_string(Roll(10));
        if (Roll(3) == 0) out += ", anchor: bottom_left";
        out += std::string(", ") + kArrange[kind] + ": [";
        for (int i = 1 + Roll(4); i > 0; --i) out += Node(depth + 1) + (i > 1 ? "," : "");
        out += "]";
        break;
      }
      case 3: out += ", text: '" + Words() + "'"; break;
      case 4:
        out += ", size: [" + std::to_string(10 + Roll(200)) + ", " + std::to_string(10 + Roll(90)) +
               "]";
        break;
      case 5: out += ", size: 30, anchor: top_right"; break;
      default: out += ", text: '" + Words() + "', font_size: " + std::to_string(20 + Roll(40));
    }
    return out + "}";
  }

  SceneObject* Find(const std::string& name) { return m_canvas->FindDescendant(name); }

  SceneObject* Any() {
    for (int tries = 0; tries < 20; ++tries) {
      if (SceneObject* object = Find(m_names[Roll(static_cast<int>(m_names.size()))]))
        return object;
    }
    return nullptr;
  }

  static bool Within(SceneObject* object, SceneObject* above) {
    for (SceneObject* at = object; at; at = at->Parent()) {
      if (at == above) return true;
    }
    return false;
  }

  // Makes one change and names it for the log. The answer "none" means that no widget was found,
  // that it lacks the component needed, or that the change was ruled out.
  std::string Change() {
    SceneObject* object = Any();
    if (!object) return "none";
    switch (Roll(14)) {
      case 0:
        if (auto* text = object->GetComponent<UiText>()) {
          text->SetText(Words());
          return "text " + object->Name();
        }
        return "none";
      case 1:
        UiRect::Of(*object).SetWidth(static_cast<float>(5 + Roll(300)));
        return "width " + object->Name();
      case 2: object->SetActive(!object->IsActiveSelf()); return "active " + object->Name();
      case 3: object->SetAsFirstSibling(); return "first " + object->Name();
      case 4: {
        SceneObject* to = Any();
        // Moving a widget under itself or a descendant would make a loop in the hierarchy, and a
        // new parent without a layout is passed over as well.
        if (!to || Within(to, object) || !to->GetComponent<UiLayout>()) return "none";
        object->SetParent(to);
        return "move " + object->Name() + " to " + to->Name();
      }
      case 5:
        if (auto* layout = object->GetComponent<UiLayout>()) {
          layout->SetGap(static_cast<float>(Roll(40)));
          return "gap " + object->Name();
        }
        return "none";
      case 6:
        if (auto* item = object->GetComponent<UiLayoutItem>()) {
          item->SetGrow(static_cast<float>(Roll(3)));
          return "grow " + object->Name();
        }
        return "none";
      case 7:
        if (object->GetComponent<UiLayout>()) {
          const std::string name = "N" + std::to_string(m_next++);
          m_names.push_back(name);
          Spawn("{name: " + name + ", text: '" + Words() + "'}", object);
          return "spawn under " + object->Name();
        }
        return "none";
      case 8:
        if (object != m_canvas.Get()) {
          const std::string name = object->Name();
          Destroy(object);
          return "destroy " + name;
        }
        return "none";
      case 9:
        // The lower anchors run from 0 to 0.4 and the upper ones start at 0.5, so the span between
        // them never turns negative.
        UiRect::Of(*object).SetAnchors({0.1f * Roll(5), 0.1f * Roll(5)},
                                       {0.5f + 0.1f * Roll(5), 1});
        return "anchors " + object->Name();
      case 10:
        UiRect::Of(*object).SetPivot({0.25f * Roll(5), 0.25f * Roll(5)});
        return "pivot " + object->Name();
      case 11: {
        UiRect& rect = UiRect::Of(*object);
        rect.SetFloating(!rect.IsFloating());
        return "floating " + object->Name();
      }
      case 12:
        // A widget that its anchors place coming into a parent, as a list's recycled rows come.
        if (object->GetComponent<UiLayout>()) {
          const std::string name = "N" + std::to_string(m_next++);
          m_names.push_back(name);
          static const char* kAnchors[] = {"top_left", "bottom_right", "top_right"};
          Spawn("{name: " + name + ", anchor: " + kAnchors[Roll(3)] + ", column: [{text: '" +
                    Words() + "'}]}",
                object);
          return "spawn floating under " + object->Name();
        }
        return "none";
      default:
        UiRect::Of(*object).SetSizeDelta({static_cast<float>(Roll(120)) - 40, 10 + Roll(80)});
        return "size delta " + object->Name();
    }
  }

  std::vector<std::pair<std::string, Rect>> Rects() {
    std::vector<std::pair<std::string, Rect>> rects;
    for (UiRect* rect : m_canvas->GetComponentsInChildren<UiRect>()) {
      rects.emplace_back(rect->Object().Name(), rect->ScreenRect());
    }
    return rects;
  }
};

TEST_F(LayoutRandomTest, RandomChangesComeOutAsAPassFromScratch) {
  for (unsigned seed = 1; seed <= 200; ++seed) {
    m_dice.seed(seed);
    m_names.clear();
    m_next = 0;
    std::string tree;
    for (int i = 0; i < 3; ++i) tree += Node(0) + (i < 2 ? "," : "");
    Show(tree);
    std::string log;
    for (int step = 0; step < 60; ++step) {
      for (int i = 1 + Roll(3); i > 0; --i) log += Change() + "; ";
      StepFrames(2);  // a destruction is carried out at the end of its frame
      const auto incremental = Rects();
      // The rebuild's result stays in place, so the next step starts from it rather than from the
      // incremental layout.
      m_canvas->RequireComponent<UiRect>().RebuildLayout();
      const auto scratch = Rects();
      // Equal lengths are needed before the loop indexes both lists by the same position.
      ASSERT_EQ(incremental.size(), scratch.size());
      for (size_t i = 0; i < scratch.size(); ++i) {
        ASSERT_EQ(incremental[i].second, scratch[i].second)
            << "seed " << seed << " step " << step << " at " << scratch[i].first << " after "
            << log;
      }
      log += "| ";
    }
    Destroy(m_canvas);
    StepFrames();
  }
}

}  // namespace
}  // namespace varnex
