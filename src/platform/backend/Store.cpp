/*
 * Keeps accounts, sessions, key-value data, currency balances, catalogue, inventory and statistics
 * in SQL tables, with statements meant for both SQLite and PostgreSQL. A call checks its input
 * against the settings, throws RequestError on a refusal, and otherwise reads or writes through
 * db_, often returning JSON. Nothing here begins or commits a transaction, yet many methods write
 * in several steps or throw after a write, so the caller must wrap a request in one transaction
 * and roll it back on an exception. Leaderboard reads go through the in-memory index_ where
 * possible; SetStatistic queues its changes in moves_, and Committed applies them after the
 * commit.
 */
#include "platform/backend/Store.h"

#include <algorithm>

#include "platform/backend/Errors.h"
#include "platform/backend/RequestError.h"
#include "platform/backend/TimeText.h"

namespace backend {

namespace {

using nlohmann::json;

// The tables, for both engines: @INT@ is a 64-bit integer type, @ROWID@ the column that keeps the order of
// insertion where it is read back (SQLite has its own rowid).
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS counters(name TEXT PRIMARY KEY, value @INT@ NOT NULL);
CREATE TABLE IF NOT EXISTS accounts(
    @ROWID@id TEXT PRIMARY KEY,
    custom_id TEXT UNIQUE,
    facebook_id TEXT UNIQUE,
    display_name TEXT UNIQUE,
    created @INT@ NOT NULL,
    last_login @INT@ NOT NULL);
CREATE TABLE IF NOT EXISTS title_data(key TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS player_data(
    account TEXT NOT NULL REFERENCES accounts(id),
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    updated @INT@ NOT NULL,
    PRIMARY KEY(account, key));
CREATE TABLE IF NOT EXISTS publisher_data(
    account TEXT NOT NULL REFERENCES accounts(id),
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY(account, key));
CREATE TABLE IF NOT EXISTS balances(
    account TEXT NOT NULL REFERENCES accounts(id),
    currency TEXT NOT NULL,
    amount @INT@ NOT NULL CHECK(amount >= 0),
    PRIMARY KEY(account, currency));
CREATE TABLE IF NOT EXISTS catalog_items(
    @ROWID@catalog TEXT NOT NULL,
    item_id TEXT NOT NULL,
    display_name TEXT NOT NULL,
    prices TEXT NOT NULL,
    grants TEXT NOT NULL,
    PRIMARY KEY(catalog, item_id));
CREATE TABLE IF NOT EXISTS inventory(
    @ROWID@instance_id TEXT PRIMARY KEY,
    account TEXT NOT NULL REFERENCES accounts(id),
    catalog TEXT NOT NULL,
    item_id TEXT NOT NULL,
    purchased @INT@ NOT NULL,
    currency TEXT NOT NULL,
    price @INT@ NOT NULL);
CREATE INDEX IF NOT EXISTS inventory_by_account ON inventory(account);
CREATE TABLE IF NOT EXISTS statistics(
    account TEXT NOT NULL REFERENCES accounts(id),
    name TEXT NOT NULL,
    value @INT@ NOT NULL,
    reached @INT@ NOT NULL,
    PRIMARY KEY(account, name));
CREATE INDEX IF NOT EXISTS statistics_by_rank ON statistics(name, value DESC, reached, account);
CREATE TABLE IF NOT EXISTS receipts(
    transaction_id TEXT PRIMARY KEY,
    account TEXT NOT NULL REFERENCES accounts(id),
    item_id TEXT NOT NULL,
    redeemed @INT@ NOT NULL);
CREATE TABLE IF NOT EXISTS sessions(
    ticket TEXT PRIMARY KEY,
    account TEXT NOT NULL REFERENCES accounts(id),
    last_use @INT@ NOT NULL);
CREATE INDEX IF NOT EXISTS sessions_by_use ON sessions(last_use);
)sql";

// Fills the two placeholders of kSchema by plain text replacement, so a token must not appear in
// the schema with any other meaning.
std::string SchemaFor(Database::Engine engine) {
    const bool postgres = engine == Database::Engine::PostgreSQL;
    std::string schema = kSchema;
    const auto put = [&](const std::string& token, const std::string& text) {
        // The search resumes behind the inserted text, so a replacement is not scanned again; with
        // an empty text it resumes at the same offset, which now holds what followed the token.
        for (auto at = schema.find(token); at != std::string::npos; at = schema.find(token, at + text.size()))
            schema.replace(at, token.size(), text);
    };
    put("@INT@", postgres ? "BIGINT" : "INTEGER");
    // The token stands directly before the first column, so the PostgreSQL text brings its own
    // comma and line break, while for SQLite the empty text leaves the column list as it is.
    put("@ROWID@", postgres ? "rowid BIGSERIAL,\n    " : "");
    // Two processes that start at once must not create the same table together.
    return postgres ? "SELECT pg_advisory_xact_lock(7315046);" + schema : schema;
}

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// An empty map gives {} rather than null, because the result starts as an object; AmountsFromText
// reads the same form back.
json AmountsJson(const std::map<std::string, std::int64_t>& amounts) {
    json object = json::object();
    for (const auto& [currency, amount] : amounts) object[currency] = amount;
    return object;
}

// Lenient reader for the stored price and grant texts: it returns an empty map where the text is
// not an object and leaves out entries that are not integers. For example {"GO":5,"GE":1.5} yields
// GO = 5 alone.
std::map<std::string, std::int64_t> AmountsFromText(const std::string& text) {
    std::map<std::string, std::int64_t> amounts;
    // The false turns off parse exceptions; a malformed text gives a discarded value, which fails
    // the is_object test below.
    const auto parsed = json::parse(text, nullptr, false);
    if (!parsed.is_object()) return amounts;
    for (const auto& [currency, amount] : parsed.items()) {
        if (amount.is_number_integer()) amounts[currency] = amount.get<std::int64_t>();
    }
    return amounts;
}

void CheckKey(const std::string& key, const Settings& settings) {
    if (key.empty()) throw RequestError(errors::InvalidParams, "a data key must not be empty");
    // The message quotes at most the first 32 bytes, since the key being refused may be very long.
    Store::CheckSize("the key " + Quoted(key.substr(0, 32)), key, settings.maxKeyBytes, "maxKeyBytes");
}

// A data update's entry: true when its value removes the key, false when it sets a text.
bool RemovesKey(const std::string& key, const json& value, const Settings& settings) {
    // The key is checked before the value is looked at, so a removal with an empty or oversized
    // key is refused as well.
    CheckKey(key, settings);
    if (value.is_null()) return true;
    if (!value.is_string())
        throw RequestError(errors::InvalidParams, "the value of " + Quoted(key) + " must be a text or null");
    // Past the string test get_ref cannot throw, and the size is measured on the text itself
    // without copying it.
    Store::CheckSize("the value of " + Quoted(key), value.get_ref<const std::string&>(),
                     settings.maxValueBytes, "maxValueBytes");
    return false;
}

// Both ends are excluded: with a ceiling of 100 the amounts 1 to 99 pass, while 0, negative
// amounts and 100 are refused. It bounds a single change; the total is bounded separately in
// Credit.
void CheckAmount(std::int64_t amount, std::int64_t ceiling) {
    if (amount <= 0 || amount >= ceiling) {
        throw RequestError(errors::InvalidAmount,
                           "the amount must be above 0 and below " + std::to_string(ceiling));
    }
}

}  // namespace

Store::Store(Database& db, const Settings& settings, RandomId& random)
    : db_(db), settings_(settings), random_(random) {}

void Store::CheckSize(const std::string& what, const std::string& text, std::size_t limit,
                      const char* setting) {
    // The limit itself is allowed: with a limit of 10 a text of 10 bytes passes and one of 11
    // throws. Bytes are counted, not characters, so accented letters in UTF-8 weigh more than one.
    if (text.size() <= limit) return;
    throw RequestError(errors::TooLarge, what + " is " + std::to_string(text.size()) +
                                             " bytes, more than the limit of " + std::to_string(limit) +
                                             " (the service's " + setting + ")");
}

// Running it again on a filled database keeps the tables, as the statements say IF NOT EXISTS. For
// the same reason a column added to kSchema does not reach a table that already exists; that needs
// a statement of its own.
void Store::CreateSchema() {
    db_.Execute(SchemaFor(db_.engine()).c_str());
    // The version is written after the tables, so a failure that throws while creating them does
    // not leave the new version recorded.
    db_.SetSchemaVersion(kSchemaVersion);
}

std::int64_t Store::SchemaVersion() {
    return db_.SchemaVersion();
}

// Accounts.

std::optional<Store::Account> Store::FindAccount(const std::string& accountId) {
    auto row = db_.Prepare(
        "SELECT id, custom_id, facebook_id, display_name, created, last_login FROM accounts WHERE id = ?");
    row.With(accountId);
    if (!row.Step()) return std::nullopt;
    Account account;
    account.id = row.Text(0);
    // The three nullable columns become empty optionals, which lets LinkFacebook tell an account
    // without an identity from one that has it. The indexes follow the column order of the SELECT,
    // so both must change together.
    if (!row.IsNull(1)) account.customId = row.Text(1);
    if (!row.IsNull(2)) account.facebookId = row.Text(2);
    if (!row.IsNull(3)) account.displayName = row.Text(3);
    account.created = row.Integer(4);
    account.lastLogin = row.Integer(5);
    return account;
}

// For callers that cannot go on without the account: an unknown id ends the request with
// AccountNotFound instead of an empty optional.
Store::Account Store::RequireAccount(const std::string& accountId) {
    auto account = FindAccount(accountId);
    if (!account) throw RequestError(errors::AccountNotFound, "no player has the id " + Quoted(accountId));
    return *account;
}

// The column is UNIQUE, so one Step is enough: there is at most one match. Accounts without a
// custom id hold NULL, which equals no bound text.
std::optional<std::string> Store::FindByCustomId(const std::string& customId) {
    auto row = db_.Prepare("SELECT id FROM accounts WHERE custom_id = ?");
    if (!row.With(customId).Step()) return std::nullopt;
    return row.Text(0);
}

std::optional<std::string> Store::FindByFacebookId(const std::string& facebookId) {
    auto row = db_.Prepare("SELECT id FROM accounts WHERE facebook_id = ?");
    if (!row.With(facebookId).Step()) return std::nullopt;
    return row.Text(0);
}

// Inserts the account and one balance row for each configured currency, then returns the new id.
// It does not look for an existing holder of either identity; a duplicate violates the UNIQUE
// columns, so look it up first with FindByCustomId or FindByFacebookId.
std::string Store::CreateAccount(const std::optional<std::string>& customId,
                                 const std::optional<std::string>& facebookId, std::int64_t now) {
    // Draws again until the id is free. The primary key remains the final guard if another
    // connection takes the same id between this read and the insert.
    std::string id = random_.Next(8);
    while (FindAccount(id)) id = random_.Next(8);
    // The display name starts as NULL rather than an empty text: UNIQUE admits many NULLs, but a
    // second empty name would collide with the first.
    db_.Prepare(
           "INSERT INTO accounts(id, custom_id, facebook_id, display_name, created, last_login) "
           "VALUES(?, ?, ?, NULL, ?, ?)")
        .With(id, customId, facebookId, now, now)
        .Run();
    for (const auto& [currency, amount] : settings_.initialBalances) {
        // A negative starting balance in the settings is raised to 0, because the table's
        // CHECK(amount >= 0) would reject it and with it the new account.
        db_.Prepare("INSERT INTO balances(account, currency, amount) VALUES(?, ?, ?)")
            .With(id, currency, std::max<std::int64_t>(amount, 0))
            .Run();
    }
    return id;
}

void Store::SetLastLogin(const std::string& accountId, std::int64_t now) {
    db_.Prepare("UPDATE accounts SET last_login = ? WHERE id = ?").With(now, accountId).Run();
}

// Without force, both sides must be free: the identity must have no other holder and the account
// no other identity. With force, the identity is taken from its holder and replaces whatever the
// account had.
void Store::LinkFacebook(const std::string& accountId, const std::string& facebookId, bool force) {
    const Account account = RequireAccount(accountId);
    const auto holder = FindByFacebookId(facebookId);
    // Linking the same pair again succeeds without a write, whatever force says. An empty holder
    // compares unequal to any id, so a free identity goes on to the checks below.
    if (holder == accountId) return;
    if (holder && !force) {
        throw RequestError(errors::LinkedAccountAlreadyClaimed,
                           "this social identity is linked to another player");
    }
    if (account.facebookId && !force) {
        throw RequestError(errors::AccountAlreadyLinked, "this player is linked to another social identity");
    }
    // The former holder must let go first: facebook_id is UNIQUE, so setting it on the new account
    // while the old row still has it would fail.
    if (holder) db_.Prepare("UPDATE accounts SET facebook_id = NULL WHERE id = ?").With(*holder).Run();
    db_.Prepare("UPDATE accounts SET facebook_id = ? WHERE id = ?").With(facebookId, accountId).Run();
}

void Store::SetDisplayName(const std::string& accountId, const std::string& name) {
    auto holder = db_.Prepare("SELECT id FROM accounts WHERE display_name = ?");
    if (holder.With(name).Step()) {
        // Setting one's own current name again is accepted and writes nothing; the same name held
        // by another account is refused. The UNIQUE column backs this read up against a name taken
        // in between.
        if (holder.Text(0) == accountId) return;
        throw RequestError(errors::NameNotAvailable, "the display name " + Quoted(name) + " is taken");
    }
    db_.Prepare("UPDATE accounts SET display_name = ? WHERE id = ?").With(name, accountId).Run();
}

std::vector<PlayerProfile> Store::AllPlayers() {
    std::vector<PlayerProfile> players;
    // Several accounts may share one creation time; rowid then puts them in the order of
    // insertion, so the list is stable from call to call.
    auto rows =
        db_.Prepare("SELECT id, display_name, created, last_login FROM accounts ORDER BY created, rowid");
    while (rows.Step()) players.push_back({rows.Text(0), rows.Text(1), rows.Integer(2), rows.Integer(3)});
    return players;
}

// Sessions.

void Store::OpenSession(const std::string& ticketDigest, const std::string& accountId, std::int64_t now,
                        std::int64_t idleSeconds) {
    // Opening a session also sweeps out the expired ones of all accounts, which keeps the table
    // from growing without a separate job. With now = 1000 and idleSeconds = 300, a session last
    // used at 699 goes and one at 700 stays, the same border as in TakeSession.
    db_.Prepare("DELETE FROM sessions WHERE last_use < ?").With(now - idleSeconds).Run();
    // A digest that is already stored is handed to the given account with a fresh time instead of
    // failing on the primary key.
    db_.Prepare(
           "INSERT INTO sessions(ticket, account, last_use) VALUES(?, ?, ?) "
           "ON CONFLICT(ticket) DO UPDATE SET account = excluded.account, last_use = excluded.last_use")
        .With(ticketDigest, accountId, now)
        .Run();
}

// Returns the session's account and renews its idle time; despite the name, the row stays. An
// unknown ticket and an expired one both give an empty result.
std::optional<std::string> Store::TakeSession(const std::string& ticketDigest, std::int64_t now,
                                              std::int64_t idleSeconds) {
    // Test and renewal are one statement, so a concurrent sweep cannot remove the session between
    // them. An expired row does not match the WHERE and therefore is not revived by being asked
    // for.
    auto row =
        db_.Prepare("UPDATE sessions SET last_use = ? WHERE ticket = ? AND last_use >= ? RETURNING account");
    if (!row.With(now, ticketDigest, now - idleSeconds).Step()) return std::nullopt;
    return row.Text(0);
}

// Title data.

json Store::TitleData(const std::optional<std::vector<std::string>>& keys) {
    json data = json::object();
    // No list means all keys, whereas an empty list means none and gives {}. PlayerData,
    // PublisherData and Statistics draw the same distinction.
    if (!keys) {
        auto rows = db_.Prepare("SELECT key, value FROM title_data ORDER BY key");
        while (rows.Step()) data[rows.Text(0)] = rows.Text(1);
        return data;
    }
    for (const auto& key : *keys) {
        auto row = db_.Prepare("SELECT value FROM title_data WHERE key = ?");
        // A requested key that is not stored is left out of the answer, not reported as null or as
        // an error.
        if (row.With(key).Step()) data[key] = row.Text(0);
    }
    return data;
}

bool Store::HasTitleData(const std::string& key) {
    return db_.Prepare("SELECT 1 FROM title_data WHERE key = ?").With(key).Step();
}

void Store::PutTitleData(const std::string& key, const std::string& text) {
    // The key obeys the same rules as a player's data keys: not empty and at most maxKeyBytes
    // long.
    CheckKey(key, settings_);
    db_.Prepare(
           "INSERT INTO title_data(key, value) VALUES(?, ?) ON CONFLICT(key) DO UPDATE SET value = "
           "excluded.value")
        .With(key, text)
        .Run();
}

// Player data and publisher data.

json Store::PlayerData(const std::string& accountId, const std::optional<std::vector<std::string>>& keys) {
    json data = json::object();
    // Shared by both branches, so each SELECT that feeds it must return key, value and updated in
    // exactly this order.
    auto add = [&data](Statement& row) {
        data[row.Text(0)] = {{"Value", row.Text(1)}, {"LastUpdated", FormatTime(row.Integer(2))}};
    };
    if (!keys) {
        auto rows = db_.Prepare("SELECT key, value, updated FROM player_data WHERE account = ? ORDER BY key");
        rows.With(accountId);
        while (rows.Step()) add(rows);
        return data;
    }
    for (const auto& key : *keys) {
        auto row = db_.Prepare("SELECT key, value, updated FROM player_data WHERE account = ? AND key = ?");
        if (row.With(accountId, key).Step()) add(row);
    }
    return data;
}

// Bounds the work of one request, removals included, and runs before the first statement. Exactly
// maxKeysPerRequest keys are still allowed.
void Store::CheckKeyCount(std::size_t keys) const {
    if (keys > settings_.maxKeysPerRequest)
        throw RequestError(errors::TooLarge, "an update of " + std::to_string(keys) +
                                                 " keys is over the limit of " +
                                                 std::to_string(settings_.maxKeysPerRequest) +
                                                 " a request (maxKeysPerRequest); save fewer at once");
}

// Counts what the account holds after the update's writes, so additions, replacements and removals
// are judged by their net result. With a limit of 100 and 99 stored keys, adding two and removing
// one leaves 100 and passes. Because the rows are already written when it throws, its message
// holds only once the caller rolls the transaction back.
void Store::CheckPlayerKeys(const char* table, const std::string& accountId) {
    // A table name cannot be bound as a parameter, so it is joined into the SQL. Pass a literal
    // from the code, as both callers do, and no text from a request.
    auto row = db_.Prepare(std::string("SELECT COUNT(*) FROM ") + table + " WHERE account = ?");
    row.With(accountId).Step();
    const auto count = static_cast<std::size_t>(row.Integer(0));
    if (count > settings_.maxKeysPerPlayer)
        throw RequestError(errors::TooLarge, "the update would keep " + std::to_string(count) +
                                                 " keys, over the limit of " +
                                                 std::to_string(settings_.maxKeysPerPlayer) +
                                                 " a player (maxKeysPerPlayer); nothing was changed");
}

// Applies data first and keysToRemove second, so a key named in both ends up removed. Entries are
// checked as they are reached: a bad value in the third one throws after the first two were
// written, and the caller's rollback has to undo those.
void Store::UpdatePlayerData(const std::string& accountId, const json& data,
                             const std::vector<std::string>& keysToRemove, std::int64_t now) {
    CheckKeyCount(data.size() + keysToRemove.size());
    for (const auto& [key, value] : data.items()) {
        if (RemovesKey(key, value, settings_)) {
            db_.Prepare("DELETE FROM player_data WHERE account = ? AND key = ?").With(accountId, key).Run();
        } else {
            // RemovesKey has thrown for anything but a text or null, so the value is a string
            // here. Borrowed refers to the string inside data, which outlives this statement.
            db_.Prepare(
                   "INSERT INTO player_data(account, key, value, updated) VALUES(?, ?, ?, ?) "
                   "ON CONFLICT(account, key) DO UPDATE SET value = excluded.value, updated = "
                   "excluded.updated")
                .With(accountId, key, Statement::Borrowed{value.get_ref<const std::string&>()}, now)
                .Run();
        }
    }
    for (const auto& key : keysToRemove) {
        db_.Prepare("DELETE FROM player_data WHERE account = ? AND key = ?").With(accountId, key).Run();
    }
    // An update made of keysToRemove alone cannot raise the count, so it is not measured; a player
    // already over a lowered limit can still delete keys this way.
    if (!data.empty()) CheckPlayerKeys("player_data", accountId);
}

json Store::PublisherData(const std::string& accountId, const std::optional<std::vector<std::string>>& keys) {
    json data = json::object();
    if (!keys) {
        auto rows = db_.Prepare("SELECT key, value FROM publisher_data WHERE account = ? ORDER BY key");
        rows.With(accountId);
        while (rows.Step()) data[rows.Text(0)] = rows.Text(1);
        return data;
    }
    for (const auto& key : *keys) {
        auto row = db_.Prepare("SELECT value FROM publisher_data WHERE account = ? AND key = ?");
        if (row.With(accountId, key).Step()) data[key] = row.Text(0);
    }
    return data;
}

// Follows UpdatePlayerData step by step, with the same limits and the same precedence of removals,
// but on a table that keeps no time of change. A rule changed in one usually has to change in the
// other.
void Store::UpdatePublisherData(const std::string& accountId, const json& data,
                                const std::vector<std::string>& keysToRemove) {
    CheckKeyCount(data.size() + keysToRemove.size());
    for (const auto& [key, value] : data.items()) {
        if (RemovesKey(key, value, settings_)) {
            db_.Prepare("DELETE FROM publisher_data WHERE account = ? AND key = ?")
                .With(accountId, key)
                .Run();
        } else {
            db_.Prepare(
                   "INSERT INTO publisher_data(account, key, value) VALUES(?, ?, ?) "
                   "ON CONFLICT(account, key) DO UPDATE SET value = excluded.value")
                .With(accountId, key, Statement::Borrowed{value.get_ref<const std::string&>()})
                .Run();
        }
    }
    for (const auto& key : keysToRemove) {
        db_.Prepare("DELETE FROM publisher_data WHERE account = ? AND key = ?").With(accountId, key).Run();
    }
    if (!data.empty()) CheckPlayerKeys("publisher_data", accountId);
}

// Virtual currencies.

void Store::RequireCurrency(const std::string& currency) {
    if (!settings_.initialBalances.contains(currency)) {
        throw RequestError(errors::InvalidVirtualCurrency,
                           "the title has no virtual currency " + Quoted(currency));
    }
}

std::int64_t Store::Balance(const std::string& accountId, const std::string& currency) {
    auto row = db_.Prepare("SELECT amount FROM balances WHERE account = ? AND currency = ?");
    // No row counts as 0. This covers a currency configured after the account was created, whose
    // row first appears with a Credit.
    return row.With(accountId, currency).Step() ? row.Integer(0) : 0;
}

json Store::Balances(const std::string& accountId) {
    json balances = json::object();
    // The settings drive the list, not the table: each configured currency appears, with 0 if it
    // has no row, and a stored balance of a currency no longer configured is left out.
    for (const auto& [currency, start] : settings_.initialBalances) {
        balances[currency] = Balance(accountId, currency);
    }
    return balances;
}

// Adds without checking the currency or the sign; AddCurrency, PutCatalogItem and GrantCurrencies
// see to that for their paths. The returned number is the new balance.
std::int64_t Store::Credit(const std::string& accountId, const std::string& currency, std::int64_t amount) {
    const std::int64_t balance = Balance(accountId, currency);
    // Written as a subtraction so that the sum is not formed before it is known to fit, which
    // could overflow 64 bits. With maxBalance 1000 and a balance of 900, adding 100 passes and
    // adding 101 throws.
    if (amount > settings_.maxBalance - balance) {
        throw RequestError(errors::BalanceLimitExceeded,
                           "the balance of " + currency + " would pass its limit");
    }
    db_.Prepare(
           "INSERT INTO balances(account, currency, amount) VALUES(?, ?, ?) "
           "ON CONFLICT(account, currency) DO UPDATE SET amount = excluded.amount")
        .With(accountId, currency, balance + amount)
        .Run();
    return balance + amount;
}

// Expects an amount above 0, which SubtractCurrency and Purchase ensure. Spending the whole
// balance is allowed and leaves 0.
std::int64_t Store::Debit(const std::string& accountId, const std::string& currency, std::int64_t amount) {
    const std::int64_t balance = Balance(accountId, currency);
    if (amount > balance) {
        throw RequestError(errors::InsufficientFunds, "the balance of " + currency + " is " +
                                                          std::to_string(balance) + ", less than " +
                                                          std::to_string(amount));
    }
    // A plain UPDATE suffices where Credit needs an insert: a positive amount that passed the test
    // above means a positive balance, so the row exists.
    db_.Prepare("UPDATE balances SET amount = ? WHERE account = ? AND currency = ?")
        .With(balance - amount, accountId, currency)
        .Run();
    return balance - amount;
}

std::int64_t Store::AddCurrency(const std::string& accountId, const std::string& currency,
                                std::int64_t amount) {
    // The currency is checked before the amount, so a request wrong in both respects reports the
    // unknown currency. Purchases and grants do not come through here and are not bound by
    // currencyCeiling.
    RequireCurrency(currency);
    CheckAmount(amount, settings_.currencyCeiling);
    return Credit(accountId, currency, amount);
}

std::int64_t Store::SubtractCurrency(const std::string& accountId, const std::string& currency,
                                     std::int64_t amount) {
    RequireCurrency(currency);
    CheckAmount(amount, settings_.currencyCeiling);
    return Debit(accountId, currency, amount);
}

// Catalogues and inventory.

void Store::PutCatalogItem(const CatalogItem& item) {
    if (item.catalog.empty() || item.itemId.empty()) {
        throw RequestError(errors::InvalidParams, "a catalogue item needs a catalogue and an item id");
    }
    // Prices and grants are checked completely before the write. Zero is accepted in both: a price
    // of 0 makes the item free, and a grant of 0 is skipped by GrantCurrencies.
    for (const auto* amounts : {&item.prices, &item.grants}) {
        for (const auto& [currency, amount] : *amounts) {
            RequireCurrency(currency);
            if (amount < 0) throw RequestError(errors::InvalidAmount, "a price or grant must not be below 0");
        }
    }
    // Updating an item in place, rather than deleting and inserting it, keeps its rowid and so its
    // position in CatalogItems.
    db_.Prepare(
           "INSERT INTO catalog_items(catalog, item_id, display_name, prices, grants) VALUES(?, ?, ?, ?, ?) "
           "ON CONFLICT(catalog, item_id) DO UPDATE SET display_name = excluded.display_name, "
           "prices = excluded.prices, grants = excluded.grants")
        .With(item.catalog, item.itemId, item.displayName, AmountsJson(item.prices).dump(),
              AmountsJson(item.grants).dump())
        .Run();
}

std::optional<CatalogItem> Store::FindCatalogItem(const std::string& catalog, const std::string& itemId) {
    auto row = db_.Prepare(
        "SELECT display_name, prices, grants FROM catalog_items WHERE catalog = ? AND item_id = ?");
    if (!row.With(catalog, itemId).Step()) return std::nullopt;
    // The fields are filled by position, so this list depends on the order in which CatalogItem
    // declares its members.
    return CatalogItem{catalog, itemId, row.Text(0), AmountsFromText(row.Text(1)),
                       AmountsFromText(row.Text(2))};
}

json Store::CatalogItems(const std::string& catalog) {
    json items = json::array();
    auto rows = db_.Prepare(
        "SELECT item_id, display_name, prices, grants FROM catalog_items WHERE catalog = ? ORDER BY rowid");
    rows.With(catalog);
    while (rows.Step()) {
        items.push_back({{"ItemId", rows.Text(0)},
                         {"CatalogVersion", catalog},
                         {"DisplayName", rows.Text(1)},
                         {"VirtualCurrencyPrices", AmountsJson(AmountsFromText(rows.Text(2)))},
                         {"Grants", AmountsJson(AmountsFromText(rows.Text(3)))}});
    }
    return items;
}

// Credits the currencies one after another. If the second would pass maxBalance, Credit throws
// with the first already written, so the grant is whole only inside the caller's transaction.
void Store::GrantCurrencies(const std::string& accountId, const CatalogItem& item) {
    for (const auto& [currency, amount] : item.grants) {
        if (amount > 0) Credit(accountId, currency, amount);
    }
}

// Records one owned copy and returns it with the same fields as an entry of Inventory; keep the
// two in step. Owning the same item several times is normal, since each copy has its own instance
// id.
json Store::AddInstance(const std::string& accountId, const CatalogItem& item, const std::string& currency,
                        std::int64_t price, std::int64_t now) {
    const std::string instanceId = random_.Next(8);
    db_.Prepare(
           "INSERT INTO inventory(instance_id, account, catalog, item_id, purchased, currency, price) "
           "VALUES(?, ?, ?, ?, ?, ?, ?)")
        .With(instanceId, accountId, item.catalog, item.itemId, now, currency, price)
        .Run();
    return {{"ItemId", item.itemId},          {"ItemInstanceId", instanceId},
            {"CatalogVersion", item.catalog}, {"PurchaseDate", FormatTime(now)},
            {"UnitCurrency", currency},       {"UnitPrice", price}};
}

// Checks currency, item and price before it touches any balance, then debits, grants and records
// the instance. These writes must commit together, or a player could pay without receiving the
// item.
json Store::Purchase(const std::string& accountId, const std::string& catalog, const std::string& itemId,
                     const std::string& currency, std::int64_t price, std::int64_t now) {
    RequireCurrency(currency);
    const auto item = FindCatalogItem(catalog, itemId);
    if (!item) {
        throw RequestError(errors::ItemNotFound,
                           "the catalogue " + Quoted(catalog) + " has no item " + Quoted(itemId));
    }
    const auto listed = item->prices.find(currency);
    if (listed == item->prices.end()) {
        throw RequestError(errors::WrongVirtualCurrency,
                           "the item " + Quoted(itemId) + " is not sold for " + currency);
    }
    // The caller states the price it expects, and the catalogue decides. If an item rose from 100
    // to 120 meanwhile, a request with 100 fails instead of silently costing 120.
    if (listed->second != price) {
        throw RequestError(errors::WrongPrice, "the item " + Quoted(itemId) + " costs " +
                                                   std::to_string(listed->second) + " " + currency +
                                                   ", not " + std::to_string(price));
    }
    // The debit comes before the grants, so an item cannot pay for itself: with a balance of 50, a
    // price of 100 and a grant of 200 in the same currency, the purchase fails for lack of funds.
    if (price > 0) Debit(accountId, currency, price);
    GrantCurrencies(accountId, *item);
    return AddInstance(accountId, *item, currency, price, now);
}

json Store::RedeemReceipt(const std::string& accountId, const std::string& catalog, const std::string& itemId,
                          const std::string& receipt, std::int64_t now) {
    const auto item = FindCatalogItem(catalog, itemId);
    if (!item) {
        throw RequestError(errors::ItemNotFound,
                           "the catalogue " + Quoted(catalog) + " has no item " + Quoted(itemId));
    }
    // A verifier set in the settings replaces the built-in check completely. Either one must
    // supply the id that identifies the store transaction, as the receipts table relies on it to
    // spot a repeat.
    const auto verified = settings_.receiptVerifier
                              ? settings_.receiptVerifier(receipt, itemId, accountId)
                              : settings_.VerifyStoreReceipt(receipt, itemId, accountId);
    if (!verified.ok) throw RequestError(errors::InvalidReceipt, verified.error);
    // The key decides, not a read before: two processes redeeming one receipt at once grant it once.
    db_.Prepare(
           "INSERT INTO receipts(transaction_id, account, item_id, redeemed) VALUES(?, ?, ?, ?) "
           "ON CONFLICT(transaction_id) DO NOTHING")
        .With(verified.id, accountId, itemId, now)
        .Run();
    // Read Changes directly after the insert, before another statement alters it. Zero means the
    // transaction id was already present, no matter which account redeemed it.
    if (db_.Changes() == 0)
        throw RequestError(errors::ReceiptAlreadyUsed, "this store purchase was already granted");
    // The receipt row is already written here. Should a grant throw at the balance limit, the
    // rollback must remove that row too, or the receipt would count as used with nothing granted.
    GrantCurrencies(accountId, *item);
    return AddInstance(accountId, *item, "", 0, now);
}

json Store::Inventory(const std::string& accountId) {
    json items = json::array();
    auto rows = db_.Prepare(
        "SELECT item_id, instance_id, catalog, purchased, currency, price FROM inventory WHERE account = ? "
        "ORDER BY rowid");
    rows.With(accountId);
    while (rows.Step()) {
        items.push_back({{"ItemId", rows.Text(0)},
                         {"ItemInstanceId", rows.Text(1)},
                         {"CatalogVersion", rows.Text(2)},
                         {"PurchaseDate", FormatTime(rows.Integer(3))},
                         {"UnitCurrency", rows.Text(4)},
                         {"UnitPrice", rows.Integer(5)}});
    }
    return items;
}

// Statistics and leaderboards.

std::int64_t Store::NextSequence(const char* counter) {
    auto row = db_.Prepare(
        "INSERT INTO counters(name, value) VALUES(?, 1) ON CONFLICT(name) DO UPDATE SET value = "
        "counters.value + 1 "
        "RETURNING value");
    row.With(counter).Step();
    return row.Integer(0);
}

json Store::Statistics(const std::string& accountId, const std::optional<std::vector<std::string>>& names) {
    json statistics = json::array();
    if (!names) {
        auto rows = db_.Prepare("SELECT name, value FROM statistics WHERE account = ? ORDER BY name");
        rows.With(accountId);
        while (rows.Step())
            statistics.push_back({{"StatisticName", rows.Text(0)}, {"Value", rows.Integer(1)}});
        return statistics;
    }
    // The result follows the order of the request, and a name asked for twice appears twice,
    // because this is an array and not an object. Names without a value are left out.
    for (const auto& name : *names) {
        auto row = db_.Prepare("SELECT value FROM statistics WHERE account = ? AND name = ?");
        if (row.With(accountId, name).Step())
            statistics.push_back({{"StatisticName", name}, {"Value", row.Integer(0)}});
    }
    return statistics;
}

// Replaces the value, whether higher or lower than before, and stamps it with a new sequence
// number. That number breaks ties on the leaderboard: of two equal values, the one reached first
// ranks higher.
void Store::SetStatistic(const std::string& accountId, const std::string& name, std::int64_t value) {
    if (name.empty()) throw RequestError(errors::InvalidParams, "a statistic name must not be empty");
    CheckSize("the statistic name " + Quoted(name.substr(0, 32)), name, settings_.maxKeyBytes, "maxKeyBytes");
    auto current = db_.Prepare("SELECT value, reached FROM statistics WHERE account = ? AND name = ?");
    std::optional<LeaderboardIndex::Entry> old;
    if (current.With(accountId, name).Step()) {
        // Sending the same value again must not take a new sequence number, or the player would
        // fall behind others with an equal value.
        if (current.Integer(0) == value) return;
        old = LeaderboardIndex::Entry{current.Integer(0), current.Integer(1), accountId};
    }
    const std::int64_t reached = NextSequence("statistics");
    db_.Prepare(
           "INSERT INTO statistics(account, name, value, reached) VALUES(?, ?, ?, ?) "
           "ON CONFLICT(account, name) DO UPDATE SET value = excluded.value, reached = excluded.reached")
        .With(accountId, name, value, reached)
        .Run();
    // The index is not changed yet, since the transaction may still be rolled back. A board that
    // is not loaded needs no move: Board will read it from the table when it is first asked for.
    if (index_.Has(name)) moves_.push_back({name, std::move(old), {value, reached, accountId}});
}

// Call it once the transaction has committed. The moves run in the order they were made, which
// matters when one player's statistic changed twice: going from 10 to 20 to 30, the second move
// looks for the entry 20 that the first one put there.
void Store::Committed() {
    for (const auto& move : moves_) index_.Move(move.name, move.old ? &*move.old : nullptr, move.now);
    moves_.clear();
}

// Returns the index with the named board loaded, or null when the database gives no data version;
// callers must then answer with SQL. Boards load on first use, one name at a time.
const LeaderboardIndex* Store::Board(const std::string& name) {
    const auto version = db_.DataVersion();
    // Shared by processes that cannot tell each other's commits: the database's index orders every read.
    if (!version) return nullptr;
    if (*version != dataVersion_) {
        // Another connection has committed: its statistics may have moved.
        index_.Clear();
        dataVersion_ = *version;
    }
    if (!index_.Has(name)) {
        std::vector<LeaderboardIndex::Entry> entries;
        // No ORDER BY: the entries reach Load in whatever order the database yields them.
        auto rows = db_.Prepare("SELECT value, reached, account FROM statistics WHERE name = ?");
        rows.With(name);
        while (rows.Step()) entries.push_back({rows.Integer(0), rows.Integer(1), rows.Text(2)});
        index_.Load(name, entries);
    }
    return &index_;
}

// Entries from place start onwards, best first, where 0 is the top. The SQL branch must sort
// exactly as the index does, or the answer would depend on which of the two served it.
std::vector<LeaderboardIndex::Entry> Store::Page(const std::string& name, std::int64_t start,
                                                 std::int64_t count) {
    if (const LeaderboardIndex* board = Board(name)) return board->Page(name, start, count);
    std::vector<LeaderboardIndex::Entry> entries;
    // A negative LIMIT means no limit in SQLite and is an error in PostgreSQL, so such a count is
    // answered here with an empty page.
    if (count <= 0) return entries;
    auto rows = db_.Prepare(
        "SELECT value, reached, account FROM statistics WHERE name = ? ORDER BY value DESC, reached "
        "LIMIT ? OFFSET ?");
    rows.With(name, count, start);
    while (rows.Step()) entries.push_back({rows.Integer(0), rows.Integer(1), rows.Text(2)});
    return entries;
}

std::int64_t Store::BoardSize(const std::string& name) {
    if (const LeaderboardIndex* board = Board(name)) return board->Size(name);
    auto row = db_.Prepare("SELECT COUNT(*) FROM statistics WHERE name = ?");
    return row.With(name).Step() ? row.Integer(0) : 0;
}

// Counts the entries ahead, which is the zero-based place. With (value, reached) pairs (50, 3),
// (40, 5) and (40, 9), the last has place 2: one higher value and one equal value reached earlier.
std::int64_t Store::PlaceOf(const std::string& name, std::int64_t value, std::int64_t reached) {
    if (const LeaderboardIndex* board = Board(name)) return board->PlaceOf(name, value, reached);
    auto row = db_.Prepare(
        "SELECT COUNT(*) FROM statistics WHERE name = ? AND (value > ? OR (value = ? AND reached < ?))");
    return row.With(name, value, value, reached).Step() ? row.Integer(0) : 0;
}

// Adds names and running positions to a page. Positions are counted up from start, not looked up,
// so start must not be negative and must be the true place of the first entry.
json Store::RankedEntries(const std::string& name, std::int64_t start, std::int64_t count) {
    json entries = json::array();
    std::int64_t position = start;
    for (const auto& entry : Page(name, start, count)) {
        auto account = db_.Prepare("SELECT display_name FROM accounts WHERE id = ?");
        account.With(entry.account).Step();
        entries.push_back({{"Position", position++},
                           {"PlayerId", entry.account},
                           {"DisplayName", account.Text(0)},
                           {"StatValue", entry.value}});
    }
    return entries;
}

json Store::Leaderboard(const std::string& name, std::int64_t start, std::int64_t count) {
    return RankedEntries(name, start, std::min<std::int64_t>(count, settings_.maxLeaderboardResults));
}

// Returns a window of up to count places with the player near its middle, shifted at either end of
// the board so that it stays full where possible. A player without a value is shown as if last.
json Store::LeaderboardAround(const std::string& accountId, const std::string& name, std::int64_t count) {
    const Account account = RequireAccount(accountId);
    count = std::min<std::int64_t>(count, settings_.maxLeaderboardResults);
    const std::int64_t ranked = BoardSize(name);

    std::int64_t position = ranked;  // unranked: after all others
    auto own = db_.Prepare("SELECT value, reached FROM statistics WHERE account = ? AND name = ?");
    const bool isRanked = own.With(accountId, name).Step();
    if (isRanked) position = PlaceOf(name, own.Integer(0), own.Integer(1));
    // An unranked player takes up one extra place behind the ranked ones, so the window is laid
    // out over a board one longer.
    const std::int64_t size = isRanked ? ranked : ranked + 1;
    // With 10 ranked players and count 5, place 4 gives start 2 (places 2 to 6), place 9 gives
    // min(7, 5) = 5 (places 5 to 9), and place 0 gives min(-2, 5), raised to 0.
    const std::int64_t start = std::max<std::int64_t>(0, std::min(position - count / 2, size - count));

    // For an unranked player this leaves room for the extra entry: with 10 ranked and count 5,
    // size is 11 and start is min(8, 6) = 6, so places 6 to 9 are read and place 10 is added
    // below.
    json entries = RankedEntries(name, start, std::min(count, ranked - start));
    // The added entry has no row in the table; its 0 stands for the absent value and did not
    // decide its position, which is last even when ranked values are negative. The test on count
    // keeps a request for nothing empty.
    if (!isRanked && count > 0) {
        entries.push_back({{"Position", position},
                           {"PlayerId", accountId},
                           {"DisplayName", account.displayName.value_or("")},
                           {"StatValue", 0}});
    }
    return entries;
}

}  // namespace backend
