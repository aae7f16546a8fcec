/*
 * Turns short pack names into pack paths and passes loads, releases and queries on to the
 * manager's ClipPacks, which counts the references and holds the clips. The plain loads and
 * releases start a routine on the manager and do not wait for it, while the observable ones let
 * the caller wait until that routine has ended. Without a manager the plain calls do nothing or
 * give an empty result, and the observables fail with an error.
 */
#include "app/audio/audio_manager.h"
#include "app/audio/clip_packs.h"
#include "engine/reactive/observe.h"

namespace varnex {
namespace {

constexpr const char* kCommon = "common";

// For example, "main" gives "SE/se_main_pack". The path is the key of the reference count, so
// loads, releases and queries by short name all have to build it the same way.
std::string SePack(const std::string& shortName) { return "SE/se_" + shortName + "_pack"; }

std::string VoicePack(const std::string& shortName) { return "Voice/vo_" + shortName + "_pack"; }

// The routine runs on the manager, so a subscriber who leaves never strands the loads behind it.
Observable<Unit> OnManager(std::function<Routine(AcAudioManager&)> make) {
  if (!AcAudioManager::IsValid()) return Observe::Throw(std::runtime_error("not instanced."));
  // Nothing starts until somebody subscribes, and each subscription starts a routine of its own.
  // Two subscriptions to one load therefore take two references and need two releases.
  return Observe::Defer([make = std::move(make)] {
    AcAudioManager& manager = *AcAudioManager::Instance();
    const RoutineHandle run = manager.StartRoutine(make(manager));
    return Observe::When([run] { return !run.IsRunning(); });
  });
}

}  // namespace

// True means only that the load was started. The pack may still be waiting its turn, so readiness
// has to come from `loaded` or from the IsLoad...Complete calls.
bool AcAudioManager::LoadPack(const std::string& path, Action loaded) {
  if (!IsValid()) return false;
  Instance()->StartRoutine(Instance()->m_packs->Load(path, std::move(loaded)));
  return true;
}

// No list means the whole pack. An empty list is different: it gives up the reference but drops no
// clip.
void AcAudioManager::ReleasePack(const std::string& path, std::optional<Names> only) {
  if (IsValid()) Instance()->StartRoutine(Instance()->m_packs->Release(path, std::move(only)));
}

bool AcAudioManager::LoadCommon(const Action& loaded) {
  return LoadSE(kCommon, loaded) && LoadVoice(kCommon, loaded);
}

bool AcAudioManager::LoadSE(const std::string& shortName, Action loaded) {
  return LoadPack(SePack(shortName), std::move(loaded));
}

bool AcAudioManager::LoadVoice(const std::string& shortName, Action loaded) {
  return LoadPack(VoicePack(shortName), std::move(loaded));
}

Observable<Unit> AcAudioManager::LoadCommonAsObservable() {
  return Observe::WhenAllDone(LoadSEAsObservable(kCommon), LoadVoiceAsObservable(kCommon));
}

Observable<Unit> AcAudioManager::LoadSEAsObservable(const std::string& shortName, Action loaded) {
  return OnManager(
      [=](AcAudioManager& self) { return self.m_packs->Load(SePack(shortName), loaded); });
}

Observable<Unit> AcAudioManager::LoadVoiceAsObservable(const std::string& shortName,
                                                       Action loaded) {
  return OnManager(
      [=](AcAudioManager& self) { return self.m_packs->Load(VoicePack(shortName), loaded); });
}

bool AcAudioManager::IsLoadCommonComplete() {
  return IsLoadSEComplete(kCommon) && IsLoadVoiceComplete(kCommon);
}

bool AcAudioManager::IsLoadSEComplete(const std::string& shortName) {
  return IsValid() && Instance()->m_packs->IsLoaded(SePack(shortName));
}

bool AcAudioManager::IsLoadVoiceComplete(const std::string& shortName) {
  return IsValid() && Instance()->m_packs->IsLoaded(VoicePack(shortName));
}

void AcAudioManager::ReleaseSE(const std::string& shortName) { ReleaseClips(SePack(shortName)); }

void AcAudioManager::ReleaseVoice(const std::string& shortName) {
  ReleaseClips(VoicePack(shortName));
}

Observable<Unit> AcAudioManager::ReleaseVoiceAsObservable(const std::string& shortName) {
  return OnManager([=](AcAudioManager& self) {
    return self.m_packs->Release(VoicePack(shortName), std::nullopt);
  });
}

void AcAudioManager::ReleaseClips(const std::string& path) { ReleasePack(path, std::nullopt); }

void AcAudioManager::ReleaseSEClips(const std::string& shortName, Names names) {
  ReleasePack(SePack(shortName), std::move(names));
}

void AcAudioManager::ReleaseVoiceClips(const std::string& shortName, Names names) {
  ReleasePack(VoicePack(shortName), std::move(names));
}

AcAudioManager::Names AcAudioManager::GetLoadedSENames(const std::string& shortName) {
  return IsValid() ? Instance()->m_packs->NamesIn(SePack(shortName)) : Names();
}

AcAudioManager::Names AcAudioManager::GetLoadedVoiceNames(const std::string& shortName) {
  return IsValid() ? Instance()->m_packs->NamesIn(VoicePack(shortName)) : Names();
}

float AcAudioManager::GetLength(const std::string& file) {
  // The lookup goes by clip name across all packs and the clips kept on their own, so no pack is
  // named here.
  const Ptr<AudioClip> clip = IsValid() ? Instance()->m_packs->Find(file) : nullptr;
  return clip ? clip->Length() : 0;
}

}  // namespace varnex
