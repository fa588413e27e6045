#pragma once
// Quorvex: the catalogue of our other games, downloaded once a run from "promoHost" +
// "gamesdata/quorvex/quorvexandroid.json" (our own copy under the resources by default), and
// the pop-up that promotes one of them at the lobby until the player has followed it once.
//
// The record "Quorvex" ({"r":R,"cp":"a,b"}) keeps the catalogue's last revision and the ids
// whose promotion the player followed. The pop-up comes at most once a run, on the first
// arrival in the lobby after the catalogue is in (never while the lobby is still loading, so
// the scene change cannot take it away). A catalogue that does not exist (no host, a 404, an
// answer that is no catalogue) hides the feature for the run; a network failure (no answer, a
// time-out, a 5xx) is an error the lists offer to try again.
#include <memory>
#include <string>
#include <vector>

#include "engine/CallbackList.h"
#include "engine/Component.h"
#include "engine/Connection.h"
#include "engine/Ref.h"
#include "engine/web/WebRequest.h"
#include "promo/GameDescription.h"
#include "promo/PromoPictures.h"

class Quorvex : public engine::Component {
public:
    static constexpr const char* kRecordKey = "Quorvex";
    static constexpr const char* kCataloguePath = "gamesdata/quorvex/quorvexandroid.json";
    static constexpr std::size_t kMaxCatalogueBytes = 256 * 1024;
    static constexpr std::size_t kMaxGames = 50;

    struct Record {
        int r = 0;
        std::vector<std::string> cp;
    };
    // The record's text ("" or absent: defaults); `ok` false when the text was unusable.
    static Record ReadRecord(const std::string& text, bool* ok = nullptr);
    // {"r":R,"cp":"a,b"}, without spaces, "cp" a properly escaped JSON string.
    static std::string WriteRecord(const Record& record);

    struct Catalogue {
        int revision = 0;
        std::vector<GameDescription> descriptions;  // every game but this one, in order
        std::shared_ptr<const GameDescription> current;
        std::shared_ptr<const GameDescription> crossPromo;
    };
    // The catalogue's text read for the game `gameId`; nullptr, with `error` set, when it is no
    // object with a "games" array. Elements that are no objects are skipped; at most kMaxGames
    // games are read. A promoted id holding a comma is never promoted (the record could not
    // keep it).
    static std::shared_ptr<Catalogue> Parse(const std::string& text, const std::string& gameId, std::string* error);

    // Where the pop-up goes once a promoted game is known.
    enum class PopUp { Never, Now, AtLobbyLoad };
    static PopUp DecidePopUp(bool promoted, bool visited, bool shownThisRun, const std::string& scene, bool sceneLoading);

    // A picture's address resolved against the catalogue's: relative ones count from the
    // catalogue's folder; absolute ones must be https, or the catalogue's own scheme. "" when
    // refused.
    static std::string ResolveAddress(const std::string& catalogueUrl, const std::string& address);
    // The catalogue's address for a host setting ("" for an empty host).
    static std::string CatalogueUrl(const std::string& host);

    static Quorvex* instance() { return instance_.get(); }
    static inline engine::CallbackList<> OnLoadComplete;
    static inline engine::CallbackList<> OnLoadError;
    static const std::vector<GameDescription>& descriptions();
    static bool isLoaded();
    // No catalogue exists this run: its buttons are hidden and no pop-up comes.
    static bool isHidden();
    static std::shared_ptr<const GameDescription> currentGameDescription();
    static std::shared_ptr<const GameDescription> crossPromoGameDescription();

    static void Load();
    static void CancelShowCrossPromoWindow();
    static void VisitCrossPromo();
    // Opens a game's store link in the current language (web addresses only).
    static void OpenLink(const GameDescription& game);
    // Fetches a picture of the catalogue for an image (see PromoPictures).
    static void RequestPicture(const ImageDescription& picture, const engine::Ref<engine::Image>& image,
                               const engine::Ref<LoadingIndicator>& indicator, std::weak_ptr<const void> owner);

    std::string gameId;
    // How long the catalogue may take (tests shorten it).
    long catalogueTimeoutMs = 10000;
    bool loadStarted = false;
    int storedRevision = 0;
    std::vector<std::string> visitedCrossPromo;

    PromoPictures& pictures() { return pictures_; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void StartLoad();
    void OnCatalogue();
    void Fail(const std::string& reason, bool hide);
    void ReadPreference();
    void SavePreference() const;
    void ShowPopUpWhenLobby();
    void ShowPopUp();

    static inline engine::Ref<Quorvex> instance_;

    std::string catalogueUrl_;
    engine::WebRequest request_;
    std::shared_ptr<Catalogue> catalogue_;
    bool hidden_ = false;
    bool popUpShown_ = false;
    engine::ScopedConnection lobbyLoad_;
    PromoPictures pictures_;
};
