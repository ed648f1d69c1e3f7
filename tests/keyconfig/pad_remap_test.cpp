// The remap on its own: the tiers in their order, the name tier, bindings of an index the
// list does not name, and a list that outgrows the sixteen entries.
#include <gtest/gtest.h>

#include <cstring>

#include "keyconfig/pads/pad_remap.h"

namespace {

GUID Guid(uint32_t value) {
    return GUID{value, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
}

PadIdentity Identity(uint32_t instance, uint32_t product, const char* pszName) {
    PadIdentity identity{};
    identity.instanceGuid = Guid(instance);
    identity.productGuid = Guid(product);
    std::strcpy(identity.szProductName, pszName);
    return identity;
}

struct ListBuilder {
    PadIdentityList list{};
    ListBuilder& Add(int16_t index, const PadIdentity& identity, bool bXInput = false) {
        list.entry[list.count++] = PadIdentityEntry{index, bXInput, identity};
        return *this;
    }
};

// Up of setting s is bound to pad index devices[s]; the rest unassigned.
KeyAssignTable TableOf(std::initializer_list<int16_t> devices) {
    KeyAssignTable table;
    for (KeySetting& setting : table.setting)
        for (KeyAssign& assign : setting.slot)
            assign = KeyAssign{KEYASSIGN_UNDEF, KEYASSIGN_UNDEF};
    int s = 0;
    for (int16_t device : devices)
        table.setting[s++].slot[0] = KeyAssign{device, 3};
    return table;
}

int16_t UpOf(const KeyAssignTable& table, int setting) {
    return table.setting[setting].slot[0].device;
}

TEST(PadRemap, InstanceBeatsProductAndProductBeatsName) {
    // Remembered: 0 = instance 1 of product 7; 1 = a product-7 pad; 2 = a pad known by name.
    PadIdentityList remembered = ListBuilder()
                                     .Add(0, Identity(1, 7, "Pad"))
                                     .Add(1, Identity(2, 7, "Pad"))
                                     .Add(2, Identity(3, 8, "Wheel"))
                                     .list;
    // Present: a new product-7 pad first, then instance 1, then a "Wheel" of another product.
    PadIdentityList present = ListBuilder()
                                  .Add(0, Identity(9, 7, "Pad"))
                                  .Add(1, Identity(1, 7, "Pad"))
                                  .Add(2, Identity(10, 11, "Wheel"))
                                  .list;
    KeyAssignTable table = TableOf({0, 1, 2, KEYASSIGN_KEYBOARD});
    PadIdentityList tablePads{};
    RemapTablePads(remembered, present, &table, &tablePads);
    EXPECT_EQ(UpOf(table, 0), 1) << "by instance, though the first product-7 pad is at 0";
    EXPECT_EQ(UpOf(table, 1), 0) << "the product-7 pad left";
    EXPECT_EQ(UpOf(table, 2), 2) << "by name";
    EXPECT_EQ(UpOf(table, 3), KEYASSIGN_KEYBOARD);
    ASSERT_EQ(tablePads.count, 3u);
    EXPECT_EQ(tablePads.entry[0].identity.instanceGuid, Guid(9));
}

TEST(PadRemap, PadsOfOneModelGoByTheirNamesBeforeTheirPlaces) {
    // Three pads of product 7, new instances each (as under Wine at every plugging-in), in
    // an order that is not the remembered one: each binding follows its pad's names.
    PadIdentity y = Identity(1, 7, "Pad Y"), x = Identity(2, 7, "Pad X");
    std::strcpy(y.szInstanceName, "Pad Y");
    std::strcpy(x.szInstanceName, "Pad X");
    PadIdentityList remembered = ListBuilder().Add(0, y).Add(1, x).list;
    PadIdentity v = Identity(13, 7, "Pad V");
    std::strcpy(v.szInstanceName, "Pad V");
    y.instanceGuid = Guid(11);
    x.instanceGuid = Guid(12);
    PadIdentityList present = ListBuilder().Add(0, v).Add(1, y).Add(2, x).list;
    KeyAssignTable table = TableOf({0, 1});
    PadIdentityList tablePads{};
    RemapTablePads(remembered, present, &table, &tablePads);
    EXPECT_EQ(UpOf(table, 0), 1) << "Pad Y's binding, not the first product-7 pad's";
    EXPECT_EQ(UpOf(table, 1), 2) << "Pad X's";
}

TEST(PadRemap, AnAbsentPadAvoidsIndexesThatTheListDoesNotName) {
    // Index 1 is bound but unnamed (saved while config.pad was off): it stays, and the
    // absent pad 0 goes past both the present pad and it.
    PadIdentityList remembered = ListBuilder().Add(0, Identity(1, 7, "Pad")).list;
    PadIdentityList present = ListBuilder().Add(0, Identity(2, 8, "Stick")).list;
    KeyAssignTable table = TableOf({0, 1});
    PadIdentityList tablePads{};
    RemapTablePads(remembered, present, &table, &tablePads);
    EXPECT_EQ(UpOf(table, 0), 2);
    EXPECT_EQ(UpOf(table, 1), 1);
    ASSERT_EQ(tablePads.count, 2u);
    EXPECT_EQ(tablePads.entry[1].index, 2);
    EXPECT_EQ(tablePads.entry[1].identity.instanceGuid, Guid(1));
}

// Whether a pad was read through XInput: a present pad as it is read now, an absent one as it
// was remembered.
TEST(PadRemap, APresentPadIsMarkedAsReadNowAnAbsentOneAsRemembered) {
    PadIdentityList remembered = ListBuilder()
                                     .Add(0, Identity(1, 7, "Controller"), true)
                                     .Add(1, Identity(2, 7, "Controller"), true)
                                     .Add(2, Identity(3, 8, "Pad"))
                                     .list;
    PadIdentityList present =
        ListBuilder().Add(0, Identity(1, 7, "Controller")).Add(1, Identity(3, 8, "Pad"), true).list;
    KeyAssignTable table = TableOf({0, 1, 2});
    PadIdentityList tablePads{};
    RemapTablePads(remembered, present, &table, &tablePads);
    ASSERT_EQ(tablePads.count, 3u);
    const bool expected[] = {false, true, true};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(tablePads.entry[i].bXInput, expected[i]) << i;
    EXPECT_EQ(tablePads.entry[2].identity.instanceGuid, Guid(2)); // the absent controller
}

TEST(PadRemap, PastSixteenEntriesTheAbsentPadsOfTheHighestIndexesAreLeftOut) {
    ListBuilder remembered, present;
    for (int i = 0; i < 4; ++i)
        remembered.Add(int16_t(i), Identity(100 + i, 1, "Old"));
    for (int i = 0; i < 14; ++i)
        present.Add(int16_t(i), Identity(200 + i, 2, "New"));
    KeyAssignTable table = TableOf({0, 1, 2, 3});
    PadIdentityList tablePads{};
    RemapTablePads(remembered.list, present.list, &table, &tablePads);
    EXPECT_EQ(UpOf(table, 0), 14);
    EXPECT_EQ(UpOf(table, 3), 17) << "bound still, though no longer named";
    ASSERT_EQ(tablePads.count, 16u);
    EXPECT_EQ(tablePads.entry[15].index, 15);
    EXPECT_EQ(tablePads.entry[15].identity.instanceGuid, Guid(101));
}

} // namespace
