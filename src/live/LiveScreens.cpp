/*
 * Hands one resource registry to the dialog classes of the live features, so that each can add its
 * own templates. NotEnoughCurrencyDialog, for one, registers a builder under its class name. A
 * dialog class that is to register here needs both its include and its call in Register.
 */
#include "live/LiveScreens.h"

#include "live/AchievementDialog.h"
#include "live/BuyEnergyDialog.h"
#include "live/DailyQuestDialog.h"
#include "live/GetFreeGemDialog.h"
#include "live/GiftCenterDialog.h"
#include "live/NotEnoughCurrencyDialog.h"
#include "live/OpenTreasureChestDialog.h"
#include "live/PurchaseCompletedDialog.h"
#include "live/RankingDialog.h"
#include "live/ShopDialog.h"
#include "live/ShopDialog_Old.h"
#include "live/TopUpDialog.h"
#include "live/VIPDialog.h"

void LiveScreens::Register(engine::Resources& into) {
    ShopDialog::Register(into);
    NotEnoughCurrencyDialog::Register(into);
    BuyEnergyDialog::Register(into);
    GetFreeGemDialog::Register(into);
    DailyQuestDialog::Register(into);
    AchievementDialog::Register(into);
    GiftCenterDialog::Register(into);
    OpenTreasureChestDialog::Register(into);
    TopUpDialog::Register(into);
    ShopDialog_Old::Register(into);
    PurchaseCompletedDialog::Register(into);
    VIPDialog::Register(into);
    RankingDialog::Register(into);
}
