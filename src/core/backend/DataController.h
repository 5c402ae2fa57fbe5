#pragma once

#include <functional>
#include <string>

#include "core/framework/Singleton.h"

// An early reader of the backend caches that a scene may carry; nothing in the game calls it.
class DataController : public Singleton<DataController> {
    ENGINE_CLASS(DataController, Singleton<DataController>)

    enum class ReadBaseDataType { Backend = 0, AssetBundle = 1 };

    ReadBaseDataType readBaseDataType = ReadBaseDataType::Backend;

    void GetAllData(std::function<void()> onComplete, std::function<void(const std::string&)> onFail);
    // The cached text of the key, or "NO-DATA"; neither callback is called.
    std::string GetTitleData(const std::string& key, std::function<void(const std::string&)> onComplete,
                             std::function<void(const std::string&)> onFail);
    std::string GetPlayerData(const std::string& key, std::function<void(const std::string&)> onComplete,
                              std::function<void(const std::string&)> onFail);
};
