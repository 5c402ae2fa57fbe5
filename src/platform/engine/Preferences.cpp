/*
 * Loads typed preferences from a JSON file into a map in memory and writes that map back whole.
 * The constructor passes the file's text to Read, which splits the entries into values and
 * problems, and a problem sends the file to KeepAside before a save can replace it. If it cannot
 * be kept, holdSaves_ makes Save refuse until the file is gone from its place. The getters look
 * only at the map.
 */
#include "platform/engine/Preferences.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/engine/ResourceFiles.h"
#include "platform/json/Parse.h"
#include "platform/json/TokenConversion.h"
#include "platform/json/Writer.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

using Json = nlohmann::ordered_json;

// Copies kept of unreadable files, each start's one beside the earlier ones. Past this many something
// other than a bad start is wrong; the file is then left where it is and saves are held back.
constexpr int kMaxKeptCopies = 1000;
// Problems named in the warning; the kept copy holds them all.
constexpr std::size_t kProblemsNamed = 5;

// The entry's value, or the reason it cannot be taken.
bool ReadEntry(const Json& entry, Preferences::Value& out, std::string& problem) {
    // Exactly one member is required, because its key is the type tag; with two, the type would be
    // ambiguous.
    if (!entry.is_object() || entry.size() != 1) {
        problem = "is not {\"int\" | \"float\" | \"string\": value}";
        return false;
    }
    const auto it = entry.begin();
    const Json& value = it.value();
    // The token itself must be an integer: {"int": 3} passes, while {"int": 3.0} matches no branch
    // and is reported at the end. FitWhole then refuses a number that int cannot hold.
    if (it.key() == "int" && value.is_number_integer()) {
        json::detail::Whole whole;
        int number = 0;
        if (!json::detail::TokenToWhole(value, whole, problem) ||
            !json::detail::FitWhole(whole, number, problem))
            return false;
        out = number;
        return true;
    }
    // Strings are let in here because a float that is not finite is stored as text such as "NaN".
    // A plain {"float": 3} is taken too.
    if (it.key() == "float" && (value.is_number() || value.is_string())) {
        double number = 0.0;
        float single = 0.0f;
        if (!json::detail::TokenToDouble(value, number, problem) ||
            !json::detail::DoubleToFloat(number, single, problem))
            return false;
        out = single;
        return true;
    }
    if (it.key() == "string" && value.is_string()) {
        out = value.get<std::string>();
        return true;
    }
    problem = "holds " + json::detail::Describe(entry) + ", not a value of its type";
    return false;
}

// The first name of .bad, .bad.2, .bad.3, ... that is free; empty when all are taken.
fs::path FreeCopyName(const fs::path& file) {
    for (int n = 1; n <= kMaxKeptCopies; ++n) {
        fs::path candidate = file.string() + ".bad" + (n == 1 ? "" : "." + std::to_string(n));
        std::error_code ec;
        // A name whose existence cannot be checked counts as taken, so the search goes on to the
        // next number.
        if (!fs::exists(candidate, ec) && !ec) return candidate;
    }
    return {};
}

}  // namespace

// Needs no file and changes no store. The two early returns leave `readable` false, which later
// decides between moving the file and copying it; from then on a bad entry costs only itself.
Preferences::Contents Preferences::Read(std::string_view text) {
    Contents contents;
    Json document;
    std::string problem;
    if (!json::ParseText(text, document, problem)) {
        contents.problems.push_back("not valid JSON: " + problem);
        return contents;
    }
    if (!document.is_object()) {
        contents.problems.push_back("not a JSON object");
        return contents;
    }
    contents.readable = true;
    for (auto it = document.begin(); it != document.end(); ++it) {
        Value value;
        if (ReadEntry(it.value(), value, problem))
            contents.values[it.key()] = std::move(value);
        else
            contents.problems.push_back("\"" + it.key() + "\" " + problem);
    }
    return contents;
}

Preferences::Preferences(fs::path file) : file_(std::move(file)) {
    std::string text;
    if (!ReadTextFile(file_, text)) return;
    Contents read = Read(text);
    // The good entries are taken over even when others failed, so one bad entry does not reset the
    // rest to defaults.
    values_ = std::move(read.values);
    if (!read.problems.empty()) KeepAside(read);
}

// Expects at least one problem, since it takes the first without checking. It leaves either a kept
// copy or holdSaves_ set, and a message in lastError_ in both cases.
void Preferences::KeepAside(const Contents& read) {
    std::string why = read.problems.front();
    for (std::size_t i = 1; i < read.problems.size() && i < kProblemsNamed; ++i)
        why += "; " + read.problems[i];
    // With 7 problems the loop names 5 and this adds "; and 2 more".
    if (read.problems.size() > kProblemsNamed)
        why += "; and " + std::to_string(read.problems.size() - kProblemsNamed) + " more";
    const std::string what =
        read.readable ? "preferences file partly unreadable (" : "preferences file unreadable (";

    std::error_code ec;
    const fs::path kept = FreeCopyName(file_);
    if (!kept.empty()) {
        // An unreadable file moves aside; a partly readable one is copied, the entries read stay in use.
        if (read.readable)
            fs::copy_file(file_, kept, fs::copy_options::none, ec);
        else
            fs::rename(file_, kept, ec);
    }
    // An empty `kept` means no name was free, and `ec` that the copy or move failed. Either way
    // the only full copy is still at file_, so saving has to be held back.
    if (kept.empty() || ec) {
        holdSaves_ = true;
        lastError_ =
            what + why + "); it could not be kept aside (" +
            (kept.empty() ? std::to_string(kMaxKeptCopies) + " copies are there already" : ec.message()) +
            "), so it is not saved over: move " + file_.string() + " away to save preferences again";
        return;
    }
    lastError_ = what + why + "), kept as " + kept.string();
}

// The stored type must match exactly, as nothing is converted: after SetFloat("x", 2), GetInt("x",
// 7) gives 7. The other getters follow the same rule.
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
    if (holdSaves_) {
        std::error_code ec;
        // A failed check counts as the file still being there, so doubt never leads to overwriting
        // it.
        if (fs::exists(file_, ec) || ec) {
            lastError_ =
                "not saved: " + file_.string() + " could not be read and is kept as it is; move it away";
            return false;
        }
        // The file was moved away while the program ran, so saves work again without a restart.
        holdSaves_ = false;
    }
    Json j = Json::object();
    for (auto& [key, v] : values_) {
        Json entry = Json::object();
        if (auto* i = std::get_if<int>(&v))
            entry["int"] = *i;
        else if (auto* f = std::get_if<float>(&v))
            entry["float"] = json::detail::FloatToJson(*f);
        else
            entry["string"] = std::get<std::string>(v);
        json::detail::AppendMember(j, key, std::move(entry));
    }
    std::error_code ec;
    // The result is not looked at here: if the folder is missing, opening the temporary file below
    // fails and is reported.
    fs::create_directories(file_.parent_path(), ec);
    // The text goes to a neighbouring file first, so a failed write leaves the old preferences in
    // place. Being in the same folder lets the rename replace the file in one step.
    fs::path tmp = file_;
    tmp += ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        if (!out) {
            lastError_ = "cannot write " + tmp.string();
            return false;
        }
        // With `replace`, bytes that are not valid UTF-8 become the replacement character; the
        // default handler would throw out of Save.
        out << j.dump(1, ' ', false, Json::error_handler_t::replace);
        if (!out) {
            lastError_ = "cannot write " + tmp.string();
            return false;
        }
    }
    // The block above has ended, so the stream is closed before the file takes its final name.
    fs::rename(tmp, file_, ec);
    if (ec) {
        lastError_ = "cannot replace " + file_.string() + ": " + ec.message();
        return false;
    }
    return true;
}

}  // namespace engine
