/*
 * Loads the catalogue of our other games, serves its texts and pictures, and decides when the
 * promotion pop-up appears. Start reads the stored record and sends the request; Update polls it,
 * and OnCatalogue parses the answer, saves the record and moves on to the pop-up. The static
 * accessors work through a single instance and give empty answers without it. A failed load either
 * hides the feature for the run or leaves room for another Load. The pop-up waits for the lobby
 * and skips a game whose id is already in the visited list.
 */
#include "promo/Quorvex.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Preferences.h"
#include "engine/Trace.h"
#include "engine/platform/UrlOpener.h"
#include "engine/web/WebRequests.h"
#include "localization/Localizing.h"
#include "profile/Settings.h"
#include "profile/StoredRecord.h"
#include "ui/ScenesManager.h"
#include "ui/WindowsManager.h"

TIBERON_COMPONENT(Quorvex);

namespace {
constexpr const char* kTag = "Promo";
constexpr const char* kLobby = "Lobby";

// The prefix must be given in lower case, since only the characters of s are lowered.
bool StartsWithNoCase(const std::string& s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}
// An empty result means either a relative address or a scheme not listed here; ResolveAddress
// tells the two apart.
std::string SchemeOf(const std::string& url) {
    if (StartsWithNoCase(url, "https://")) return "https";
    if (StartsWithNoCase(url, "http://")) return "http";
    if (StartsWithNoCase(url, "file:")) return "file";
    return {};
}
bool Visited(const std::vector<std::string>& visited, const std::string& id) {
    return std::find(visited.begin(), visited.end(), id) != visited.end();
}
}  // namespace

// --- the record -------------------------------------------------------------------------------

Quorvex::Record Quorvex::ReadRecord(const std::string& text, bool* ok) {
    Record record;
    if (ok) *ok = true;
    // Empty text counts as a valid record with default values, so ok stays true.
    if (text.empty()) return record;
    auto parsed = engine::Json::Parse(text);
    if (!parsed || !parsed.value.is_object()) {
        if (ok) *ok = false;
        return record;
    }
    if (const auto* r = engine::Json::Find(parsed.value, "r"); r && r->is_number_integer()) {
        const long long v = r->get<long long>();
        // Compared as long long before the cast, so a number beyond int becomes 0 and does not
        // wrap.
        record.r = v < 0 || v > 2'000'000'000 ? 0 : static_cast<int>(v);
    }
    if (const auto* cp = engine::Json::Find(parsed.value, "cp"); cp && cp->is_string()) {
        const std::string& ids = cp->get_ref<const std::string&>();
        size_t start = 0;
        // Empty pieces are skipped: "a,,b" gives "a" and "b". The last piece has no comma, so the
        // end of the text stands in for it, and start then passes the size and ends the loop.
        while (start <= ids.size()) {
            size_t comma = ids.find(',', start);
            if (comma == std::string::npos) comma = ids.size();
            if (comma > start) record.cp.push_back(ids.substr(start, comma - start));
            start = comma + 1;
        }
    }
    return record;
}

// Joins the ids with commas, the form ReadRecord splits: revision 7 with ids a and b gives
// {"r":7,"cp":"a,b"}. Going through dump() escapes quotes and backslashes in the ids.
std::string Quorvex::WriteRecord(const Record& record) {
    std::string ids;
    for (size_t i = 0; i < record.cp.size(); ++i) ids += (i ? "," : "") + record.cp[i];
    return "{\"r\":" + std::to_string(record.r) + ",\"cp\":" + engine::Json::Value(ids).dump() + "}";
}

// --- the catalogue ----------------------------------------------------------------------------

std::shared_ptr<Quorvex::Catalogue> Quorvex::Parse(const std::string& text, const std::string& gameId,
                                                   std::string* error) {
    auto parsed = engine::Json::Parse(text);
    const engine::Json::Value* games =
        parsed && parsed.value.is_object() ? engine::Json::Find(parsed.value, "games") : nullptr;
    if (!games || !games->is_array()) {
        if (error) *error = "not a catalogue";
        return nullptr;
    }
    auto catalogue = std::make_shared<Catalogue>();
    if (const auto* r = engine::Json::Find(parsed.value, "revision"); r && r->is_number_integer()) {
        const long long v = r->get<long long>();
        catalogue->revision = v < 0 || v > 2'000'000'000 ? 0 : static_cast<int>(v);
    }
    size_t read = 0;
    for (const auto& element : *games) {
        if (!element.is_object()) continue;
        // Only objects reach this count, so stray elements do not use up the limit. The increment
        // comes after the comparison, so exactly kMaxGames objects can be read.
        if (read++ >= kMaxGames) break;
        GameDescription game = GameDescription::FromJson(element);
        // The first element with this game's id becomes current and stays out of the list. With an
        // empty gameId there is no current game, and so no promotion either.
        if (!gameId.empty() && game.id == gameId && !catalogue->current)
            catalogue->current = std::make_shared<const GameDescription>(std::move(game));
        else
            catalogue->descriptions.push_back(std::move(game));
    }
    if (catalogue->current) {
        const std::string& promoted = catalogue->current->crossPromo;
        // Visited ids are stored joined by commas. An id containing one would come back in pieces
        // and never match as visited, so such a promotion is ignored.
        if (!promoted.empty() && promoted.find(',') == std::string::npos)
            for (const auto& game : catalogue->descriptions)
                if (game.id == promoted) {
                    catalogue->crossPromo = std::make_shared<const GameDescription>(game);
                    break;
                }
    }
    return catalogue;
}

Quorvex::PopUp Quorvex::DecidePopUp(bool promoted, bool visited, bool shownThisRun, const std::string& scene,
                                    bool sceneLoading) {
    if (!promoted || visited || shownThisRun) return PopUp::Never;
    // A lobby that is still loading counts as not there yet, so the pop-up waits for the load to
    // complete.
    return scene == kLobby && !sceneLoading ? PopUp::Now : PopUp::AtLobbyLoad;
}

std::string Quorvex::CatalogueUrl(const std::string& host) {
    if (host.empty()) return {};
    std::string url = host;
    // A host ending in ':' takes the path directly, with no slash put between them.
    if (url.back() != '/' && url.back() != ':') url += '/';
    return url + kCataloguePath;
}

std::string Quorvex::ResolveAddress(const std::string& catalogueUrl, const std::string& address) {
    if (address.empty()) return {};
    const std::string scheme = SchemeOf(address);
    // An https address is accepted from any catalogue; http or file only when the catalogue itself
    // came by that scheme.
    if (!scheme.empty()) return scheme == "https" || scheme == SchemeOf(catalogueUrl) ? address : std::string();
    // Any other scheme ("javascript:", "data:") is refused; a relative address has none.
    if (address.find(':') != std::string::npos && address.find(':') < address.find('/')) return {};
    // Refused wherever the two dots stand, so a name such as "a..b.png" is turned away too.
    if (address.find("..") != std::string::npos) return {};
    if (address[0] == '/') {
        // From the catalogue's host.
        const size_t hostStart = catalogueUrl.find("://");
        if (hostStart == std::string::npos) return {};
        const size_t pathStart = catalogueUrl.find('/', hostStart + 3);
        // When the catalogue's address has no path, pathStart is npos and substr keeps the whole
        // of it.
        return catalogueUrl.substr(0, pathStart) + address;
    }
    const size_t slash = catalogueUrl.rfind('/');
    const size_t colon = catalogueUrl.find(':');
    // The base ends at the last slash, or at the colon when there is no slash. npos is the largest
    // value, so an address with a slash but no colon also ends in the empty return below.
    const size_t base = slash == std::string::npos ? colon : std::max(slash, colon);
    if (base == std::string::npos) return {};
    return catalogueUrl.substr(0, base + 1) + address;
}

// --- the component ----------------------------------------------------------------------------

const std::vector<GameDescription>& Quorvex::descriptions() {
    // Static, so the returned reference stays valid when there is no instance or catalogue.
    static const std::vector<GameDescription> none;
    Quorvex* q = instance();
    return q && q->catalogue_ ? q->catalogue_->descriptions : none;
}
bool Quorvex::isLoaded() {
    Quorvex* q = instance();
    return q && q->catalogue_;
}
bool Quorvex::isHidden() {
    Quorvex* q = instance();
    return !q || q->hidden_;
}
std::shared_ptr<const GameDescription> Quorvex::currentGameDescription() {
    Quorvex* q = instance();
    return q && q->catalogue_ ? q->catalogue_->current : nullptr;
}
std::shared_ptr<const GameDescription> Quorvex::crossPromoGameDescription() {
    Quorvex* q = instance();
    return q && q->catalogue_ ? q->catalogue_->crossPromo : nullptr;
}

void Quorvex::Awake() {
    // The first instance keeps the role; a later one does not replace it, and OnDestroy clears the
    // pointer only for its holder.
    if (!instance_) instance_ = this;
}

void Quorvex::OnDestroy() {
    if (instance_.get() == this) instance_.Reset();
}

void Quorvex::Start() {
    // The order matters: Parse needs gameId to find this game's entry, and the visited ids must be
    // read before a load completes, because OnCatalogue saves the record and would otherwise write
    // an empty list over them.
    gameId = Settings::gameId();
    ReadPreference();
    Load();
}

void Quorvex::ReadPreference() {
    storedRevision = 0;
    visitedCrossPromo.clear();
    auto text = engine::Preferences::Current().Get(kRecordKey);
    if (!text || text->empty()) return;
    bool ok = true;
    Record record = ReadRecord(*text, &ok);
    if (!ok) {
        // Kept aside, never lost; the game goes on with the defaults.
        auto backup = StoredRecord::KeepUnreadable(kRecordKey, *text);
        engine::Log::Error(kTag, "stored \"{}\" is unreadable; using defaults{}", kRecordKey,
                           backup ? ", the text is kept under \"" + *backup + "\"" : "");
        return;
    }
    storedRevision = record.r;
    visitedCrossPromo = std::move(record.cp);
}

void Quorvex::SavePreference() const {
    StoredRecord::Write(kRecordKey, WriteRecord({storedRevision, visitedCrossPromo}));
}

void Quorvex::Load() {
    if (Quorvex* q = instance()) q->StartLoad();
}

void Quorvex::StartLoad() {
    // Does nothing while a request runs, after a success, or once the feature is hidden. After a
    // failure that did not hide it, a new call tries again.
    if (loadStarted || catalogue_ || hidden_) return;
    catalogueUrl_ = CatalogueUrl(Settings::promoHost());
    if (catalogueUrl_.empty()) {
        Fail("no host", true);
        return;
    }
    loadStarted = true;
    engine::WebRequestOptions options;
    options.maxBodyBytes = kMaxCatalogueBytes;
    options.totalTimeoutMs = catalogueTimeoutMs;
    // Keeps the connection timeout from exceeding the time allowed for the whole request.
    options.connectTimeoutMs = std::min<long>(options.connectTimeoutMs, catalogueTimeoutMs);
    options.allowPlainHttp = SchemeOf(catalogueUrl_) == "http";
    options.allowFiles = SchemeOf(catalogueUrl_) == "file";
    request_ = engine::WebRequests::Get(catalogueUrl_, options);
}

void Quorvex::Update() {
    pictures_.Update();
    if (loadStarted && request_.isDone()) OnCatalogue();
}

void Quorvex::Fail(const std::string& reason, bool hide) {
    // Set before the event fires, so its handlers already see isHidden() as true.
    if (hide) hidden_ = true;
    engine::Log::Warn(kTag, "no catalogue of our games{}: {}", hide ? " this run" : " yet", reason);
    if (engine::Trace::enabled()) engine::Trace::Emit("promo", {{"phase", "error"}, {"reason", reason}});
    OnLoadError.Invoke();
}

void Quorvex::OnCatalogue() {
    // The flag is cleared and the request moved out before any event fires, so an OnLoadError
    // handler can call Load at once without disturbing the answer being handled here.
    loadStarted = false;
    engine::WebRequest request = std::move(request_);
    const long status = request.status();
    if (!request.error().empty()) {
        // A missing catalogue is no failure of the network: the feature is not there this run.
        // Nor is an answer that came but is far too big to be one.
        const bool missing = (status >= 400 && status < 500) || (status >= 200 && status < 300);
        // A 404 hides the feature for the run, while a 503 leaves it open to a later Load.
        Fail(request.error(), missing);
        return;
    }
    // Parsed first: only a whole catalogue counts as loaded.
    std::string error;
    auto catalogue = Parse(request.text(), gameId, &error);
    if (!catalogue) {
        Fail(error, true);
        return;
    }
    // Stored before the event and the pop-up decision, since both the accessors and
    // ShowPopUpWhenLobby read catalogue_.
    catalogue_ = std::move(catalogue);
    storedRevision = catalogue_->revision;
    SavePreference();
    if (engine::Trace::enabled())
        engine::Trace::Emit("promo", {{"phase", "loaded"},
                                      {"revision", catalogue_->revision},
                                      {"games", static_cast<int>(catalogue_->descriptions.size())}});
    OnLoadComplete.Invoke();
    ShowPopUpWhenLobby();
}

void Quorvex::ShowPopUpWhenLobby() {
    const auto promoted = crossPromoGameDescription();
    const ScenesManager* scenes = ScenesManager::instance();
    switch (DecidePopUp(promoted != nullptr, promoted && Visited(visitedCrossPromo, promoted->id), popUpShown_,
                        ScenesManager::currentScene(), scenes && scenes->loading())) {
        case PopUp::Never:
            return;
        case PopUp::Now:
            ShowPopUp();
            return;
        case PopUp::AtLobbyLoad:
            lobbyLoad_ = ScenesManager::OnLoadComplete.Add([this] {
                // Loads of other scenes leave the subscription in place; the first lobby load ends
                // it and shows the pop-up.
                if (ScenesManager::currentScene() != kLobby) return;
                lobbyLoad_.Disconnect();
                ShowPopUp();
            });
            return;
    }
}

void Quorvex::ShowPopUp() {
    const auto promoted = crossPromoGameDescription();
    // Checked again because time may have passed since the decision: the game may have been
    // visited while the pop-up waited for the lobby.
    if (popUpShown_ || !promoted || Visited(visitedCrossPromo, promoted->id)) return;
    popUpShown_ = true;
    WindowsManager::ShowDialog("CrossPromoWindow");
}

void Quorvex::CancelShowCrossPromoWindow() {
    // Drops only a pop-up still waiting for the lobby. popUpShown_ is untouched, and a window
    // already open stays.
    if (Quorvex* q = instance()) q->lobbyLoad_.Disconnect();
}

void Quorvex::VisitCrossPromo() {
    Quorvex* q = instance();
    const auto promoted = crossPromoGameDescription();
    if (!q || !promoted) return;
    // Each id is added once and saved before the link opens, so the visit is on record when the
    // player leaves the game. The link itself opens on every call.
    if (!Visited(q->visitedCrossPromo, promoted->id)) {
        q->visitedCrossPromo.push_back(promoted->id);
        q->SavePreference();
    }
    OpenLink(*promoted);
}

void Quorvex::OpenLink(const GameDescription& game) { engine::platform::UrlOpener::OpenWebPage(game.link.ToString()); }

void Quorvex::RequestPicture(const ImageDescription& picture, const engine::Ref<engine::Image>& image,
                             const engine::Ref<LoadingIndicator>& indicator, std::weak_ptr<const void> owner) {
    Quorvex* q = instance();
    if (!q) return;
    const std::string url = ResolveAddress(q->catalogueUrl_, picture.url.ToString());
    if (url.empty()) {
        // An address that is simply empty passes silently; only one that ResolveAddress turned
        // down is logged. Either way no request is made, so the indicator stays.
        if (!picture.url.ToString().empty())
            engine::Log::Warn(kTag, "picture address refused: {}", picture.url.ToString().substr(0, 200));
        return;
    }
    const std::string scheme = SchemeOf(url);
    // The permissions follow the resolved address, so plain http or file access is granted only to
    // a picture that ResolveAddress let through with that scheme.
    q->pictures_.Request(url, scheme == "http", scheme == "file", image, indicator, std::move(owner));
}
