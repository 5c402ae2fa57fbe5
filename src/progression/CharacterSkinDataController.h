#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "progression/DataControllerPattern.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// The character skins: the design table with each skin's bonuses and price, the skins the player owns and
// the one in use, the views of the character screen, and the placing of a skin's model on a character.
class CharacterSkinDataController : public DataControllerPattern<CharacterSkinDataController> {
    ENGINE_CLASS(CharacterSkinDataController, DataControllerPattern<CharacterSkinDataController>)

    // One skin of the design table; its model is the template "CharacterModels/" + ID.
    struct CharacterSkinBaseData {
        std::string ID = "CharacterSkin_01";
        std::string Name = "Normal Skin";
        float BonusHeatlh = 0;  // the key is stored as spelled
        float BonusMoveSpeed = 0;
        float BonusArmor = 0;
        float BonusDodge = 0;
        int Price = 100;  // gems
        JSON_RECORD(CharacterSkinBaseData, JSON_FIELD(ID, ToString), JSON_FIELD(Name, ToString),
                    JSON_FIELD(BonusHeatlh, ToFloat), JSON_FIELD(BonusMoveSpeed, ToFloat),
                    JSON_FIELD(BonusArmor, ToFloat), JSON_FIELD(BonusDodge, ToFloat),
                    JSON_FIELD(Price, ToInt))
    };

    struct CharacterSkinData : CharacterSkinBaseData {
        bool IsBought = false;
        JSON_RECORD_DERIVED(CharacterSkinData, CharacterSkinBaseData, JSON_FIELD(IsBought, ToBool))
    };

    struct CharacterSkinMeshAndMaterial {
        std::string MeshName;
        std::string MaterialName;
        JSON_RECORD(CharacterSkinMeshAndMaterial, JSON_FIELD(MeshName, ToString),
                    JSON_FIELD(MaterialName, ToString))
    };

    // Title data "CharacterSkinBaseData", in display order.
    struct BaseData {
        std::vector<std::shared_ptr<CharacterSkinBaseData>> listCharacterSkin;
        JSON_RECORD(BaseData, JSON_FIELD(listCharacterSkin))
    };

    struct CharacterSkinDataOnServer {
        std::string CharacterSkinID = "CharacterSkin_01";
        JSON_RECORD(CharacterSkinDataOnServer, JSON_FIELD(CharacterSkinID, ToString))
    };

    // Player data "CharacterSkins": the owned skins in the order they were gained.
    struct DataOnServer {
        std::string UsedCharacterSkinID = "";
        std::vector<CharacterSkinDataOnServer> ListCharacterSkin;
        JSON_RECORD(DataOnServer, JSON_FIELD(UsedCharacterSkinID, ToString), JSON_FIELD(ListCharacterSkin))
    };

    // What placing a skin's model made: the model, its animation component and the "WeaponRoot" mounted in
    // its right hand (none when the model has no "RightHand").
    struct PlacedModel {
        engine::GameObject* model = nullptr;
        engine::Animator* animator = nullptr;
        engine::GameObject* weaponRoot = nullptr;
    };

    static inline const std::string KEYBASEDATAONSERVER = "CharacterSkinBaseData";
    static inline const std::string KEYDATAONSERVER = "CharacterSkins";
    static inline const std::string MODELFOLDER = "CharacterModels/";

    DataOnServer dataOnServer;
    BaseData baseData;
    std::vector<std::shared_ptr<CharacterSkinData>> listCharacterSkinData;
    std::map<std::string, CharacterSkinMeshAndMaterial> listCharacterSkinMeshAndMaterial;

    // First play: "CharacterSkin_01" owned and in use.
    void SetFirstPlayData();
    void SetData();

    std::shared_ptr<CharacterSkinData> GetDataByID(const std::string& id, bool cloneToNewObject);
    void UnlockCharacterSkin(const std::string& characterSkinID, bool saveOnServer);
    // Needs more gems than the price; the record is saved once the backend has taken them, and a refused
    // payment gives the skin back.
    void BuyCharacterSkin(const std::string& characterSkinID);
    // Places the skin's model on a fighter or the menu character; "" is the skin in use. With
    // isSaveDataOnServer the skin is put in use and saved.
    void SetCharacterSkin(engine::GameObject* character, std::string skinID, bool isSaveDataOnServer,
                          bool isHighQuality);
    // The model of `skinID` under `modelRoot`, whose children go; the weapon and item roots are mounted in
    // its "RightHand", whose children go too when `clearRightHand`. A skin without a model template leaves
    // the root as it was.
    static PlacedModel PlaceModel(engine::GameObject* modelRoot, const std::string& skinID,
                                  bool clearRightHand);
};
