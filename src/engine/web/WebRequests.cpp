#include "engine/web/WebRequests.h"

#include <cctype>

#include "engine/Engine.h"
#include "engine/platform/CurlHttpTransport.h"

namespace engine {

WebRequests::WebRequests(std::unique_ptr<platform::HttpTransport> transport) : transport_(std::move(transport)) {}
WebRequests::~WebRequests() = default;

platform::HttpTransport& WebRequests::transport() {
    if (!transport_) transport_ = std::make_unique<platform::CurlHttpTransport>();
    return *transport_;
}

WebRequest WebRequests::Get(const std::string& url, const WebRequestOptions& options) {
    WebTransfer t;
    t.url = url;
    t.options = options;
    return Engine::Current().web().Start(std::move(t));
}

WebRequest WebRequests::PostForm(const std::string& url, const Form& fields, const WebRequestOptions& options) {
    WebTransfer t;
    t.url = url;
    t.method = WebTransfer::Method::PostForm;
    t.formBody = EncodeForm(fields);
    t.options = options;
    return Engine::Current().web().Start(std::move(t));
}

WebRequest WebRequests::Start(WebTransfer transfer) {
    auto shared = std::make_shared<WebTransfer>(std::move(transfer));
    if (std::string problem = CheckAddress(shared->url, shared->options); !problem.empty()) {
        shared->error = problem;
        shared->done = true;
        return WebRequest(shared);
    }
    transport().Start(shared);
    return WebRequest(shared);
}

void WebRequests::Poll() {
    if (transport_ && transport_->activeCount() > 0) transport_->Poll();
}

size_t WebRequests::activeCount() const { return transport_ ? transport_->activeCount() : 0; }

std::string WebRequests::EncodeForm(const Form& fields) {
    auto escape = [](std::string& out, const std::string& s) {
        static const char* hex = "0123456789ABCDEF";
        for (unsigned char c : s) {
            if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
                out += static_cast<char>(c);
            } else {
                out += '%';
                out += hex[c >> 4];
                out += hex[c & 15];
            }
        }
    };
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out += '&';
        escape(out, name);
        out += '=';
        escape(out, value);
    }
    return out;
}

std::string WebRequests::CheckAddress(const std::string& url, const WebRequestOptions& options) {
    auto startsWith = [&url](std::string_view prefix) {
        if (url.size() < prefix.size()) return false;
        for (size_t i = 0; i < prefix.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != prefix[i]) return false;
        return true;
    };
    if (startsWith("https://")) return url.size() > 8 ? "" : "no host in " + url;
    if (startsWith("http://")) {
        if (!options.allowPlainHttp) return "plain HTTP is not allowed: " + url;
        return url.size() > 7 ? "" : "no host in " + url;
    }
    return "unsupported address: " + url;
}

}  // namespace engine
