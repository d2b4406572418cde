/*
 * Runs HTTP transfers on one curl multi handle, stepped by poll. A request starts in running_;
 * when curl reports it finished, collectFinished fills in its result and moves it to ready_, and
 * deliverReady takes it out and runs the callback. Refused requests go straight to ready_, so they
 * are answered the same way. Each Request owns its curl handle, header list and buffers, and its
 * handle must leave the multi handle before the Request is destroyed.
 */
#include "engine/net/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <exception>
#include <mutex>

#include "engine/core/Log.h"

namespace engine {

// curl keeps raw pointers to this object and its error buffer, so it must not move while the
// transfer exists. The lists hold it by unique_ptr, which lets them shift their entries freely.
struct WebClient::Request {
    RequestId id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    Callback callback;
    WebResult result;
    std::size_t maxBody = 0;
    bool overflow = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    // The handle goes first because it still refers to the header list.
    ~Request() {
        if (easy) curl_easy_cleanup(easy);
        if (headers) curl_slist_free_all(headers);
    }
};

namespace {

CURLM* multiOf(void* m) { return static_cast<CURLM*>(m); }

void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Never returns 0, which curl would take as its default connect timeout or as no total limit at
// all: 0.0004 seconds becomes 1 ms.
long toMillis(double seconds) { return std::max(1L, static_cast<long>(seconds * 1000.0)); }

// Only the text is folded to lower case, so the prefix must be given in lower case.
bool startsWithNoCase(const std::string& text, const char* prefix) {
    std::size_t i = 0;
    for (; prefix[i]; ++i) {
        if (i >= text.size()) return false;
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

// Counts the body against its cap; returning less than asked makes curl end the transfer.
std::size_t WebClient::onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* request = static_cast<Request*>(user);
    const std::size_t n = size * count;
    // The check comes before the append, so the body never grows past the cap: with a cap of 10
    // and 8 bytes stored, a chunk of 3 is refused whole. The flag tells collectFinished why the
    // transfer broke off.
    if (request->result.body.size() + n > request->maxBody) {
        request->overflow = true;
        return 0;
    }
    request->result.body.append(data, n);
    return n;
}

WebClient::WebClient() {
    initCurlOnce();
    multi_ = curl_multi_init();
    // The client stays usable without the handle: start then refuses each request, and poll still
    // delivers those refusals.
    if (!multi_) Log::error("WebClient: could not create the transfer set");
}

// Handles are detached first, then the requests free them, and the multi handle is cleaned up
// last, the order curl asks for.
WebClient::~WebClient() {
    for (auto& r : running_)
        if (multi_ && r->easy) curl_multi_remove_handle(multiOf(multi_), r->easy);
    running_.clear();
    ready_.clear();
    if (multi_) curl_multi_cleanup(multiOf(multi_));
}

bool WebClient::isAllowedUrl(const std::string& url) {
    return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
}

WebClient::RequestId WebClient::get(const std::string& url, const WebRequestOptions& options,
                                    Callback callback) {
    return start(Method::Get, url, options, std::move(callback));
}

WebClient::RequestId WebClient::head(const std::string& url, const WebRequestOptions& options,
                                     Callback callback) {
    return start(Method::Head, url, options, std::move(callback));
}

WebClient::RequestId WebClient::downloadTexture(const std::string& url,
                                                const WebRequestOptions& options,
                                                Callback callback) {
    return start(Method::Get, url, options, std::move(callback));
}

// Returns an id in every case. The request either joins running_, where the next poll begins its
// transfer, or lands in ready_ with an error.
WebClient::RequestId WebClient::start(Method method, const std::string& url,
                                      const WebRequestOptions& options, Callback callback) {
    auto request = std::make_unique<Request>();
    request->id = nextId_++;
    request->callback = std::move(callback);
    request->result.url = url;
    request->maxBody = options.maxBodyBytes;
    // Copied now because the request is moved into a list before the id is returned.
    const RequestId id = request->id;

    // A refused request still answers through poll(), so callers see one path for failures.
    auto refuse = [&](const std::string& why) {
        request->result.error = why;
        Log::warning("WebClient: " + why + ": " + url);
        ready_.push_back(std::move(request));
        return id;
    };
    if (!isAllowedUrl(url)) return refuse("only http and https addresses are fetched");
    if (!multi_) return refuse("web requests are not available");
    request->easy = curl_easy_init();
    if (!request->easy) return refuse("web requests are not available");

    CURL* e = request->easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PRIVATE, request.get());
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, request->errorBuffer);
    // Keeps curl from using signals for timeouts, which would be unsafe in a process with several
    // threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // isAllowedUrl sees only the first address, so curl has to enforce the same schemes on
    // redirects.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, options.maxRedirects > 0 ? 1L : 0L);
    // A negative count is raised to 0, since curl reads -1 as unlimited redirects.
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, std::max(0L, options.maxRedirects));
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, toMillis(options.connectTimeoutSeconds));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, toMillis(options.totalTimeoutSeconds));
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, std::max(0L, options.lowSpeedBytesPerSecond));
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, std::max(0L, options.lowSpeedSeconds));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, request.get());
    curl_easy_setopt(e, CURLOPT_USERAGENT, "farmbook/1.0");
    if (method == Method::Head) curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    for (const auto& h : options.headers)
        request->headers = curl_slist_append(request->headers, h.c_str());
    // curl does not copy this list; it has to live as long as the handle, which is why the Request
    // owns it.
    if (request->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, request->headers);

    if (curl_multi_add_handle(multiOf(multi_), e) != CURLM_OK)
        return refuse("could not start the request");
    running_.push_back(std::move(request));
    return id;
}

// Finds a request in either list. One whose callback is running has already left both, so
// cancelling it from there returns false.
bool WebClient::cancel(RequestId id) {
    auto match = [id](const std::unique_ptr<Request>& r) { return r->id == id; };
    auto it = std::find_if(running_.begin(), running_.end(), match);
    if (it != running_.end()) {
        // Must come before the erase, which destroys the handle.
        curl_multi_remove_handle(multiOf(multi_), (*it)->easy);
        running_.erase(it);
        return true;
    }
    auto done = std::find_if(ready_.begin(), ready_.end(), match);
    if (done == ready_.end()) return false;
    ready_.erase(done);
    return true;
}

void WebClient::poll() {
    if (delivering_) return;  // a callback polling again must not reenter the delivery
    // Skips curl when nothing is in flight, but refused requests still get delivered below.
    if (multi_ && !running_.empty()) {
        int stillRunning = 0;
        curl_multi_perform(multiOf(multi_), &stillRunning);
        collectFinished();
    }
    deliverReady();
}

void WebClient::collectFinished() {
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multiOf(multi_), &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        // Handle and result code are copied out first, because the message is no longer valid once
        // the handle is removed from the multi handle.
        CURL* e = msg->easy_handle;
        const CURLcode code = msg->data.result;
        auto it = std::find_if(running_.begin(), running_.end(),
                               [e](const std::unique_ptr<Request>& r) { return r->easy == e; });
        if (it == running_.end()) continue;
        Request& r = **it;
        curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &r.result.status);
        char* type = nullptr;
        // The string belongs to curl and goes away with the handle, so it is copied into the
        // result.
        if (curl_easy_getinfo(e, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type)
            r.result.contentType = type;
        char* where = nullptr;
        if (curl_easy_getinfo(e, CURLINFO_EFFECTIVE_URL, &where) == CURLE_OK && where)
            r.result.url = where;
        // Tested before the curl code, because curl reports the stopped transfer only as a write
        // error. The partial body is dropped, while an HTTP error below keeps its body.
        if (r.overflow) {
            r.result.error = "body larger than " + std::to_string(r.maxBody) + " bytes";
            r.result.body.clear();
        } else if (code != CURLE_OK) {
            // curl may leave the buffer empty; the general text for the code is used then.
            r.result.error = r.errorBuffer[0] ? r.errorBuffer : curl_easy_strerror(code);
        } else if (r.result.status >= 400) {
            r.result.error = "HTTP error " + std::to_string(r.result.status);
        }
        curl_multi_remove_handle(multiOf(multi_), e);
        // Only the pointer moves, so the erase that follows removes an empty slot and the request
        // itself stays alive.
        ready_.push_back(std::move(*it));
        running_.erase(it);
    }
}

void WebClient::deliverReady() {
    delivering_ = true;
    // Callbacks may start or cancel requests, so take one at a time from the front.
    while (!ready_.empty()) {
        // The request leaves the list before its callback runs, so changes the callback makes to
        // ready_ cannot touch it. A request refused during a callback joins the end and is
        // answered in this same loop.
        std::unique_ptr<Request> r = std::move(ready_.front());
        ready_.erase(ready_.begin());
        if (!r->callback) continue;
        // An exception must not escape: it would leave delivering_ set, and every later poll would
        // return at once.
        try {
            r->callback(r->result);
        } catch (const std::exception& ex) {
            Log::error(std::string("WebClient: a request callback failed: ") + ex.what());
        } catch (...) {
            Log::error("WebClient: a request callback failed");
        }
    }
    delivering_ = false;
}

// Covers finished requests still awaiting delivery too; inside its own callback a request no
// longer counts as pending.
bool WebClient::isPending(RequestId id) const {
    auto match = [id](const std::unique_ptr<Request>& r) { return r->id == id; };
    return std::any_of(running_.begin(), running_.end(), match) ||
           std::any_of(ready_.begin(), ready_.end(), match);
}

std::size_t WebClient::pendingCount() const { return running_.size() + ready_.size(); }

bool WebClient::waitAll(double maxWallSeconds) {
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                        std::chrono::duration<double>(maxWallSeconds));
    // Polling before the clock is checked delivers refused requests even with a wait of 0 seconds.
    poll();
    while (pendingCount() > 0) {
        const auto now = Clock::now();
        if (now >= end) return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now);
        // Rounds up like a ceiling and caps each wait: 30.6 ms left waits up to 31, 250 ms up to
        // 100. Socket activity ends the wait sooner.
        const int waitMs = static_cast<int>(std::min<long long>(left.count() + 1, 100));
        if (multi_ && !running_.empty())
            curl_multi_poll(multiOf(multi_), nullptr, 0, waitMs, nullptr);
        poll();
    }
    return true;
}

}  // namespace engine
