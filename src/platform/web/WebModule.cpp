/*
 * Runs web and file requests on the frame loop without blocking it. Send wraps each request in a
 * Transfer and starts it; Poll, hooked into each frame, then advances all of them: files by
 * slices, HTTP through one libcurl multi handle. Whatever the outcome, End records it in the
 * Transfer and frees the handles, and a later step of Poll hands it to Deliver, which posts the
 * final result and the callback to the world. The request itself shows only progress until then.
 */
#include "platform/web/WebModule.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <system_error>

#include "platform/engine/World.h"

namespace web {

namespace {

void GlobalInit() {
    static std::once_flag once;
    // libcurl's global setup has to come before its other calls and is needed once per process,
    // however many modules are created.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::string Lower(std::string s) {
    // The cast matters because tolower is undefined for negative char values.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Trim(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

bool IsFileAddress(const std::string& url) {
    return Lower(url.substr(0, 5)) == "file:";
}

// Loopback never goes through a proxy of the environment; the environment's own exceptions stay.
std::string NoProxyList() {
    std::string list = "localhost,127.0.0.1,::1";
    for (const char* name : {"no_proxy", "NO_PROXY"})
        if (const char* v = std::getenv(name); v && *v) return list + "," + v;
    return list;
}

}  // namespace

// The state of one request from Send to Deliver. libcurl keeps raw pointers to it and to its error
// buffer, so it lives on the heap and must not move while the handle exists.
struct WebModule::Transfer {
    WebRequestPtr request;
    std::int64_t sentFrame = 0;
    double startTime = 0;
    std::size_t maxBytes = 0;

    CURL* easy = nullptr;
    curl_slist* headerList = nullptr;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    std::string statusLine;
    // Tells a stop by WriteBody at the size limit from other write failures.
    bool tooLarge = false;

    bool isFile = false;
    std::ifstream file;
    std::uint64_t fileSize = 0;

    std::vector<std::uint8_t> body;
    std::map<std::string, std::string> headers;

    bool ended = false;
    WebRequest::Result result = WebRequest::Result::InProgress;
    std::string error;
    long responseCode = 0;
};

namespace {

size_t WriteBody(char* ptr, size_t size, size_t count, void* user) {
    auto* t = static_cast<WebModule::Transfer*>(user);
    size_t n = size * count;
    // Checked on every block, so the limit also holds when the server announces no length. A body
    // of exactly maxBytes is accepted.
    if (t->body.size() + n > t->maxBytes) {
        t->tooLarge = true;
        // Returning fewer bytes than were offered makes libcurl abort the transfer.
        return 0;
    }
    t->body.insert(t->body.end(), ptr, ptr + n);
    return n;
}

size_t WriteHeader(char* ptr, size_t size, size_t count, void* user) {
    auto* t = static_cast<WebModule::Transfer*>(user);
    size_t n = size * count;
    std::string_view line(ptr, n);
    if (line.substr(0, 5) == "HTTP/") {
        // A new response of a redirect chain starts over.
        t->statusLine = Trim(line);
        t->headers.clear();
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
        // Names are stored in lower case, so a lookup does not depend on how the server wrote
        // them.
        std::string name = Lower(Trim(line.substr(0, colon)));
        std::string value = Trim(line.substr(colon + 1));
        auto [it, added] = t->headers.emplace(name, value);
        // Repeated headers are joined in order of arrival: "a" and then "b" become "a, b".
        if (!added) it->second += ", " + value;
    }
    return n;
}

}  // namespace

WebModule::WebModule(engine::World& world) : world_(world) {
    GlobalInit();
    multi_ = curl_multi_init();
    // The hook captures this, so the module has to outlive the frames that run it.
    world_.AddFrameHook(engine::FramePhase::Animators, [this] { Poll(); });
}

WebModule::~WebModule() {
    // The easy handles must leave the multi handle before it is cleaned up. Answers not yet
    // delivered are dropped without a callback.
    for (auto& t : transfers_) Release(*t);
    transfers_.clear();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

WebRequestPtr WebModule::Get(std::string url, std::function<void(WebRequest&)> onComplete) {
    auto r = WebRequest::Get(std::move(url));
    // Set before sending, so the callback is in place whatever way the request ends.
    r->onComplete = std::move(onComplete);
    return Send(r);
}

WebRequestPtr WebModule::Send(WebRequestPtr request) {
    if (!request) return nullptr;
    // A second Send returns the same request unchanged, keeping its running or finished state.
    if (request->sent_) {
        world_.console().Warning("Web: a request is sent only once: " + request->url);
        return request;
    }
    request->sent_ = true;
    request->isDone = false;
    request->progress = 0;
    request->error.clear();
    request->result = WebRequest::Result::InProgress;

    auto t = std::make_unique<Transfer>();
    t->request = request;
    t->sentFrame = world_.time().frameCount;
    t->startTime = world_.time().realtimeSinceStartup;
    // A request can only lower the module's limit: with 10 MB in the settings, a request for 5 MB
    // gets 5, one for 20 gets 10, and 0 means the module's own.
    t->maxBytes = request->maxResponseBytes > 0
                      ? std::min(request->maxResponseBytes, settings_.maxResponseBytes)
                      : settings_.maxResponseBytes;
    t->isFile = IsFileAddress(request->url);
    if (t->isFile)
        StartFile(*t);
    else
        StartHttp(*t);
    // Added even when starting failed and the transfer has already ended, so that errors reach the
    // caller by the same route as answers.
    transfers_.push_back(std::move(t));
    return request;
}

void WebModule::StartHttp(Transfer& t) {
    const WebRequest& r = *t.request;
    t.easy = curl_easy_init();
    if (!t.easy) return End(t, WebRequest::Result::ConnectionError, "Cannot start the request");
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
    // Lets Poll find the Transfer again from a finished handle.
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Only web schemes are allowed here and, below, after a redirect, so a server cannot lead a
    // request to a local file; those go through StartFile alone.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, settings_.maxRedirects);
    curl_easy_setopt(e, CURLOPT_USERAGENT, settings_.userAgent.c_str());
    // libcurl copies string options, so the temporary list may go away after the call.
    curl_easy_setopt(e, CURLOPT_NOPROXY, NoProxyList().c_str());
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, WriteHeader);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    // Refuses early when the announced length is too large; WriteBody catches the rest.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.maxBytes));

    std::string method = r.method;
    for (char& c : method) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // A POST is sent as one even with an empty body; other methods such as PUT carry a body only
    // when there is one.
    if (method == "POST" || (method != "GET" && method != "HEAD" && !r.body.empty())) {
        // The size has to be set before the copy: libcurl then copies that many bytes, where it
        // would otherwise stop at the first zero byte.
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, r.body.c_str());
    }
    // HEAD needs its own option, because a mere change of the verb would leave libcurl waiting for
    // a body. Other verbs replace the name in the request line.
    if (method == "HEAD")
        curl_easy_setopt(e, CURLOPT_NOBODY, 1L);
    else if (method != "GET" && method != "POST")
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, method.c_str());

    for (const auto& [name, value] : r.headers)
        t.headerList = curl_slist_append(t.headerList, (name + ": " + value).c_str());
    // libcurl does not copy this list, so it stays in the Transfer until Release.
    if (t.headerList) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);

    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
        // The handle never joined the multi handle, so it is cleaned up here and cleared, which
        // keeps Release from removing it.
        curl_easy_cleanup(e);
        t.easy = nullptr;
        End(t, WebRequest::Result::ConnectionError, "Cannot start the request");
    }
}

void WebModule::StartFile(Transfer& t) {
    // libcurl's parser refuses a file address that names a host other than localhost.
    CURLU* u = curl_url();
    std::string path;
    CURLUcode rc = curl_url_set(u, CURLUPART_URL, t.request->url.c_str(), 0);
    if (rc == CURLUE_OK) {
        char* part = nullptr;
        // Decoding turns "%20" in the address into the space of the real file name.
        if (curl_url_get(u, CURLUPART_PATH, &part, CURLU_URLDECODE) == CURLUE_OK && part) path = part;
        curl_free(part);
    }
    curl_url_cleanup(u);
    if (rc != CURLUE_OK)
        return End(t, WebRequest::Result::ConnectionError,
                   std::string("Malformed address: ") + curl_url_strerror(rc));

    std::error_code ec;
    // The error code overload reports failure without throwing; a directory is refused as well.
    if (!std::filesystem::is_regular_file(path, ec))
        return End(t, WebRequest::Result::ConnectionError, "Couldn't open file " + path);
    t.fileSize = std::filesystem::file_size(path, ec);
    if (ec) return End(t, WebRequest::Result::ConnectionError, "Couldn't open file " + path);
    // Checked before the reserve below, so an oversized file costs no memory.
    if (t.fileSize > t.maxBytes)
        return End(t, WebRequest::Result::DataProcessingError,
                   "Response larger than " + std::to_string(t.maxBytes) + " bytes");
    t.file.open(path, std::ios::binary);
    if (!t.file) return End(t, WebRequest::Result::ConnectionError, "Couldn't open file " + path);
    t.request->expectedBytes = static_cast<std::int64_t>(t.fileSize);
    // Nothing is read yet; Poll takes the first slice.
    t.body.reserve(t.fileSize);
}

void WebModule::ReadFileSlice(Transfer& t) {
    std::uint64_t left = t.fileSize - t.body.size();
    // At least one byte is asked for, so a chunk setting of 0 still makes progress. A file of 250
    // bytes with chunks of 100 is read as 100, 100 and 50, with progress 0.4, 0.8 and 1.
    std::size_t n = static_cast<std::size_t>(
        std::min<std::uint64_t>(left, std::max<std::size_t>(1, settings_.fileChunkBytes)));
    size_t old = t.body.size();
    t.body.resize(old + n);
    t.file.read(reinterpret_cast<char*>(t.body.data() + old), static_cast<std::streamsize>(n));
    if (static_cast<std::size_t>(t.file.gcount()) != n) {
        // The file gave less than its measured size; only the bytes really read are kept.
        t.body.resize(old + static_cast<std::size_t>(t.file.gcount()));
        return End(t, WebRequest::Result::ConnectionError, "Couldn't read the file of " + t.request->url);
    }
    WebRequest& r = *t.request;
    r.downloadedBytes = t.body.size();
    if (t.fileSize > 0) r.progress = static_cast<float>(static_cast<double>(t.body.size()) / t.fileSize);
    // An empty file succeeds here on its first slice, with no bytes read.
    if (t.body.size() == t.fileSize) End(t, WebRequest::Result::Success, "");
}

void WebModule::FinishHttp(Transfer& t, int code) {
    // Read first, because End frees the handle.
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.responseCode);
    auto rc = static_cast<CURLcode>(code);
    if (rc == CURLE_OK) {
        // For libcurl a 404 is a completed transfer, so the status is judged here. The body and
        // headers are still delivered with the error.
        if (t.responseCode >= 400) {
            std::string status =
                t.statusLine.empty() ? "HTTP " + std::to_string(t.responseCode) : t.statusLine;
            return End(t, WebRequest::Result::ProtocolError, status);
        }
        return End(t, WebRequest::Result::Success, "");
    }
    if (t.tooLarge || rc == CURLE_FILESIZE_EXCEEDED)
        return End(t, WebRequest::Result::DataProcessingError,
                   "Response larger than " + std::to_string(t.maxBytes) + " bytes");
    End(t, WebRequest::Result::ConnectionError, t.errorBuffer[0] ? t.errorBuffer : curl_easy_strerror(rc));
}

void WebModule::End(Transfer& t, WebRequest::Result result, std::string error) {
    // The first outcome wins; later ones are ignored.
    if (t.ended) return;
    t.ended = true;
    t.result = result;
    t.error = std::move(error);
    Release(t);
}

// Stops the transfer at once; its answer waits in the transfer until delivered.
void WebModule::Release(Transfer& t) {
    if (t.easy) {
        // libcurl wants a handle removed from the multi handle before its cleanup. Cleared
        // pointers let the destructor call Release again after End.
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
        curl_easy_cleanup(t.easy);
        t.easy = nullptr;
    }
    if (t.headerList) {
        curl_slist_free_all(t.headerList);
        t.headerList = nullptr;
    }
    if (t.file.is_open()) t.file.close();
}

void WebModule::Deliver(Transfer& t) {
    // The closure takes the request pointer and the moved data with it, so it needs neither the
    // Transfer nor the module when it runs.
    world_.Post([request = t.request, result = t.result, error = std::move(t.error), code = t.responseCode,
                 body = std::move(t.body), headers = std::move(t.headers)]() mutable {
        WebRequest& r = *request;
        r.result = result;
        r.error = std::move(error);
        r.responseCode = code;
        r.downloadedBytes = body.size();
        r.data = std::move(body);
        r.responseHeaders = std::move(headers);
        r.Finish();
        // The callback is moved out before the call, so a closure that holds the request does not
        // keep it alive in a cycle.
        if (auto done = std::move(r.onComplete)) {
            r.onComplete = nullptr;
            done(r);
        }
    });
}

void WebModule::Poll() {
    if (transfers_.empty()) return;
    const double now = world_.time().realtimeSinceStartup;
    const std::int64_t frame = world_.time().frameCount;

    for (auto& p : transfers_) {
        Transfer& t = *p;
        // Already ended, only waiting for its delivery below.
        if (t.ended) continue;
        if (t.request->abortRequested_) {
            // An abort is checked before the timeout, and a timeout of 0 means no limit.
            End(t, WebRequest::Result::ConnectionError, "Request aborted");
        } else if (t.request->timeout > 0 && now - t.startTime >= t.request->timeout) {
            End(t, WebRequest::Result::ConnectionError, "Request timeout");
        } else if (t.isFile) {
            ReadFileSlice(t);
        }
    }

    auto* multi = static_cast<CURLM*>(multi_);
    int running = 0;
    // Does what can be done without waiting and returns, so the frame is not held up.
    curl_multi_perform(multi, &running);
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &queued)) {
        if (msg->msg != CURLMSG_DONE) continue;
        Transfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
        // The result code is passed by value because the message is no longer valid once End has
        // removed the handle.
        if (t && !t->ended) FinishHttp(*t, msg->data.result);
    }

    for (auto& p : transfers_) {
        Transfer& t = *p;
        if (t.ended || !t.easy) continue;
        curl_off_t got = 0, expected = -1;
        curl_easy_getinfo(t.easy, CURLINFO_SIZE_DOWNLOAD_T, &got);
        curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &expected);
        WebRequest& r = *t.request;
        r.downloadedBytes = static_cast<std::uint64_t>(std::max<curl_off_t>(0, got));
        // Stays -1 while the length is unknown, and progress is then left alone. With 50 of 200
        // bytes it is 0.25.
        r.expectedBytes = expected;
        if (expected > 0)
            r.progress = std::clamp(static_cast<float>(static_cast<double>(got) / expected), 0.0f, 1.0f);
    }

    // Answers of requests sent in this very frame wait for the next one.
    auto due = std::stable_partition(transfers_.begin(), transfers_.end(),
                                     [frame](const auto& t) { return !(t->ended && t->sentFrame < frame); });
    // Due transfers are taken out of the list before any is delivered, in the order they were
    // sent. One sent and ended in frame 10 is delivered in frame 11 at the earliest.
    std::vector<std::unique_ptr<Transfer>> done(std::make_move_iterator(due),
                                                std::make_move_iterator(transfers_.end()));
    transfers_.erase(due, transfers_.end());
    for (auto& t : done) Deliver(*t);
}

}  // namespace web
