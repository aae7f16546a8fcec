// The whole road: published bundles, the stand-in's content server, and the client's loader.
#include <atomic>
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "assets/asset_loader_hooks.h"
#include "assets/bundle_names.h"
#include "assets/cipher.h"
#include "assets/lc_asset_bundle_loader_ex.h"
#include "assets/web/observable_web_request.h"
#include "engine/base/byte_views.h"
#include "engine/base/compression.h"
#include "engine/base/global.h"
#include "engine/base/paths.h"
#include "engine/base/settings.h"
#include "engine/io/http_request.h"
#include "engine/prefab/prefab.h"
#include "engine/reactive/observe.h"
#include "engine/reactive/subject.h"
#include "engine/scene/archive_source.h"
#include "engine/scene/scene.h"
#include "engine/scene/stepped_run.h"
#include "masterdata/text/text_table.h"
#include "masterdata/tunables/tunables_table.h"
#include "net/standin_process.h"
#include "pack/bundle_plan.h"
#include "pack/publish.h"
#include "protocol/message/report.h"
#include "protocol/serializer.h"
#include "protocol/structure/asset_bundle.h"
#include "support/engine/frames.h"
#include "support/engine/scripted_http_server.h"
#include "support/engine/text_assets.h"

namespace varnex {
namespace {

using Loader = LcAssetBundleLoaderEx;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Together with the Secret bundle this makes nine outside the on_demand folders, which arrive five
// at a time as 5 and then 4.
constexpr int kPlainBundles = 8;
constexpr int kLampParts = 6;
// Real time, not stepped time: it ends the slow download's loop if the download never finishes.
constexpr std::chrono::seconds kPatience(30);

// Keeps the percentages in the order they came, so that a test can check that the bar never went
// back.
class RecordingDialog final : public DownloadProgressDialog {
 public:
  void SetProgress(float, int percent) override { percents.push_back(percent); }
  void Close() override { closed = true; }

  std::vector<int> percents;
  bool closed = false;
};

class Delivery : public testing::Test {
 protected:
  void SetUp() override {
    WriteFile(m_folder / "bundles.yaml", "{encrypted: [Secret/], on_demand: [Stage/, Fx/, Hero/]}");
    Publish();
    Launch();
  }

  // Launch runs this too, at first before any load has begun. Subscriptions end before the globals
  // are reset, so no callback of theirs is left listening to a loader that is gone.
  void TearDown() override {
    m_owner.DisposeOwned();
    ResetGlobals();
  }

  // Builds the whole content again. Between two calls only the secret text and m_tables can
  // differ, so a test knows which bundles have changed.
  void Publish(const std::string& secret = "first") {
    pack::Content content(m_folder.Location(), m_folder / "cache");
    for (int i = 0; i < kPlainBundles; ++i) content.Add(fmt::format("P{}/a", i), "text", "plain");
    content.Add("Secret/a", "text", secret);
    for (const auto& [path, rows] : m_tables) content.Add(path, "table", rows);
    content.Add("Fx/fx_pack/glow", "prefab", "name: Glow");
    // A text beside the prefab of the same package: loading the package as prefabs must leave it
    // out.
    content.Add("Fx/fx_pack/note", "text", "");
    content.Add("Hero/ann", "prefab", "children: [{use: Fx/fx_pack/glow}]");
    content.Add("Stage/yard", "scene", "children: [{name: Ground}]");
    content.AddDependency("Hero/ann", "Fx/fx_pack/glow");
    content.Add("Stage/props/lamp", "prefab", "name: Lamp");
    // Each part has a package of its own, so opening the lamp takes six further bundles.
    for (int i = 0; i < kLampParts; ++i) {
      const std::string part = fmt::format("Fx/part{}_pack/part", i);
      content.Add(part, "prefab", "name: Part");
      content.AddDependency("Stage/props/lamp", part);
    }
    pack::AddPackageMarkers(content);
    pack::Publish(content, m_folder / "packed");
  }

  // A new run of the client on the same profile.
  void Launch() {
    // The reset drops the settings, the ready flag and the hooks, so they are set again after it.
    // The profile path stays the same, and with it the files of earlier runs.
    TearDown();
    Paths::SetProfile((m_folder / "profile").string());
    Settings::Override("host", m_standin.Address());
    Loader::Instance().SetIsApplicationReady(true);
    auto& hooks = Global<AssetLoaderHooks>();
    // The returned observable gives no value until the test sends one through m_answer, so the
    // failed load stands still as it would behind an open dialog.
    hooks.showErrorDialog = [this](const StreamError& error, const std::string&) {
      m_dialogCodes.push_back(Loader::GenerateErrorCode(error));
      return m_answer.AsObservable();
    };
    hooks.sendResourceStatus = [this](const auto& report) { m_report = report; };
    Requests();
  }

  // Subscribes at once and returns without stepping a frame, so several loads can be begun
  // together. The callback shares the result with the caller; it stays empty until a value comes,
  // and a later value replaces an earlier one.
  template <class T>
  Ptr<std::optional<T>> Start(const Observable<T>& source) {
    const auto result = MakePtr<std::optional<T>>();
    source.Subscribe(&m_owner, [result](const T& value) { *result = value; });
    return result;
  }

  // If no value comes in time the expectation fails and value() then throws, so a test does not go
  // on with an empty result.
  template <class T>
  static T Await(const Ptr<std::optional<T>>& result) {
    EXPECT_TRUE(StepUntil([&] { return result->has_value(); }));
    return result->value();
  }

  template <class T>
  T Await(const Observable<T>& source) {
    return Await(Start(source));
  }

  // A load that gives no asset reads as "none", which sets it apart from an asset whose text is
  // empty.
  static Observable<std::string> Text(const std::string& name) {
    return Loader::LoadAssetAsObservable<TextAsset>(name).Select(
        [](const Ptr<TextAsset>& asset) { return asset ? asset->Text() : "none"; });
  }

  void DownloadAll() { Await(Loader::Instance().DownloadAllChangedAssetsAsObservable()); }

  int AwaitErrorDialog() {
    // Codes from before the call are dropped, so start the load and call this without stepping
    // frames in between; otherwise the dialog may already have come and the wait runs out.
    m_dialogCodes.clear();
    EXPECT_TRUE(StepUntil([this] { return !m_dialogCodes.empty(); }));
    return m_dialogCodes.at(0);
  }

  // The file names asked for since the last call.
  std::vector<std::string> Requests() {
    std::vector<std::string> names = m_standin.Command("requests");
    // Cuts the folders off, as from "/android/p0.bundle" to "p0.bundle".
    for (std::string& name : names) name = Path(name).filename();
    return names;
  }

  // Serves unchecked metadata that lists one bundle with the asset "P0/a". Sealed metadata is
  // encrypted and says that the bundle is.
  void ServeCatalogue(const std::string& bundleName, std::vector<std::string> dependencies = {},
                      bool sealed = false) {
    structure::AssetBundleMetadataStorage catalogue;
    const auto entry = catalogue.items.emplace_back(MakePtr<structure::AssetBundleMetadata>());
    entry->Name = bundleName;
    // The loader's name for this asset is "P0/a": the folders in front and the extension are not
    // part of it.
    entry->Assets = {"Assets/Game/Resources/P0/a.text"};
    entry->Dependencies = std::move(dependencies);
    entry->IsEncrypted = sealed;
    // Compressed first and encrypted second; a reader has to undo the two in the opposite order.
    std::string file = Deflate(AsChars(VnxSerializer::Write(catalogue)));
    if (sealed) {
      file = std::string(AsChars(AesIVIncludedCrpytography::Encrypt(
          Settings::Text("asset_pass_phrase"), std::string(16, 'i'), AsBytes(file))));
    }
    const Path served = m_folder / "packed/server/android";
    WriteFile(served / kMetadataFile, file);
    // Neither text holds a hash, which is why the metadata goes unchecked. The lone "@" goes with
    // the encrypted form.
    WriteFile(served / kManifestCrcFile, sealed ? "@" : "");
  }

  TemporaryFolder m_folder;
  // Must stay below m_folder: its paths are made from that member, and in reverse order of
  // destruction the process goes before the folder.
  StandinProcess m_standin{{.data = m_folder / "data", .content = m_folder / "packed"}};
  std::vector<int> m_dialogCodes;
  Subject<bool> m_answer;
  Ptr<message::ReqRecordResourceStatus> m_report;
  Owner m_owner;
  // Table rows by asset path. Empty unless a test fills it, so the other tests publish no tables.
  std::map<std::string, std::string> m_tables;
};

TEST_F(Delivery, ColdStartDownloadsFiveAtATimeAndAWarmStartOnlyChecksTheManifest) {
  const int64_t size = Await(Loader::Instance().GetChangedAssetsTotalSize());
  // The total size comes from the metadata alone, with no bundle fetched for it.
  EXPECT_THAT(Requests(), ElementsAre(kManifestCrcFile, kMetadataFile));
  std::pair<int64_t, int64_t> progress;
  const auto done = Start(Loader::Instance().DownloadAllChangedAssetsAsObservableInternal(
      [&](int64_t downloaded, int64_t total) { progress = {downloaded, total}; }));
  std::vector<size_t> batches;
  // Transfers get time to settle before the new requests are counted, so each entry is the number
  // of downloads begun together. The 100 frames only stop a download that hangs.
  for (int frame = 0; frame < 100 && !*done; ++frame) {
    WaitUntilIdle(10);
    if (const size_t count = Requests().size()) batches.push_back(count);
    StepFrames();
  }
  EXPECT_THAT(batches, ElementsAre(5, 4));
  // The last report has downloaded equal to total, and both equal the size announced before the
  // start.
  EXPECT_EQ(progress, std::pair(size, size));

  Launch();
  DownloadAll();
  EXPECT_EQ(Await(Text("Secret/a")), "first");
  EXPECT_EQ(Await(Text("P3/a")), "plain");
  // The bundles and the metadata come from the profile that the first run filled.
  EXPECT_THAT(Requests(), ElementsAre(kManifestCrcFile));
}

TEST_F(Delivery, LoadsOfOneFrameShareOnePreparationAndOneDownloadEach) {
  std::vector<Ptr<std::optional<std::string>>> texts;
  // Ten loads over eight bundles: numbers 8 and 9 wrap round to P0 and P1. They are all begun
  // before the first frame is stepped.
  for (int i = 0; i < 10; ++i)
    texts.push_back(Start(Text(fmt::format("P{}/a", i % kPlainBundles))));
  for (const auto& text : texts) EXPECT_EQ(Await(text), "plain");
  const std::vector<std::string> requests = Requests();
  EXPECT_EQ(std::ranges::count(requests, kManifestCrcFile), 1);
  EXPECT_EQ(std::ranges::count(requests, kMetadataFile), 1);
  EXPECT_EQ(std::ranges::count(requests, "p0.bundle"), 1);
  // Manifest, metadata and eight bundles make 10; a second download for either repeated name would
  // make it more.
  EXPECT_EQ(requests.size(), 2u + kPlainBundles);

  Await(Loader::Instance().PrepareAsObservable());
  EXPECT_THAT(Requests(), IsEmpty());
}

TEST_F(Delivery, ARepublishedBundleAloneIsFetchedAndShowsWithoutARestart) {
  DownloadAll();
  EXPECT_EQ(Await(Text("Secret/a")), "first");
  Requests();
  // Subscribed before the manifest is marked dirty, so the reload cannot pass unheard.
  const auto reloaded = Start(Loader::Instance().OnManifestReloaded());
  Publish("second");
  // Lets the running client ask for the manifest again; without it the earlier preparation would
  // still hold.
  Loader::Instance().SetDirty();
  DownloadAll();
  // Asks whether the optional holds a value, that is, whether the event came at all.
  EXPECT_TRUE(*reloaded);
  EXPECT_EQ(Await(Text("Secret/a")), "second");
  EXPECT_THAT(Requests(), ElementsAre(kManifestCrcFile, kMetadataFile, "secret.bundle"));
}

TEST_F(Delivery, RepublishedTablesAndTextsChangeWithoutARestart) {
  const auto publish = [this](const std::string& value) {
    m_tables["MasterData/vnx_Param_All"] = "# All\nname,param1\nSPEED," + value;
    m_tables["MasterData/vnx_Text_Main_cn_t"] = "# Text\nkey,text\nTX_A," + value;
    Publish();
  };
  const auto text = [] { return AcMasterDataText::GetText(TEXT_ID_MAIN("TX_A")); };
  publish("1");
  SceneObject& host = Spawn("name: MasterData");
  auto& tunables = host.AddComponent<AcMasterDataAll>();
  host.AddComponent<AcMasterDataText>();
  AcMasterDataText::RequestLoad(TEXT_GROUP_INDEX::MAIN);
  // Both tables must show the first value before the second is published, or the change could not
  // be told from a late first load.
  ASSERT_TRUE(StepUntil([&] { return tunables.IsReady() && text() == "1"; }));

  publish("2");
  Loader::Instance().SetDirty();
  Await(Loader::Instance().PrepareAsObservable());
  EXPECT_TRUE(StepUntil([&] { return text() == "2"; }));
  // The texts change by themselves, but the tunables only report that a reload is due: SPEED keeps
  // reading 1 until ReloadAsync has run, and 2 after it.
  EXPECT_TRUE(tunables.RequiredReload());
  EXPECT_EQ(AcMasterDataAll::GetById("SPEED")->param1, 1);
  tunables.ReloadAsync();
  ASSERT_TRUE(StepUntil(AcMasterDataAll::IsLoaded));
  EXPECT_EQ(AcMasterDataAll::GetById("SPEED")->param1, 2);
}

TEST_F(Delivery, TheGameServerCanOnlyConfirmTheManifest) {
  Await(Loader::Instance().PrepareAsObservable());
  // The same hash spares the request altogether. A different one or an error costs one request to
  // the content server for the manifest, whose unchanged text then leaves the metadata alone.
  const std::pair<Observable<std::string>, size_t> cases[] = {
      {Observe::Return(Loader::Instance().MetadataHash()), 0},
      {Observe::Return<std::string>("@other"), 1},
      {Observe::Throw<std::string>(std::runtime_error("offline")), 1}};
  for (const auto& [answer, requests] : cases) {
    Requests();
    Global<AssetLoaderHooks>().requestManifestCrc = [answer] { return answer; };
    Loader::Instance().SetDirty();
    Await(Loader::Instance().PrepareAsObservable());
    EXPECT_EQ(Requests().size(), requests);
  }
}

TEST_F(Delivery, EachFailureShowsItsCodeAndRetryRecovers) {
  // The fault, the file it strikes, the code shown and the requests made before the dialog. A cut
  // bundle is asked for 3 times and a corrupt one 6 times, while a missing one is given up after
  // the first.
  const std::tuple<std::string, std::string, int, int> cases[] = {{"missing", "p0.bundle", 14, 1},
                                                                  {"corrupt", kMetadataFile, 3, 1},
                                                                  {"cut", "p0.bundle", 10, 3},
                                                                  {"corrupt", "p0.bundle", 11, 6}};
  for (const auto& [fault, file, code, attempts] : cases) {
    SCOPED_TRACE(fault + " " + file);
    // Without this the bundle that the previous case recovered would answer from the profile, and
    // no request would meet the fault.
    EXPECT_TRUE(Loader::Instance().ClearAssetCache());
    Requests();
    m_standin.Command("fault " + fault + " " + file);
    const auto text = Start(Text("P0/a"));
    EXPECT_EQ(AwaitErrorDialog(), code);
    EXPECT_EQ(std::ranges::count(Requests(), file), attempts);
    // The fault goes before the answer, since the retry would otherwise run into it again.
    m_standin.Command("fault " + fault + " off");
    m_answer.OnNext(true);
    // The report sent to the game server carries the same code that the dialog showed.
    EXPECT_EQ(m_report->errorCodeNumber, code);
    EXPECT_EQ(Await(text), "plain");
  }
}

// A content server that the game server named may answer a bundle with more than the bundle list
// gives its size: endlessly, with a length past it, or with bytes after the bundle. The client
// takes no more than the size, asks once, and a Retry of the player's asks again.
TEST_F(Delivery, ABundleLongerThanItsListedSizeIsRefusedWithoutAnotherAttempt) {
  using Reply = ScriptedHttpServer::Reply;
  const Path served = m_folder / "packed/server/android";
  const std::string bundle = ReadFile(served / "p0.bundle");
  // Endless data, a true body that claims 2^40 bytes, and a body twice the listed size with no
  // length given.
  const Reply cases[] = {{.isEndless = true},
                         {.body = bundle, .length = uint64_t{1} << 40},
                         {.body = bundle + std::string(bundle.size(), 'x')}};
  // Null serves the published files; otherwise p0.bundle gets this reply. The replies, the folder
  // and this pointer are declared before the server, so they outlive the handler that refers to
  // them.
  std::atomic<const Reply*> hostile = nullptr;
  ScriptedHttpServer server([&](const std::string& path) {
    const Path file = served / Path(path).filename();
    if (const Reply* reply = hostile; reply && file.filename() == "p0.bundle") return *reply;
    if (!FileExists(file)) return Reply{.status = 404};
    const std::string bytes = ReadFile(file);
    return Reply{.body = bytes, .length = bytes.size()};
  });
  Loader::Instance().SetServerBaseUrl(server.Url());
  for (const Reply& reply : cases) {
    SCOPED_TRACE(reply.isEndless ? "endless" : reply.length ? "a length past the size" : "more");
    EXPECT_TRUE(Loader::Instance().ClearAssetCache());
    hostile = &reply;
    server.TakeRequests();
    // The counter runs on over the whole process, so what counts is the difference from here.
    const uint64_t received = HttpBytesReceived();
    const auto text = Start(Text("P0/a"));
    EXPECT_EQ(AwaitErrorDialog(), 10);
    EXPECT_EQ(std::ranges::count(server.TakeRequests(), "/android/p0.bundle"), 1);
    // Leaves 1 MiB above the listed size for data already on its way when the client stops
    // reading.
    EXPECT_LT(HttpBytesReceived() - received, bundle.size() + (1 << 20));
    hostile = nullptr;
    m_answer.OnNext(true);
    EXPECT_EQ(Await(text), "plain");
    // The earlier requests were taken from the list above, so this one is the retry's own.
    EXPECT_EQ(std::ranges::count(server.TakeRequests(), "/android/p0.bundle"), 1);
  }
}

// The manifest's text and the metadata have no size listed anywhere, and are bounded by what the
// packer writes: a server that sends more is refused at the bound, asked once, and a Retry of the
// player's asks again.
TEST_F(Delivery, AManifestOrMetadataPastItsBoundIsRefusedWithoutAnotherAttempt) {
  using Reply = ScriptedHttpServer::Reply;
  const Path served = m_folder / "packed/server/android";
  struct Case {
    const char* file;
    uint64_t bound;
  };
  std::atomic<const Reply*> hostile = nullptr;
  // Read only while a hostile reply is set, so the loop sets the name first and the reply after
  // it.
  std::atomic<const char*> hostileFile = nullptr;
  ScriptedHttpServer server([&](const std::string& path) {
    const Path file = served / Path(path).filename();
    if (const Reply* reply = hostile; reply && file.filename() == hostileFile.load()) {
      return *reply;
    }
    if (!FileExists(file)) return Reply{.status = 404};
    const std::string bytes = ReadFile(file);
    return Reply{.body = bytes, .length = bytes.size()};
  });
  Loader::Instance().SetServerBaseUrl(server.Url());
  for (const Case& c :
       {Case{kManifestCrcFile, kLargestManifestText}, Case{kMetadataFile, kLargestMetadataFile}}) {
    // One byte past the bound, the shortest body that has to be refused.
    const std::string past(c.bound + 1, 'x');
    const Reply replies[] = {
        {.isEndless = true}, {.body = past, .length = uint64_t{1} << 40}, {.body = past}};
    for (const Reply& reply : replies) {
      SCOPED_TRACE(fmt::format("{}, {}", c.file,
                               reply.isEndless ? "endless"
                               : reply.length  ? "long"
                                               : "more"));
      // A new run has no manifest or metadata in memory. The reset also drops the server's
      // address, so it is set again right after.
      Launch();
      Loader::Instance().SetServerBaseUrl(server.Url());
      EXPECT_TRUE(Loader::Instance().ClearAssetCache());
      hostileFile = c.file;
      hostile = &reply;
      server.TakeRequests();
      const uint64_t received = HttpBytesReceived();
      const auto text = Start(Text("P0/a"));
      EXPECT_EQ(AwaitErrorDialog(), 10);
      EXPECT_EQ(std::ranges::count(server.TakeRequests(), std::string("/android/") + c.file), 1);
      EXPECT_LT(HttpBytesReceived() - received, c.bound + (1 << 20));
      hostile = nullptr;
      m_answer.OnNext(true);
      EXPECT_EQ(Await(text), "plain");
    }
  }
}

// Before the dialogs are up nobody can say Retry: a refused file is asked again in the next frame,
// then at a pace, and as soon as the dialog can show it asks the player.
TEST_F(Delivery, WithoutADialogAFailureIsAskedAgainAtAPaceUntilTheDialogCanShow) {
  // In frames, at thirty to the second.
  constexpr int kTenSeconds = 300;
  for (const char* file : {kManifestCrcFile, "p0.bundle"}) {
    SCOPED_TRACE(file);
    Launch();
    m_dialogCodes.clear();
    bool canShow = false;
    auto& show = Global<AssetLoaderHooks>().showErrorDialog;
    // The capture copies the fixture's hook before the assignment replaces it, so the wrapper
    // calls that one and not itself. An empty observable tells the loader that no dialog can be
    // shown.
    show = [&canShow, ask = show](const StreamError& error, const std::string& name) {
      return canShow ? ask(error, name) : Observable<bool>();
    };
    EXPECT_TRUE(Loader::Instance().ClearAssetCache());
    m_standin.Command(std::string("fault missing ") + file);
    Requests();
    const auto text = Start(Text("P0/a"));
    StepFrames(kTenSeconds);
    const auto asked = std::ranges::count(Requests(), file);
    RecordProperty(file, static_cast<int>(asked));
    // Asking in each of the 300 frames would give about 300 requests, and giving up after the
    // first would give one; the paced retries lie between.
    EXPECT_GE(asked, 3);
    EXPECT_LE(asked, 8);
    EXPECT_THAT(m_dialogCodes, IsEmpty());

    canShow = true;
    StepFrames(2);
    EXPECT_THAT(m_dialogCodes, ElementsAre(14));
    // Once the question is on the screen the loader waits for the answer and stops asking the
    // server.
    EXPECT_THAT(Requests(), IsEmpty());
    m_standin.Command("fault missing off");
    m_answer.OnNext(true);
    EXPECT_EQ(Await(text), "plain");
  }
}

TEST_F(Delivery, DamagedLocalFilesAreFetchedAgainWithoutADialog) {
  DownloadAll();
  // Spoils each stored bundle, and the checksum cache after them, so that neither can vouch for
  // the other at the next launch.
  for (const std::string& name : ListFiles(Paths::Profile() / "bundles")) {
    WriteFile(Paths::Profile() / "bundles" / name, "damaged");
  }
  WriteFile(Paths::Profile() / "crc_cache.bin", "\xff\xff");
  Launch();
  EXPECT_EQ(Await(Text("Secret/a")), "first");
  // Just the bundle that is needed is fetched again; the other damaged ones wait until something
  // asks for them.
  EXPECT_THAT(Requests(), ElementsAre(kManifestCrcFile, "secret.bundle"));
  EXPECT_THAT(m_dialogCodes, IsEmpty());
}

TEST_F(Delivery, UnsoundMetadataAndAddressesAreRefused) {
  // A step to the parent folder, an absolute path, and the parent step again in percent-encoded
  // form.
  for (const char* name : {"../android/p0.bundle", "/p0.bundle", "%2e%2e/p0.bundle"}) {
    ServeCatalogue(name);
    const auto text = Start(Text("P0/a"));
    EXPECT_EQ(AwaitErrorDialog(), 0) << name;
    m_answer.OnNext(false);
    EXPECT_EQ(Await(text), "none");
    // The name is refused on reading the metadata, before any request for a bundle is made.
    EXPECT_THAT(Requests(), ElementsAre(kManifestCrcFile, kMetadataFile));
  }
  // The bundle itself is sound, but it depends on one that the metadata does not list.
  ServeCatalogue("p0.bundle", {"unlisted"});
  const auto text = Start(Text("P0/a"));
  EXPECT_EQ(AwaitErrorDialog(), 0);
  // Sound metadata is in place before the answer, so the retry has to read it anew instead of
  // using the refused copy.
  ServeCatalogue("p0.bundle");
  m_answer.OnNext(true);
  EXPECT_EQ(Await(text), "plain");

  Loader::Instance().SetServerBaseUrl("file:///etc");
  // An address of another scheme leaves the http one in force.
  EXPECT_THAT(Loader::Instance().ServerBaseUrl(), testing::StartsWith("http://"));
  const std::string outside = Loader::Instance().ServerBaseUrl() + "/%2e%2e/builtin.bundle";
  EXPECT_EQ(Await(ObservableWebRequest::GetText(outside, false, kLargestManifestText)
                      .Catch<WebRequestException>([](const auto& error) {
                        return Observe::Return<std::string>(error.what());
                      })),
            "Server Error, Url:" + outside + ", Response Code:404");
}

// The bundle that the metadata calls encrypted is a plain one, whose text is no cipher text.
TEST_F(Delivery, AnEncryptedBundleThatDoesNotDecryptFailsItsLoad) {
  ServeCatalogue("p0.bundle", {}, true);
  const auto text = Start(Text("P0/a"));
  EXPECT_EQ(AwaitErrorDialog(), 0);
  // The bundle arrives with a single request; it is the decrypting that fails, and asking again
  // would not help.
  EXPECT_THAT(Requests(), ElementsAre(kManifestCrcFile, kMetadataFile, "p0.bundle"));
  m_answer.OnNext(false);
  EXPECT_EQ(Await(text), "none");
}

TEST_F(Delivery, ACallerWhoLeavesStallsNobodyElse) {
  // Holds the loads in their preparation, before the first request, so that a caller can leave at
  // exactly that point.
  Loader::Instance().SetIsApplicationReady(false);
  Subscription inPreparation = Text("P0/a").Subscribe();
  StepFrames(5);
  EXPECT_THAT(Requests(), IsEmpty());
  inPreparation.Dispose();
  Loader::Instance().SetIsApplicationReady(true);
  EXPECT_EQ(Await(Text("P1/a")), "plain");

  Subscription inDownload = Text("P0/a").Subscribe();
  const auto joined = Start(Text("P0/a"));
  // The download was begun for the caller who leaves here, and the one who joined it must still
  // get its text.
  inDownload.Dispose();
  EXPECT_EQ(Await(joined), "plain");

  const auto overtaken = Start(Text("P2/a"));
  // A preparation forced while another load is under way must not fail that load or leave it
  // waiting.
  Await(Loader::Instance().PrepareAsObservable(true));
  EXPECT_EQ(Await(overtaken), "plain");
  EXPECT_THAT(m_dialogCodes, IsEmpty());
}

// Like rows of a list that are filled again while their pictures load.
TEST_F(Delivery, CallersWhoLeaveOneAfterAnotherWhileOthersWaitEndTheirLoads) {
  std::vector<Subscription> callers;
  for (int i = 0; i < 50; ++i) {
    callers.push_back(Loader::LoadAssetAsObservable<Prefab>("Hero/ann").Subscribe());
  }
  // One caller leaves per frame, so the departures fall on different stages of the same load.
  for (Subscription& caller : callers) {
    caller.Dispose();
    StepFrames(1);
  }
  const auto hero = Start(Loader::LoadAssetAsObservable<Prefab>("Hero/ann"));
  // One child means that the glow from the other bundle was found, so the dependency was open when
  // the prefab was built.
  EXPECT_EQ(Await(hero)->Root().ChildCount(), 1);
}

// Rows of a list that load from one bundle with dependencies, when the row that started the
// downloads is refilled.
TEST_F(Delivery, LoadsThatJoinedACallerWhoLeavesAllArrive) {
  // Gets the preparation out of the way, so the loads below go straight to their downloads.
  EXPECT_EQ(Await(Text("P0/a")), "plain");
  Subscription first = Loader::LoadAssetAsObservable<Prefab>("Stage/props/lamp", false).Subscribe();
  std::vector<Ptr<std::optional<Ptr<Prefab>>>> rows;
  for (int row = 0; row < 16; ++row) {
    rows.push_back(Start(Loader::LoadAssetAsObservable<Prefab>("Stage/props/lamp", false)));
  }
  // Retries that join the downloads that are being cancelled get cancelled in turn: without care
  // this call restarts them some hundred thousand times.
  const auto start = std::chrono::steady_clock::now();
  first.Dispose();
  // Measured in real time, because the repeated restarts would happen within this one call and no
  // frame would pass.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  for (const auto& row : rows) EXPECT_TRUE(Await(row));
  EXPECT_THAT(m_dialogCodes, IsEmpty());
}

TEST_F(Delivery, LoadsShareDownloadsOpenDependenciesAndCloseThemAgain) {
  const auto hero = Start(Loader::LoadAssetAsObservable<Prefab>("Hero/ann"));
  const auto effects = Start(Loader::LoadAssetPackageAsObservable<Prefab>("Fx/fx_pack"));
  EXPECT_EQ(Await(hero)->Root().ChildCount(), 1);
  EXPECT_EQ(Await(effects).size(), 1u);
  // Both loads need fx_pack.bundle, one as a dependency and one as its target, and it is requested
  // once.
  EXPECT_THAT(Requests(), UnorderedElementsAre(kManifestCrcFile, kMetadataFile, "hero.bundle",
                                               "fx_pack.bundle"));
  // Once forgotten, the note could only come out of an open bundle, so finding none shows that the
  // package's bundle was closed again.
  AssetLibrary::Forget("Fx/fx_pack/note");
  EXPECT_FALSE(AssetLibrary::FindAny("Fx/fx_pack/note"));

  // The name exists but belongs to a prefab, so asking for a text gives none.
  EXPECT_EQ(Await(Text("Hero/ann")), "none");
  EXPECT_EQ(Await(Text("No/such")), "none");
  EXPECT_TRUE(Loader::GetAssetNamesInLoadedPackage("Fx/fx_pack"));
  // The pattern is a regular expression: the dot stands for the "a" in "fx_pack".
  Loader::Instance().ClearMemoryCacheByPattern("x_p.ck");
  EXPECT_FALSE(Loader::GetAssetNamesInLoadedPackage("Fx/fx_pack"));

  // A scene that no bundle holds still ends its load, so a caller who waits for it is not stuck.
  Await(Loader::LoadSceneAsObservable("nowhere", SceneMode::Add));
  for (const SceneMode mode : {SceneMode::Replace, SceneMode::Add}) {
    // Counted anew for each mode, since the first round leaves its root behind.
    const size_t before = Scenes::Roots().size();
    Await(Loader::LoadSceneAsObservable("yard", mode));
    EXPECT_EQ(Scenes::Roots().size(), before + 1);
  }
}

// The memory cache answers without a bundle, only for the type asked, and only for what a load
// with the cache put there; a pattern removes the names it matches anywhere in them.
TEST_F(Delivery, TheMemoryCacheKeepsWhatLoadsWithItTookUntilAPatternRemovesIt) {
  const auto load = [this](const std::string& name, bool cache) {
    return Await(Loader::LoadAssetAsObservable<TextAsset>(name, cache));
  };
  const Ptr<TextAsset> zero = load("P0/a", true);
  const Ptr<TextAsset> one = load("P1/a", true);
  ASSERT_TRUE(zero && one);
  // The library forgets them: a load that opens the bundle makes new objects.
  AssetLibrary::Forget("P0/a");
  AssetLibrary::Forget("P1/a");
  // The library no longer knows the object, so getting the very same one back shows that the cache
  // kept it.
  EXPECT_EQ(load("P0/a", true), zero);
  EXPECT_EQ(load("P1/a", true), one);
  // Another type than the cached one gives none.
  EXPECT_FALSE(Await(Loader::LoadAssetAsObservable<Prefab>("P0/a", true)));
  // Not anchored: the text inside a longer name is enough.
  Loader::Instance().ClearMemoryCacheByPattern("1/a");
  EXPECT_EQ(load("P0/a", true), zero);
  const Ptr<TextAsset> oneAgain = load("P1/a", true);
  // The test still holds the old object, so a new one cannot have taken its address and the two
  // pointers can be compared.
  EXPECT_NE(oneAgain, one);
  EXPECT_EQ(load("P1/a", true), oneAgain);
  // Without the cache nothing is written to it.
  const Ptr<TextAsset> two = load("P2/a", false);
  ASSERT_TRUE(two);
  AssetLibrary::Forget("P2/a");
  const Ptr<TextAsset> twoCached = load("P2/a", true);
  // Had the load without the cache stored its text, this one would have returned that same object.
  EXPECT_NE(twoCached, two);
  EXPECT_EQ(load("P2/a", true), twoCached);
  // A name that no bundle holds: none, and no dialog.
  m_dialogCodes.clear();
  EXPECT_FALSE(load("Nothing/here", true));
  EXPECT_TRUE(m_dialogCodes.empty());
}

TEST_F(Delivery, ALongDownloadKeepsItsDialogThroughARetry) {
  const auto dialog = MakePtr<RecordingDialog>();
  bool miniGame = false;
  auto& hooks = Global<AssetLoaderHooks>();
  hooks.showDownloadDialog = [=] { return Observe::Return<Ptr<DownloadProgressDialog>>(dialog); };
  hooks.setMiniGameVisible = [&](bool visible) { miniGame = visible; };
  m_standin.Command("fault missing p6.bundle");
  const auto done = Start(Loader::Instance().DownloadAllChangedAssetsAsObservable());
  EXPECT_EQ(AwaitErrorDialog(), 14);
  StepSeconds(1);
  EXPECT_TRUE(miniGame);

  m_standin.Command("fault missing off");
  // Drops the names from before the failure, so the check below sees just what the retry asks for.
  Requests();
  m_answer.OnNext(true);
  EXPECT_EQ(m_report->httpResponseCode, 404);
  Await(done);
  // Bundles that arrived before the failure are kept and not downloaded a second time.
  EXPECT_THAT(Requests(), testing::Not(testing::Contains("p0.bundle")));
  // A retry that began its count at zero again would break the order here.
  EXPECT_TRUE(std::ranges::is_sorted(dialog->percents));
  EXPECT_THAT(dialog->percents, testing::Contains(100));
  EXPECT_TRUE(dialog->closed);
  EXPECT_FALSE(miniGame);
}

// The player's clock runs on while a slow server sends, so the dialog and the console come up.
TEST_F(Delivery, ASlowServerShowsTheBarClimbingOverTheConsole) {
  const auto dialog = MakePtr<RecordingDialog>();
  std::vector<bool> miniGame;
  auto& hooks = Global<AssetLoaderHooks>();
  hooks.showDownloadDialog = [=] { return Observe::Return<Ptr<DownloadProgressDialog>>(dialog); };
  hooks.setMiniGameVisible = [&](bool visible) { miniGame.push_back(visible); };
  const int64_t size = Await(Loader::Instance().GetChangedAssetsTotalSize());
  // The rate is taken from the total size, so the download stays slow however large the content
  // is.
  m_standin.Command(fmt::format("fault slow {}", size / 2));

  // Stops the stepped clock from being held while a download runs.
  SteppedRun::SetLongestDownloadHold(0);
  const auto started = std::chrono::steady_clock::now();
  const auto done = Start(Loader::Instance().DownloadAllChangedAssetsAsObservable());
  while (!done->has_value() && std::chrono::steady_clock::now() - started < kPatience) {
    StepFrames();
    // Real time has to pass between frames for the server to send, so the loop sleeps and takes
    // its limit from the real clock.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_TRUE(done->has_value());
  // Shows that the slowing took effect; a quick download would leave the checks below with nothing
  // to see.
  EXPECT_GT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(250));
  EXPECT_THAT(miniGame, testing::Contains(true));
  EXPECT_FALSE(miniGame.back());
  EXPECT_TRUE(std::ranges::is_sorted(dialog->percents));
  // More than three reports mean that the bar climbed in steps and did not jump straight to its
  // end.
  EXPECT_GT(dialog->percents.size(), 3U);
  EXPECT_EQ(dialog->percents.back(), 100);
  EXPECT_TRUE(dialog->closed);
}

}  // namespace
}  // namespace varnex
