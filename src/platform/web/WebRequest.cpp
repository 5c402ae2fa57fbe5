/*
 * Builds GET and POST requests as plain data for a later WebModule::Send, and looks up headers of
 * the answer.
 */
#include "platform/web/WebRequest.h"

#include <cctype>

namespace web {

WebRequestPtr WebRequest::Get(std::string url) {
    auto r = std::make_shared<WebRequest>();
    r->url = std::move(url);
    return r;
}

WebRequestPtr WebRequest::Post(std::string url, std::string body, std::string contentType) {
    auto r = Get(std::move(url));
    r->method = "POST";
    r->body = std::move(body);
    // An empty contentType adds no header at all.
    if (!contentType.empty()) r->headers.emplace_back("Content-Type", std::move(contentType));
    return r;
}

// Keys of responseHeaders are lower case, so "Content-Type" is looked up as "content-type".
std::string WebRequest::GetResponseHeader(const std::string& name) const {
    std::string key = name;
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto it = responseHeaders.find(key);
    return it == responseHeaders.end() ? std::string() : it->second;
}

}  // namespace web
