/*
 * Fetches pictures by address and hands each one to everybody who asked for it. Request answers
 * from pictures_ or adds an asker to the address's entry in downloads_. Update, called once a
 * frame, moves the entries on: from queue_ to a running transfer, then through decodes_ to
 * pictures_. Both queues hold addresses only, so an entry erased from downloads_ must not remain
 * in either.
 */
#include "promo/PromoPictures.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/platform/DecodedPictures.h"
#include "engine/web/WebRequests.h"

void PromoPictures::Give(const Asker& asker, const std::string& picture) {
    if (LoadingIndicator* i = asker.indicator.get()) i->gameObject()->SetActive(false);
    if (engine::Image* image = asker.image.get()) {
        image->sprite = picture;
        image->color = engine::Color::White();
    }
}

std::string PromoPictures::PictureOf(const std::string& url) const {
    auto it = pictures_.find(url);
    return it == pictures_.end() ? std::string() : it->second;
}

int PromoPictures::runningCount() const {
    int n = 0;
    // Each term adds 0 or 1. A finished transfer that still waits for its decoding no longer
    // counts, so it frees its slot.
    for (const auto& [url, d] : downloads_) n += d->request.valid() && !d->request.isDone();
    return n;
}

void PromoPictures::Request(const std::string& url, bool allowPlainHttp, bool allowFiles,
                            const engine::Ref<engine::Image>& image, const engine::Ref<LoadingIndicator>& indicator,
                            std::weak_ptr<const void> owner) {
    Asker asker{image, indicator, std::move(owner)};
    if (url.empty()) return;  // nothing to fetch: the indicator stays
    if (auto it = pictures_.find(url); it != pictures_.end()) {
        Give(asker, it->second);
        return;
    }
    // For a new address operator[] inserts a null pointer, which marks the first asker. Later
    // askers join the entry and share the flags the first one set.
    auto& d = downloads_[url];
    if (!d) {
        d = std::make_unique<Download>();
        d->url = url;
        d->allowPlainHttp = allowPlainHttp;
        d->allowFiles = allowFiles;
        queue_.push_back(url);
    }
    d->askers.push_back(std::move(asker));
}

void PromoPictures::Update() {
    // Askers that have gone take nothing; a download left without askers stops.
    for (auto it = downloads_.begin(); it != downloads_.end();) {
        auto& askers = it->second->askers;
        askers.erase(std::remove_if(askers.begin(), askers.end(), [](const Asker& a) { return a.owner.expired(); }),
                     askers.end());
        if (askers.empty()) {
            const std::string url = it->first;
            // Without this removal the at() call below would throw when the stopped address
            // reached the front of the queue.
            queue_.erase(std::remove(queue_.begin(), queue_.end(), url), queue_.end());
            decodes_.erase(std::remove(decodes_.begin(), decodes_.end(), url), decodes_.end());
            it = downloads_.erase(it);  // the request's handle goes with it and aborts the transfer
        } else {
            ++it;
        }
    }
    // The count is taken anew on each pass, so with three transfers running and five queued, one
    // starts and four wait.
    while (!queue_.empty() && runningCount() < kMaxDownloads) {
        Download& d = *downloads_.at(queue_.front());
        queue_.pop_front();
        engine::WebRequestOptions options;
        options.maxBodyBytes = kMaxPictureBytes;
        options.allowPlainHttp = d.allowPlainHttp;
        options.allowFiles = d.allowFiles;
        options.totalTimeoutMs = 30000;
        d.request = engine::WebRequests::Get(d.url, options);
    }
    for (auto it = downloads_.begin(); it != downloads_.end();) {
        Download& d = *it->second;
        // Entries still queued have no request yet. Those already in decodes_ are passed over, or
        // they would be queued for decoding again on every frame.
        if (!d.request.valid() || d.decodeQueued) {
            ++it;
            continue;
        }
        if (!d.request.isDone()) {
            const float progress = d.request.progress();
            for (const Asker& a : d.askers)
                if (LoadingIndicator* i = a.indicator.get()) i->SetProgress(progress);
            ++it;
            continue;
        }
        if (!d.request.error().empty()) {
            engine::Log::Warn("Promo", "picture {} not loaded: {}", d.url.substr(0, 200), d.request.error());
            it = downloads_.erase(it);  // the indicators stay; a later window asks again
            continue;
        }
        d.decodeQueued = true;
        decodes_.push_back(d.url);
        ++it;
    }
    // At most one picture is taken per call; the rest keep their bytes in their entries until a
    // later frame.
    if (decodes_.empty()) return;
    const std::string url = decodes_.front();
    decodes_.pop_front();
    auto found = downloads_.find(url);
    if (found == downloads_.end()) return;
    std::string error;
    const std::string picture = engine::platform::DecodedPictures::Add(found->second->request.text(), &error);
    if (picture.empty()) {
        engine::Log::Warn("Promo", "picture {} not shown: {}", url.substr(0, 200), error);
    } else {
        pictures_[url] = picture;
        for (const Asker& a : found->second->askers) Give(a, picture);
    }
    // The entry goes whether or not the decoding worked. After a failure pictures_ holds nothing
    // for the address, so the next Request downloads it again.
    downloads_.erase(found);
}
