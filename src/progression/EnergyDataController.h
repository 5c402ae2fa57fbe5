#pragma once

#include <string>

#include "progression/DataControllerPattern.h"

// The energy every battle costs and its recharge clock, driven by the server time so that recharge goes on
// while the app is closed and is caught up at login and on return from the background.
class EnergyDataController : public DataControllerPattern<EnergyDataController> {
    ENGINE_CLASS_METHODS(EnergyDataController, DataControllerPattern<EnergyDataController>,
                         ENGINE_METHOD(TimeRemainingToRechargeManager))

    // Title data "EnergyBaseData"; the keys are stored as spelled.
    struct BaseData {
        int MaxEnergies = 100;
        int EnergiesRechargeEachTime = 5;
        int TimeToRecharge = 3600;
        int PricePerEngery = 1;
        JSON_RECORD(BaseData, JSON_FIELD(MaxEnergies, ToInt), JSON_FIELD(EnergiesRechargeEachTime, ToInt),
                    JSON_FIELD(TimeToRecharge, ToInt), JSON_FIELD(PricePerEngery, ToInt))
    };

    // Player data "EnergyData".
    struct DataOnServer {
        int CurrentEnegies = 100;
        // The device culture's general date-and-time text; "" until a first deadline is set.
        std::string DateTimeToTheNextRecharge = "";
        // -1 while the energy is full and the clock idle.
        int TimeRemainingToTheNextRecharge = 100;
        JSON_RECORD(DataOnServer, JSON_FIELD(CurrentEnegies, ToInt),
                    JSON_FIELD(DateTimeToTheNextRecharge, ToString),
                    JSON_FIELD(TimeRemainingToTheNextRecharge, ToInt))
    };

    static inline const std::string KEYBASEDATAONSERVER = "EnergyBaseData";
    static inline const std::string KEYDATAONSERVER = "EnergyData";

    BaseData baseData;
    DataOnServer dataOnServer;
    bool isWaitingForUnPause = false;

    // Catch-up and clock start.
    void SetData();
    void UpdateEnergy(int amount, bool isSaveOnServer);
    void SetDateTimeToRecharge(int second, bool isSaveOnServer);
    void TimeRemainingToRechargeManager();

    // First play: full energy, the clock idle; saved without waiting, and the load goes on at once.
    void SaveFirstPlayData(Action onComplete, Action onFail);

protected:
    void OnApplicationPause(bool pause) override;

private:
    // A period of at least one second, whatever the title data says.
    int Period() const;
};
