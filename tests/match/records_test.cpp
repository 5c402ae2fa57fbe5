// The records that travel between devices as byte arrays: each reads back as the same kind with every field
// equal, none travels as no bytes, and bytes of another kind or malformed bytes read as none.
#include <gtest/gtest.h>

#include "core/framework/Extension.h"
#include "core/framework/Master.h"
#include "match/realtime/RealtimeConventions.h"

namespace {

using Character = CharacterDataController::CharacterDataInMatch;
using Gun = GunDataController::GunData;
using Sword = SecondWeaponDataController::SecondWeaponData;

// Nearly every field gets a value of its own, so a field that is dropped or swapped on the way
// changes the text the tests compare.
Character SampleCharacter() {
    Character c;
    c.ID = "p-42";
    c.Name = "Kestrel";
    c.Level = 17;
    c.CurrentEXP = 333;
    c.MaxEXP = 900;
    c.CurrentEnergy = 40;
    c.MaxEnergyToPowerUp = 120;
    c.MaxHealth = 321.5f;
    // 0.1f has no exact binary form, unlike 321.5f or 7.25f, which makes it the sharper probe of
    // how floats are written and read.
    c.CurrentHealth = 0.1f;
    c.MoveSpeed = 7.25f;
    c.Armor = 88;
    c.Dodge = 12.5f;
    c.AchievementRank = 4;
    c.CharacterSkinID = "CharacterSkin_07";
    c.EquippedGunID = "Gun_09";
    c.EquippedSecondWeaponID = "Sword_03";
    c.DefaultWeapon = GameContrants::WeaponTypes::SecondWeapon;
    c.CountryCode = "VN";
    c.Team = 2;
    c.RankPosition = 3;
    auto buff = std::make_shared<ItemDataController::BuffItemData>();
    buff->ID = "BuffItem_EXP";
    buff->Parameters = std::make_shared<std::vector<float>>(std::vector<float>{25});
    buff->IsUsing = true;
    c.BuffItemsUsing =
        std::make_shared<ItemDataController::ListBuffItemData>(ItemDataController::ListBuffItemData{buff});
    auto item = std::make_shared<ItemDataController::ItemData>();
    item->ID = "Item_Bomb";
    item->Parameters = std::make_shared<std::vector<float>>(std::vector<float>{150, 3});
    item->Quantity = 2;
    c.ItemsHaving =
        std::make_shared<ItemDataController::ListItemData>(ItemDataController::ListItemData{item});
    // Stats is written through without being created here, so a new Character must already bring
    // its own, while the buff and item lists have to be made above.
    c.Stats->Kills = 5;
    c.Stats->Dead = 1;
    c.Stats->Score = 650;
    return c;
}

Gun SampleGun() {
    Gun g;
    g.ID = "Gun_05";
    g.Name = "Slower";
    g.Damage.Final = 41.5f;
    g.FireRate.Final = 77;
    g.Ability = "Slow";
    g.OtherParameters = std::make_shared<std::vector<float>>(std::vector<float>{30, 2.5f});
    // The zero in the middle matters as much as the rest: these are plain positions, so leaving it
    // out would shift the 2 to the third place.
    g.UpgradedTimes = {3, 1, 0, 2};
    g.IsUnlocked = true;
    return g;
}

Sword SampleSword() {
    Sword s;
    s.ID = "Sword_02";
    s.Name = "Edge";
    s.Damage.Final = 90;
    s.AttackSpeed.Final = 55;
    s.IsUnlocked = true;
    return s;
}

// Records are compared through their serialized text, which covers all the fields the serializer
// writes in one comparison and shows the difference when a test fails.
template <class T>
std::string Text(const T& record) {
    return Extension::SerializeObject(record);
}

}  // namespace

TEST(TravellingRecords, EachKindReadsBackWithEveryFieldEqual) {
    const Character c = SampleCharacter();
    auto character = RealtimeConventions::ByteArrayToCharacter(Master::ObjectToByteArray(c));
    ASSERT_TRUE(character);
    EXPECT_EQ(Text(c), Text(*character));
    // The pointer and the size are asserted first, because the next line dereferences the list and
    // takes its first member. ASSERT ends the test here instead of letting it crash.
    ASSERT_TRUE(character->ItemsHaving && character->ItemsHaving->size() == 1);
    EXPECT_EQ((std::vector<float>{150, 3}), *character->ItemsHaving->at(0)->Parameters);

    // The gun is held as the variant WeaponRecord because WeaponToByteArray takes a pointer to
    // one, with null standing for no weapon.
    const RealtimeConventions::WeaponRecord gun = SampleGun();
    auto gunBack = RealtimeConventions::ByteArrayToWeapon(GameContrants::WeaponTypes::Gun,
                                                          RealtimeConventions::WeaponToByteArray(&gun));
    // The alternative is checked before std::get, which throws when the variant holds the other
    // kind.
    ASSERT_TRUE(gunBack && std::holds_alternative<Gun>(*gunBack));
    EXPECT_EQ(Text(std::get<Gun>(gun)), Text(std::get<Gun>(*gunBack)));

    const RealtimeConventions::WeaponRecord sword = SampleSword();
    auto swordBack = RealtimeConventions::ByteArrayToWeapon(GameContrants::WeaponTypes::SecondWeapon,
                                                            RealtimeConventions::WeaponToByteArray(&sword));
    ASSERT_TRUE(swordBack && std::holds_alternative<Sword>(*swordBack));
    EXPECT_EQ(Text(std::get<Sword>(sword)), Text(std::get<Sword>(*swordBack)));
}

TEST(TravellingRecords, NoRecordTravelsAsNoBytesAndOtherKindsReadAsNone) {
    // The cast gives the null pointer its record type; a bare nullptr would not say which kind is
    // being written.
    EXPECT_TRUE(Master::ObjectToByteArray(static_cast<const Character*>(nullptr)).empty());
    EXPECT_TRUE(RealtimeConventions::WeaponToByteArray(nullptr).empty());
    // Reading no bytes gives none, which closes the circle: a null record leaves as empty bytes
    // and arrives as no record.
    EXPECT_FALSE(RealtimeConventions::ByteArrayToCharacter({}));

    const json::Bytes gunBytes = Master::ObjectToByteArray(SampleGun());
    // The weapon type names the kind: a gun's bytes are no second weapon, and no character.
    EXPECT_FALSE(RealtimeConventions::ByteArrayToWeapon(GameContrants::WeaponTypes::SecondWeapon, gunBytes));
    EXPECT_FALSE(RealtimeConventions::ByteArrayToCharacter(gunBytes));
    // The first half is a correct beginning with its end missing, the length rounded down: 101
    // bytes would leave 50. The right weapon type is asked for below, so the cut alone has to
    // cause the refusal.
    json::Bytes cut(gunBytes.begin(), gunBytes.begin() + static_cast<long>(gunBytes.size() / 2));
    EXPECT_FALSE(RealtimeConventions::ByteArrayToWeapon(GameContrants::WeaponTypes::Gun, cut));
}

TEST(TravellingRecords, AListKeepsItsMembersInOrderWithAMissingOneInItsPlace) {
    const Character c = SampleCharacter();
    // The members are already byte arrays, and the empty one stands for a missing record. It must
    // keep index 1, or the gun would move up from index 2.
    const std::vector<json::Bytes> list = {
        Master::ObjectToByteArray(c), {}, Master::ObjectToByteArray(SampleGun())};
    // This wraps bytes in bytes, so a reader unpacks twice: ByteArrayToList first, then
    // ByteArrayToObject on a member with the kind it expects there.
    const json::Bytes bytes = Master::ObjectToByteArray(list);
    auto back = Master::ByteArrayToList(bytes);
    ASSERT_TRUE(back);
    ASSERT_EQ(3u, back->size());
    EXPECT_EQ(list, *back);
    auto first = Master::ByteArrayToObject<Character>(back->at(0));
    ASSERT_TRUE(first);
    EXPECT_EQ(Text(c), Text(*first));

    // A list is not a record, nor a record a list; a cut list reads as none.
    EXPECT_FALSE(Master::ByteArrayToObject<Character>(bytes));
    EXPECT_FALSE(Master::ByteArrayToList(list[0]));
    EXPECT_FALSE(Master::ByteArrayToList(json::Bytes(bytes.begin(), bytes.end() - 3)));
    EXPECT_FALSE(Master::ByteArrayToList({}));
    // An empty list is not the same as no list. It travels as some bytes and reads back as a
    // present list of size 0, whereas empty bytes read as none just above.
    auto empty = Master::ByteArrayToList(Master::ObjectToByteArray(std::vector<json::Bytes>{}));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}
