#include "battle/flow/hero_roster.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/schema.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

struct Member : Component {
  static void Describe(Schema<Member>& schema) { schema.VARNEX_FIELD(userId); }
  int UserId() const { return userId; }

  int userId = 0;
};
VARNEX_COMPONENT(Member);

Member& Make(int userId) {
  return Spawn("components: [Member: {userId: " + std::to_string(userId) + "}]")
      .RequireComponent<Member>();
}

// What a walk of the list finds: the first listed member of that user that still exists.
Member* Walk(const HeroRoster<Member>& roster, int userId) {
  for (Member* member : roster) {
    if (member && member->UserId() == userId) return member;
  }
  return nullptr;
}

// After each kind of edit that the battles, the lounge and the tutorial make, the index gives what
// a walk of the list gives, for every user and one never listed.
TEST(HeroRosterTest, TheLookupAgreesWithAWalkAfterEveryEdit) {
  HeroRoster<Member> roster;
  Member& own = Make(1);
  Member& bot = Make(2);
  Member& guest = Make(3);
  Member* dummy = &Make(4);
  Member* again = nullptr;
  struct Step {
    const char* edit;
    std::function<void()> run;
  };
  const Step steps[] = {
      {"the own hero, then the others",
       [&] {
         roster.Add(own);
         roster.Add(bot);
         roster.Add(guest);
       }},
      {"a second hero under one id, as a remade dummy",
       [&] {
         roster.Add(*dummy);
         again = &Make(4);
         roster.Add(*again);
       }},
      {"a listed hero destroyed but not yet taken out", [&] { DestroyNow(&dummy->Object()); }},
      {"the absent one taken out with another",
       [&] { roster.RemoveIf([&](const Ref<Member>& m) { return !m || m.Get() == &bot; }); }},
      {"a member that leaves", [&] { roster.Remove(guest); }},
      {"a member that leaves and comes back with another hero",
       [&] {
         roster.Remove(*again);
         again = &Make(4);
         roster.Add(*again);
       }},
      {"a lounge's rejoin: those gone leave, the members come again",
       [&] {
         roster.Remove(*again);
         roster.Add(Make(3));
         roster.Add(Make(2));
       }},
      {"everyone but the own hero, as the tutorial clears its dummies",
       [&] { roster.RemoveIf([&](const Ref<Member>& m) { return m.Get() != &own; }); }},
      {"everyone", [&] { roster.RemoveIf([](const Ref<Member>&) { return true; }); }},
      {"a battle after that", [&] { roster.Add(Make(2)); }},
  };
  for (const Step& step : steps) {
    step.run();
    for (int userId = 0; userId <= 5; ++userId) {
      EXPECT_EQ(roster.Find(userId), Walk(roster, userId)) << step.edit << ", user " << userId;
    }
  }
  ASSERT_EQ(roster.size(), 1u);
  EXPECT_NE(roster.Find(2), nullptr);
}

// The index is not just the latest entry of a user: with two listed, the first one answers, and
// the second once the first is gone.
TEST(HeroRosterTest, TheFirstListedHeroOfAUserAnswers) {
  HeroRoster<Member> roster;
  Member& first = Make(7);
  Member& second = Make(7);
  roster.Add(first);
  roster.Add(second);
  EXPECT_EQ(roster.Find(7), &first);
  DestroyNow(&first.Object());
  EXPECT_EQ(roster.Find(7), &second);
  roster.RemoveIf([](const Ref<Member>& m) { return !m; });
  EXPECT_EQ(roster.Find(7), &second);
  EXPECT_EQ(roster.size(), 1u);
}

}  // namespace
}  // namespace varnex
