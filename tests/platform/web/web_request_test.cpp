// Web requests: file addresses, loopback HTTP, progress, failures, and the frame they are answered in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "LoopbackServer.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/web/WebModule.h"
#include "support/WorldTest.h"

using namespace engine;
using web::WebModule;
using web::WebRequest;
using webtest::LoopbackServer;

namespace {

// Real sockets answer after an unknown number of frames; a budget this large only runs out on a fault.
constexpr int kNetBudget = 500000;

// Shared steps for the web tests: the world's own WebModule, files in that world's data directory,
// and a send that steps frames until the answer is in.
class WebTest : public testsupport::WorldTest {
protected:
    WebModule& web() { return world().Module<WebModule>(); }

    // Binary mode keeps the size on disk equal to `content`, which the byte counts below rely on.
    // The temporary stream closes at the end of its statement, so the file is complete when the
    // path is returned.
    std::string WriteFile(const std::string& name, const std::string& content) {
        auto path = world().dataDir() / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }
    static std::string FileUrl(const std::string& path) { return "file://" + path; }

    // Sends and steps until answered; network requests get no timeout so that fast frames cannot meet one.
    web::WebRequestPtr Run(web::WebRequestPtr r) {
        r->timeout = 0;
        web().Send(r);
        // EXPECT, because gtest's fatal checks cannot be used in a function that returns a value.
        // When the budget runs out the caller gets an unfinished request.
        EXPECT_TRUE(RunUntil([&] { return r->isDone; }, kNetBudget));
        return r;
    }
};

// With 10 bytes per slice, 35 bytes take four steps: 10, 20, 30 and 35 bytes read, so progress
// goes 10/35, 20/35, 30/35, 1.
TEST_F(WebTest, FileAddressIsReadInSlicesWithProgressAndAnsweredLater) {
    const std::string content(35, 'x');
    std::string path = WriteFile("bundle.bin", content);
    web().settings().fileChunkBytes = 10;

    int calls = 0;
    auto r = web().Get(FileUrl(path), [&](WebRequest& done) {
        ++calls;
        EXPECT_TRUE(done.isDone);
    });
    EXPECT_FALSE(r->isDone);
    EXPECT_EQ(r->progress, 0.0f);

    std::vector<float> seen;
    // The cap of 10 ends the loop if the request never finishes; the size check below then reports
    // it.
    while (!r->isDone && seen.size() < 10) {
        Step();
        seen.push_back(r->progress);
    }
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_FLOAT_EQ(seen[0], 10.0f / 35);
    EXPECT_FLOAT_EQ(seen[2], 30.0f / 35);
    EXPECT_EQ(seen[3], 1.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(r->succeeded());
    EXPECT_EQ(r->text(), content);
    EXPECT_EQ(r->expectedBytes, 35);
    EXPECT_EQ(web().activeCount(), 0u);
    // Further frames must not run the callback again.
    Step(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(WebTest, FileAddressWithEscapesAndLocalhost) {
    std::string path = WriteFile("a b.json", "{\"k\":1}");
    // The data directory's path starts with a slash, so the first address has an empty host. That
    // and "localhost" must both mean this machine, and %20 must become the space in the file's
    // name.
    for (std::string url : {"file://" + (world().dataDir() / "a%20b.json").string(),
                            "file://localhost" + (world().dataDir() / "a%20b.json").string()}) {
        auto r = web().Get(url);
        Step();
        ASSERT_TRUE(r->isDone) << url;
        EXPECT_TRUE(r->succeeded()) << url << ": " << r->error;
        EXPECT_EQ(r->text(), "{\"k\":1}");
    }
}

// A request sent inside a frame, even one that could end at once, is answered in the next frame's
// completions pass; a routine can wait for it.
class Fetcher : public Component {
public:
    std::string url;
    // Set by the test after AddComponent, together with `url`; both must be in place before Start
    // runs in a later step.
    WebModule* web = nullptr;
    // Frame numbers, -1 until the event has happened.
    std::int64_t sentFrame = -1, answeredFrame = -1, resumedFrame = -1;
    std::string text;

protected:
    void Start() override { StartCoroutine(Fetch()); }
    Routine Fetch() {
        sentFrame = world().time().frameCount;
        auto r = web->Get(url, [this](WebRequest&) { answeredFrame = world().time().frameCount; });
        co_await r;
        resumedFrame = world().time().frameCount;
        // Written last, because the test takes a non-empty text as the sign that the routine has
        // finished. The file must therefore not be empty.
        text = r->text();
    }
};

TEST_F(WebTest, AnsweredInALaterFrameAndAwaitable) {
    auto* f = world().CreateGameObject("Fetcher")->AddComponent<Fetcher>();
    f->web = &web();
    f->url = FileUrl(WriteFile("small.txt", "hello"));
    ASSERT_TRUE(RunUntil([&] { return !f->text.empty(); }, 10));
    EXPECT_EQ(f->text, "hello");
    // Sent in frame N, answered in N+1, and the waiting routine goes on in N+2.
    EXPECT_EQ(f->answeredFrame, f->sentFrame + 1);
    EXPECT_EQ(f->resumedFrame, f->answeredFrame + 1);
}

TEST_F(WebTest, FailuresAreErrorTextsAnsweredInALaterFrame) {
    struct Case {
        std::string url;
        std::string errorPart;
    };
    // In order: a file that does not exist, a directory, a file address with a foreign host, an
    // unsupported scheme, and a port without a listener. "rotocol" leaves out the first letter so
    // that either case of it matches.
    std::vector<Case> cases = {
        {FileUrl((world().dataDir() / "missing.json").string()), "Couldn't open file"},
        {FileUrl(world().dataDir().string()), "Couldn't open file"},
        {"file://otherhost/etc/hostname", "Malformed address"},
        {"ftp://127.0.0.1/x", "rotocol"},
        {"http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/", "Couldn't connect"},
    };
    for (const auto& c : cases) {
        bool called = false;
        auto r = web().Get(c.url, [&](WebRequest&) { called = true; });
        // Get has already sent the request, so the time limit is lifted here, before the first
        // step.
        r->timeout = 0;
        // Even an address that can be rejected on sight must not call back from inside Get.
        EXPECT_FALSE(called);
        ASSERT_TRUE(RunUntil([&] { return r->isDone; }, kNetBudget)) << c.url;
        EXPECT_TRUE(called);
        EXPECT_EQ(r->result, WebRequest::Result::ConnectionError) << c.url;
        EXPECT_NE(r->error.find(c.errorPart), std::string::npos) << c.url << ": " << r->error;
    }
}

TEST_F(WebTest, HttpGetAndPostOverLoopback) {
    LoopbackServer server([](const std::string& req) {
        // rfind with position 0 tests only the start of the string, so this picks the answer by
        // method.
        if (req.rfind("POST", 0) == 0)
            return LoopbackServer::Answer{LoopbackServer::Http(201, "Created", "ok")};
        return LoopbackServer::Answer{LoopbackServer::Http(200, "OK", "{\"countryCode\":\"VN\"}",
                                                           "Content-Type: application/json\r\n")};
    });
    auto get = Run(WebRequest::Get(server.Url("/json?fields=countryCode")));
    EXPECT_TRUE(get->succeeded()) << get->error;
    EXPECT_EQ(get->responseCode, 200);
    EXPECT_EQ(get->text(), "{\"countryCode\":\"VN\"}");
    // Header names are looked up without regard to case.
    EXPECT_EQ(get->GetResponseHeader("content-type"), "application/json");
    EXPECT_EQ(get->GetResponseHeader("Content-Type"), "application/json");
    EXPECT_EQ(get->progress, 1.0f);

    auto post = Run(WebRequest::Post(server.Url("/form"), "a=1&b=2"));
    EXPECT_TRUE(post->succeeded()) << post->error;
    EXPECT_EQ(post->responseCode, 201);

    // The order is fixed: Run waits for the first answer before the second request is sent, and
    // the server records a request before answering it.
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].rfind("GET /json?fields=countryCode HTTP/1.1\r\n", 0), 0u);
    EXPECT_NE(requests[1].find("Content-Type: application/x-www-form-urlencoded"), std::string::npos);
    EXPECT_EQ(requests[1].substr(requests[1].size() - 7), "a=1&b=2");
}

TEST_F(WebTest, HttpErrorStatusIsAnErrorWithTheCodeAndKeepsTheBody) {
    LoopbackServer server([](const std::string&) {
        return LoopbackServer::Answer{LoopbackServer::Http(404, "Not Found", "no such page")};
    });
    auto r = Run(WebRequest::Get(server.Url("/nothing")));
    // The exchange itself worked, so this is not a ConnectionError: the status line becomes the
    // error text and the body stays readable.
    EXPECT_EQ(r->result, WebRequest::Result::ProtocolError);
    EXPECT_EQ(r->responseCode, 404);
    EXPECT_EQ(r->error, "HTTP/1.1 404 Not Found");
    EXPECT_EQ(r->text(), "no such page");
}

TEST_F(WebTest, DownloadProgressMovesBeforeTheEnd) {
    // Declared before the server, because the handler reads it by reference on the server's
    // thread, which is joined when the server is destroyed.
    const std::string body(1000, 'b');
    LoopbackServer server([&](const std::string&) {
        std::string all = LoopbackServer::Http(200, "OK", body);
        size_t cut = all.size() - 600;  // 400 body bytes first, the rest once released
        return LoopbackServer::Answer{all.substr(0, cut), all.substr(cut)};
    });
    auto r = WebRequest::Get(server.Url("/bundle"));
    r->timeout = 0;
    web().Send(r);
    ASSERT_TRUE(RunUntil([&] { return r->progress > 0; }, kNetBudget));
    // The kernel may hand over the first 400 bytes in pieces: some of them, never more.
    EXPECT_LE(r->progress, 0.4f);
    // The full size is known from Content-Length while 600 body bytes are still held back.
    EXPECT_EQ(r->expectedBytes, 1000);
    EXPECT_FALSE(r->isDone);
    server.Release();
    ASSERT_TRUE(RunUntil([&] { return r->isDone; }, kNetBudget));
    EXPECT_TRUE(r->succeeded()) << r->error;
    EXPECT_EQ(r->data.size(), 1000u);
}

TEST_F(WebTest, TimeoutCountsTheWorldsRealTimeAndAbortEndsAtOnce) {
    LoopbackServer server([](const std::string&) { return LoopbackServer::Answer{"", "", true}; });
    auto slow = WebRequest::Get(server.Url("/silent"));
    slow->timeout = 1.0f;
    web().Send(slow);
    world().time().timeScale = 0;  // a paused game still times out
    // Steps 29 and 31 bracket the one-second limit, so the numbers depend on a frame of about a
    // thirtieth of a second.
    Step(29);
    EXPECT_FALSE(slow->isDone);
    Step(2);
    ASSERT_TRUE(slow->isDone);
    EXPECT_EQ(slow->error, "Request timeout");
    EXPECT_EQ(slow->result, WebRequest::Result::ConnectionError);

    auto aborted = web().Get(server.Url("/silent"));
    // Nothing releases the server, so an end within the next step can only come from the abort.
    aborted->Abort();
    Step();
    ASSERT_TRUE(aborted->isDone);
    EXPECT_EQ(aborted->error, "Request aborted");
    EXPECT_EQ(web().activeCount(), 0u);
}

TEST_F(WebTest, TooLargeAnswersFail) {
    LoopbackServer server([](const std::string&) {
        return LoopbackServer::Answer{LoopbackServer::Http(200, "OK", std::string(5000, 'z'))};
    });
    // The limit covers both kinds of address: the HTTP body and the file are 5000 bytes each, five
    // times what is allowed.
    web().settings().maxResponseBytes = 1000;
    auto http = Run(WebRequest::Get(server.Url("/big")));
    EXPECT_EQ(http->result, WebRequest::Result::DataProcessingError);
    EXPECT_NE(http->error.find("larger than 1000"), std::string::npos) << http->error;

    auto file = Run(WebRequest::Get(FileUrl(WriteFile("big.bin", std::string(5000, 'z')))));
    EXPECT_EQ(file->result, WebRequest::Result::DataProcessingError);
}

TEST_F(WebTest, EachWorldAnswersOnlyItsOwnRequests) {
    std::string url = FileUrl(WriteFile("shared.txt", "same"));
    testsupport::TestWorld other;
    auto mine = web().Get(url);
    auto theirs = other->Module<WebModule>().Get(url);
    // Only the other world's frames run here, so the request sent through this world's module must
    // stay open although both read the same file.
    other.Step(2);
    EXPECT_TRUE(theirs->isDone);
    EXPECT_FALSE(mine->isDone);
    Step();
    EXPECT_TRUE(mine->isDone);

    // A request is sent once; a second send changes nothing.
    web().Send(mine);
    EXPECT_EQ(web().activeCount(), 0u);
    EXPECT_TRUE(log().Contains("sent only once"));
}

}  // namespace
