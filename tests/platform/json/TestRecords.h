/*
 * Supplies the sample records that the JSON tests write, read and copy. Each record lists its
 * fields once through JSON_RECORD, optionally with a converter per field, and the library works
 * from that list. One record names converters, one does without them, and one nests lists, maps
 * and shared pointers. A field left off the list takes no part in the JSON.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/json/Json.h"

namespace json_test {

// The gap before 7 makes the stored number differ from the position in the list.
enum class Slot { Head = 0, Body = 1, Feet = 7 };

struct RewardData {
    std::string RewardID;
    int Quantity = 0;
    JSON_RECORD(RewardData, JSON_FIELD(RewardID, ToString), JSON_FIELD(Quantity, ToInt))
    friend bool operator==(const RewardData&, const RewardData&) = default;
};

// Declared out of alphabetical order on purpose.
struct Settings {
    // These defaults all differ from the zero value of their type, so a field that a read left
    // alone can be told from one that was reset.
    int Count = 5;
    float Rate = 2.0f;
    bool Enabled = true;
    std::string Name = "base";
    JSON_RECORD(Settings, JSON_FIELD(Count, ToInt), JSON_FIELD(Rate, ToFloat), JSON_FIELD(Enabled, ToBool),
                JSON_FIELD(Name, ToString))
    friend bool operator==(const Settings&, const Settings&) = default;
};

// One field for each converter and each field kind a converter takes.
struct Converted {
    int i = 0;
    float f = 0.0f;
    bool b = false;
    std::string s;
    std::vector<int> li;
    std::vector<bool> lb;
    std::vector<std::string> ls;
    // A scalar converter on a vector works on each element, so [1,"2",2.5] reads as 1, 2, 2. A
    // lone value is refused.
    std::vector<int> ai;
    std::vector<float> af;
    std::vector<bool> ab;
    std::vector<std::string> as;
    std::int64_t big = 0;
    double d = 0.0;
    Slot e = Slot::Head;
    std::shared_ptr<std::vector<int>> sli;
    JSON_RECORD(Converted, JSON_FIELD(i, ToInt), JSON_FIELD(f, ToFloat), JSON_FIELD(b, ToBool),
                JSON_FIELD(s, ToString), JSON_FIELD(li, ToListInt), JSON_FIELD(lb, ToListBool),
                JSON_FIELD(ls, ToListString), JSON_FIELD(ai, ToInt), JSON_FIELD(af, ToFloat),
                JSON_FIELD(ab, ToBool), JSON_FIELD(as, ToString), JSON_FIELD(big, ToInt),
                JSON_FIELD(d, ToFloat), JSON_FIELD(e, ToInt), JSON_FIELD(sli, ToListInt))
};

// The same kinds without converters, plus the container kinds that take none.
struct Plain {
    int i = 3;
    float f = 1.5f;
    bool b = true;
    std::string s = "x";
    std::vector<int> li{1};
    std::map<std::string, int> m{{"k", 1}};
    // An object that gives only Quantity 1 reads as Gold with 1, because the missing key keeps
    // this default.
    RewardData rec{"Gold", 9};
    // Both pointers start out null, so a test can see that reading a JSON null puts an empty
    // object there.
    std::shared_ptr<std::vector<int>> sl;
    std::shared_ptr<RewardData> sr;
    Slot e = Slot::Body;
    JSON_RECORD(Plain, JSON_FIELD(i), JSON_FIELD(f), JSON_FIELD(b), JSON_FIELD(s), JSON_FIELD(li),
                JSON_FIELD(m), JSON_FIELD(rec), JSON_FIELD(sl), JSON_FIELD(sr), JSON_FIELD(e))
};

struct Inventory {
    std::string owner;
    std::vector<RewardData> listReward;
    std::shared_ptr<std::vector<RewardData>> shared;
    std::shared_ptr<RewardData> best;
    std::map<std::string, std::vector<int>> levels;
    std::map<std::string, std::shared_ptr<RewardData>> byId;
    std::vector<std::shared_ptr<std::vector<float>>> curves;
    Slot slot = Slot::Head;
    std::int64_t stamp = 0;
    double ratio = 0.0;
    int notListed = 0;  // kept out of the field list
    JSON_RECORD(Inventory, JSON_FIELD(owner, ToString), JSON_FIELD(listReward), JSON_FIELD(shared),
                JSON_FIELD(best), JSON_FIELD(levels), JSON_FIELD(byId), JSON_FIELD(curves), JSON_FIELD(slot),
                JSON_FIELD(stamp), JSON_FIELD(ratio))
};

// An inventory with every field kind filled; curve is its one curve.
inline Inventory FullInventory(std::vector<float> curve = {0.1f, 2.0f}) {
    Inventory inventory;
    inventory.owner = "Ann";
    inventory.listReward = {{"Gold", 10}, {"Gem", 2}};
    inventory.shared = std::make_shared<std::vector<RewardData>>(std::vector<RewardData>{{"Energy", 5}});
    inventory.best = std::make_shared<RewardData>(RewardData{"Gun_01", 1});
    // The map sorts its keys, so "a" comes out before "b"; its empty list covers that case too.
    inventory.levels = {{"b", {3, 1}}, {"a", {}}};
    inventory.byId = {{"Gold", std::make_shared<RewardData>(RewardData{"Gold", 7})}};
    inventory.curves = {std::make_shared<std::vector<float>>(std::move(curve))};
    inventory.slot = Slot::Feet;
    // Close to the lowest 64-bit value, about -9.22e18, and far outside the range of int.
    inventory.stamp = -9000000000000000000;
    inventory.ratio = 0.1;
    return inventory;
}

}  // namespace json_test
