#pragma once

#include <memory>
#include <string>
#include <vector>

#include "progression/DataControllerPattern.h"

// The in-match items (health, bomb, rocket, shield, magnet) and the buff items, with what the player
// holds of them. Both are bought with gems and granted as rewards.
class ItemDataController : public DataControllerPattern<ItemDataController> {
    ENGINE_CLASS(ItemDataController, DataControllerPattern<ItemDataController>)

    // One design row, shared by both kinds.
    struct ItemBaseData {
        std::string ID = "Item_01";
        std::string Name = "Item 01";
        std::string Description = "";
        // For a buff item the first entry is its percent bonus; in-match items give their own meanings.
        std::shared_ptr<std::vector<float>> Parameters;
        float Price = 10;
        JSON_RECORD(ItemBaseData, JSON_FIELD(ID, ToString), JSON_FIELD(Name, ToString),
                    JSON_FIELD(Description, ToString), JSON_FIELD(Parameters, ToFloat),
                    JSON_FIELD(Price, ToFloat))
    };

    struct ItemData : ItemBaseData {
        int Quantity = 0;
        JSON_RECORD(ItemData, JSON_FIELD(ID, ToString), JSON_FIELD(Name, ToString),
                    JSON_FIELD(Description, ToString), JSON_FIELD(Parameters, ToFloat),
                    JSON_FIELD(Price, ToFloat), JSON_FIELD(Quantity, ToInt))
    };

    struct BuffItemData : ItemBaseData {
        int Quantity = 0;
        bool IsUsing = false;
        JSON_RECORD(BuffItemData, JSON_FIELD(ID, ToString), JSON_FIELD(Name, ToString),
                    JSON_FIELD(Description, ToString), JSON_FIELD(Parameters, ToFloat),
                    JSON_FIELD(Price, ToFloat), JSON_FIELD(Quantity, ToInt), JSON_FIELD(IsUsing, ToBool))
    };

    // Title data "ItemBaseData".
    struct BaseData {
        std::vector<std::shared_ptr<ItemBaseData>> listItem;
        std::vector<std::shared_ptr<ItemBaseData>> listBuffItem;
        JSON_RECORD(BaseData, JSON_FIELD(listItem), JSON_FIELD(listBuffItem))
    };

    struct ItemDataOnServer {
        std::string ID;
        int Quantity = 0;
        JSON_RECORD(ItemDataOnServer, JSON_FIELD(ID, ToString), JSON_FIELD(Quantity, ToInt))
    };

    struct BuffItemDataOnServer {
        std::string ID;
        int Quantity = 0;
        bool IsUsing = false;
        JSON_RECORD(BuffItemDataOnServer, JSON_FIELD(ID, ToString), JSON_FIELD(Quantity, ToInt),
                    JSON_FIELD(IsUsing, ToBool))
    };

    // Player data "Items"; entries in the order their ids were first added.
    struct DataOnServer {
        std::vector<ItemDataOnServer> listItem;
        std::vector<BuffItemDataOnServer> listBuffItem;
        JSON_RECORD(DataOnServer, JSON_FIELD(listItem), JSON_FIELD(listBuffItem))
    };

    using ListItemData = std::vector<std::shared_ptr<ItemData>>;
    using ListBuffItemData = std::vector<std::shared_ptr<BuffItemData>>;

    static inline const std::string KEYBASEDATAONSERVER = "ItemBaseData";
    static inline const std::string KEYDATAONSERVER = "Items";

    DataOnServer dataOnServer;
    BaseData baseData;
    // The views. The lists are shared with the fighter's in-match record, so SetData refills them in place;
    // the buff items in use are the very entries of listBuffItem. The own fighter points listItem at its
    // record's copy, so that pickups and item buttons work on one list.
    const std::shared_ptr<ListBuffItemData> listBuffItem = std::make_shared<ListBuffItemData>();
    const std::shared_ptr<ListBuffItemData> listBuffItemUsing = std::make_shared<ListBuffItemData>();
    std::shared_ptr<ListItemData> listItem = std::make_shared<ListItemData>();

    void SetData();

    std::shared_ptr<ItemData> GetItemDataByID(const std::string& id, bool cloneToNewObject);
    std::shared_ptr<BuffItemData> GetBuffItemDataByID(const std::string& id, bool cloneToNewObject);
    std::shared_ptr<ItemBaseData> GetItemBaseDataByID(const std::string& id, bool cloneToNewObject);

    void BuyItem(const std::string& itemID, Action onComplete, Action onFail);
    void BuyBuffItem(const std::string& itemID, Action onComplete, Action onFail);
    void AddItem(const std::string& itemID, int quantity, bool saveOnServer, Action onComplete,
                 Action onFail);
    void AddBuffItem(const std::string& itemID, int quantity, bool saveOnServer, Action onComplete,
                     Action onFail);
    void ConsumeItem(const std::string& itemID, int quantity, bool saveOnServer, Action onComplete,
                     Action onFail);
    void ConsumeBuffItem(const std::string& itemID, int quantity, bool saveOnServer, Action onComplete,
                         Action onFail);
    void ConsumeBuffItemUsing(int quantity);
    void UseItem(const std::string& itemID, Action onComplete, Action onFail);
    void UnUseItem(const std::string& itemID, Action onComplete, Action onFail);
    void ResetItem();

private:
    // Buying: the quantity is added in memory, the gems are paid, and the record is saved once the backend
    // has taken the gems. A refused payment takes the bought one back.
    template <class Entry>
    void Buy(const std::string& itemID, float price, std::vector<Entry> DataOnServer::*list,
             Action onComplete, Action onFail);
    void SetUsing(const std::string& itemID, bool isUsing, Action onComplete, Action onFail);
    // After a change of what is held: the views are rebuilt, then the record is saved when asked.
    void Changed(bool saveOnServer, Action onComplete, Action onFail);
};
