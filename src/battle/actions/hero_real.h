#pragma once

#include "common/game_define.h"
#include "engine/base/ptr.h"
#include "protocol/fwd.h"

namespace varnex {

struct AcMasterDataCardSkillRecord;
struct AcMasterDataHeroRecord;

// A player's hero as it enters a battle: the server's record of it and the master records that
// define it. A hero that turns into another has those replaced for a while.
class AcHeroReal {
 public:
  using SkillRecord = Ptr<const AcMasterDataCardSkillRecord>;

  struct MasterLinks {
    Ptr<const AcMasterDataHeroRecord> hero;
    SkillRecord special;
    SkillRecord passive;
    SkillRecord action;
  };

  AcHeroReal(int userId, Ptr<structure::HeroInfo> heroInfo, const MasterLinks& links)
      : m_id(userId), m_heroInfo(std::move(heroInfo)), m_links(links), m_originalLinks(links) {}

  int Id() const { return m_id; }
  bool IsValid() const { return !AcGameDefine::IsInvalidId(m_id); }
  const Ptr<structure::HeroInfo>& HeroInfo() const { return m_heroInfo; }
  const Ptr<const AcMasterDataHeroRecord>& HeroRecordLink() const { return m_links.hero; }
  const SkillRecord& HeroSpecialRecordLink() const { return m_links.special; }
  const SkillRecord& HeroPassiveRecordLink() const { return m_links.passive; }
  const SkillRecord& HeroActionRecordLink() const { return m_links.action; }

  void OverwriteMasterData(MasterLinks links) { m_links = std::move(links); }
  void ResetMasterData() { m_links = m_originalLinks; }

 private:
  int m_id;
  Ptr<structure::HeroInfo> m_heroInfo;
  MasterLinks m_links;
  const MasterLinks m_originalLinks;
};

}  // namespace varnex
