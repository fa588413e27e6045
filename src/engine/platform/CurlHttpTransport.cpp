/*
 * Start gives each WebTransfer its own curl easy handle on one shared multi handle, and the
 * transfer then advances only when Poll is called. Poll drives curl, which passes body bytes to
 * Write, and hands each completed transfer to Finish, which fills in the status or error, sets
 * done and calls Drop. The running_ map ties each easy handle to its Running, whose address curl
 * holds, so an entry has to outlast its handle. A transfer found cancelled at the start of Poll is
 * dropped without done being set.
 */
#include "engine/platform/CurlHttpTransport.h"

#include <curl/curl.h>

#include <string>
#include <vector>

#include "engine/Log.h"

namespace engine::platform {

struct CurlHttpTransport::Running {
    // Shared ownership keeps the transfer and its form body alive while curl uses them, even if
    // the caller lets go.
    std::shared_ptr<WebTransfer> transfer;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    // Set by Write when it refuses bytes, so Finish can tell the size limit from any other write
    // error.
    bool overCap = false;
};

namespace {

bool IsPlain(const std::string& url) { return url.size() >= 7 && (url.compare(0, 7, "http://") == 0 || url.compare(0, 7, "HTTP://") == 0); }

}  // namespace

CurlHttpTransport::CurlHttpTransport() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

CurlHttpTransport::~CurlHttpTransport() {
    // Each handle leaves the multi handle before it is cleaned up, the Running objects go after
    // their handles, and the multi handle goes last.
    for (auto& [easy, running] : running_) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
        curl_easy_cleanup(easy);
    }
    running_.clear();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

const char* CurlHttpTransport::ProtocolsFor(const WebTransfer& transfer) {
    return transfer.options.allowPlainHttp && IsPlain(transfer.url) ? "http,https" : "https";
}

void CurlHttpTransport::Start(std::shared_ptr<WebTransfer> transfer) {
    CURL* easy = multi_ ? curl_easy_init() : nullptr;
    if (!easy) {
        // Start returns nothing, so a failure reaches the caller through error and done on the
        // transfer itself.
        transfer->error = "the web client could not start";
        transfer->done = true;
        return;
    }
    auto running = std::make_unique<Running>();
    running->transfer = transfer;
    const WebRequestOptions& o = transfer->options;
    curl_easy_setopt(easy, CURLOPT_URL, transfer->url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, ProtocolsFor(*transfer));
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, ProtocolsFor(*transfer));
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(o.maxRedirects));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, o.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, o.totalTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, running->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlHttpTransport::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, running.get());
    // This stops early when the server announces too long a body; Write counts the real bytes for
    // answers that announce no length. A cap of 0 means no limit.
    if (o.maxBodyBytes > 0) curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.maxBodyBytes));
    if (transfer->method == WebTransfer::Method::PostForm) {
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer->formBody.size()));
        // curl keeps this pointer and does not copy the body, so formBody must not change until
        // the transfer ends. The explicit size above lets it contain zero bytes.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->formBody.c_str());
    }
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        transfer->error = "the web client could not start";
        transfer->done = true;
        return;
    }
    // Moving the unique_ptr leaves the Running at the same address, so the pointers curl was given
    // stay valid.
    running_.emplace(easy, std::move(running));
}

size_t CurlHttpTransport::Write(char* data, size_t size, size_t count, void* user) {
    auto* running = static_cast<CurlHttpTransport::Running*>(user);
    WebTransfer& t = *running->transfer;
    size_t n = size * count;
    if (t.cancelled) return 0;
    // The chunk is refused whole: with a cap of 100 and 90 bytes held, 10 more fit, while 20 more
    // append nothing.
    if (t.options.maxBodyBytes > 0 && t.body.size() + n > t.options.maxBodyBytes) {
        running->overCap = true;
        return 0;  // curl ends the transfer with a write error
    }
    t.body.append(data, n);
    return n;
}

void CurlHttpTransport::Poll(int waitMs) {
    // Cancelled transfers go first, so curl writes nothing more into them.
    std::vector<Easy> cancelled;
    // The handles are collected first because Drop erases from running_, which would break this
    // loop's iterator.
    for (auto& [easy, running] : running_)
        if (running->transfer->cancelled) cancelled.push_back(easy);
    for (Easy easy : cancelled) Drop(easy);
    if (running_.empty()) return;

    int still = 0;
    curl_multi_perform(static_cast<CURLM*>(multi_), &still);
    if (waitMs > 0 && still > 0) {
        int ready = 0;
        curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, waitMs, &ready);
        curl_multi_perform(static_cast<CURLM*>(multi_), &still);
    }
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(static_cast<CURLM*>(multi_), &queued)) {
        // The result is read before Finish removes the handle, since the message does not survive
        // that removal.
        if (msg->msg == CURLMSG_DONE) Finish(msg->easy_handle, static_cast<int>(msg->data.result));
    }
    for (auto& [easy, running] : running_) {
        // A length of -1 means the server has not given one, and expectedBytes then keeps its
        // value.
        curl_off_t length = -1;
        if (curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK && length >= 0)
            running->transfer->expectedBytes = static_cast<long long>(length);
    }
}

void CurlHttpTransport::Finish(Easy easy, int code) {
    auto it = running_.find(easy);
    if (it == running_.end()) return;
    Running& r = *it->second;
    WebTransfer& t = *r.transfer;
    long status = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
    t.status = status;
    auto result = static_cast<CURLcode>(code);
    // Tested before the general case, because going over the cap in Write also arrives as an
    // ordinary curl error. Only here is the partial body thrown away; after other errors it stays.
    if (r.overCap || result == CURLE_FILESIZE_EXCEEDED) {
        t.error = "the answer is larger than " + std::to_string(t.options.maxBodyBytes) + " bytes";
        t.body.clear();
    } else if (result != CURLE_OK) {
        t.error = r.errorBuffer[0] ? std::string(r.errorBuffer) : std::string(curl_easy_strerror(result));
    } else if (status < 200 || status > 299) {
        t.error = "HTTP " + std::to_string(status);
    }
    t.done = true;
    // Last, because it destroys the Running that r refers to.
    Drop(easy);
}

void CurlHttpTransport::Drop(Easy easy) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), easy);
    curl_easy_cleanup(easy);
    running_.erase(easy);
}

}  // namespace engine::platform
