#include "platform/engine/Preferences.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

Preferences::Preferences(fs::path file) : file_(std::move(file)) {
    std::ifstream in(file_);
    if (!in) return;
    std::stringstream ss;
    ss << in.rdbuf();
    auto j = nlohmann::json::parse(ss.str(), nullptr, false);
    bool ok = j.is_object();
    if (ok) {
        for (auto& [key, entry] : j.items()) {
            if (!entry.is_object() || entry.size() != 1) continue;
            auto it = entry.begin();
            if (it.key() == "int" && it->is_number_integer())
                values_[key] = it->get<int>();
            else if (it.key() == "float" && it->is_number())
                values_[key] = it->get<float>();
            else if (it.key() == "string" && it->is_string())
                values_[key] = it->get<std::string>();
        }
    } else {
        // Keep the unreadable file aside rather than overwrite it on the next save.
        std::error_code ec;
        fs::rename(file_, fs::path(file_.string() + ".bad"), ec);
        lastError_ = "preferences file unreadable, kept as " + file_.string() + ".bad";
    }
}

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return defaultValue;
}

bool Preferences::Save() {
    nlohmann::json j = nlohmann::json::object();
    for (auto& [key, v] : values_) {
        if (auto* i = std::get_if<int>(&v))
            j[key] = {{"int", *i}};
        else if (auto* f = std::get_if<float>(&v))
            j[key] = {{"float", *f}};
        else
            j[key] = {{"string", std::get<std::string>(v)}};
    }
    std::error_code ec;
    fs::create_directories(file_.parent_path(), ec);
    fs::path tmp = file_;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        if (!out) {
            lastError_ = "cannot write " + tmp.string();
            return false;
        }
        out << j.dump(1);
        if (!out) {
            lastError_ = "cannot write " + tmp.string();
            return false;
        }
    }
    fs::rename(tmp, file_, ec);
    if (ec) {
        lastError_ = "cannot replace " + file_.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace engine
