#pragma once
// PromoPictures: the downloads of the catalogue's pictures. Each address is fetched once a run
// (a picture that came is kept and given to every later asker at once); at most four downloads
// run together and one picture is decoded a frame, so a long list never stalls a frame. A
// download's progress goes to the asker's loading indicator; on success the indicator is
// hidden and the image shows the picture in white. A failed download or an undecodable
// picture leaves the indicator in place. A request whose owner has gone (a closed window, a
// destroyed item) is dropped, and a download nobody waits for any more is stopped.
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/web/WebRequest.h"
#include "ui/LoadingIndicator.h"

class PromoPictures {
public:
    static constexpr int kMaxDownloads = 4;
    static constexpr std::size_t kMaxPictureBytes = 4 * 1024 * 1024;

    // Starts (or joins) the download of `url` for `image`; `owner` is the asker's life token.
    void Request(const std::string& url, bool allowPlainHttp, bool allowFiles, const engine::Ref<engine::Image>& image,
                 const engine::Ref<LoadingIndicator>& indicator, std::weak_ptr<const void> owner);
    // One frame: drops orphans, starts queued downloads, shows progress, decodes one picture.
    void Update();

    int runningCount() const;
    int waitingCount() const { return static_cast<int>(queue_.size()); }
    // The picture already made for `url` ("" when none).
    std::string PictureOf(const std::string& url) const;

private:
    struct Asker {
        engine::Ref<engine::Image> image;
        engine::Ref<LoadingIndicator> indicator;
        std::weak_ptr<const void> owner;
    };
    struct Download {
        std::string url;
        bool allowPlainHttp = false;
        bool allowFiles = false;
        engine::WebRequest request;
        std::vector<Asker> askers;
        bool decodeQueued = false;
    };
    static void Give(const Asker& asker, const std::string& picture);

    std::map<std::string, std::unique_ptr<Download>> downloads_;
    std::deque<std::string> queue_;       // urls waiting for a download slot
    std::deque<std::string> decodes_;     // urls whose bytes are in, waiting for their frame
    std::map<std::string, std::string> pictures_;  // url -> decoded picture name
};
