#include "game/save/data_provider_wrapper.h"

namespace Harrowdeck::Core::Data {

DataProviderWrapper::DataProviderWrapper(ISaveFileStorage& localStorage,
                                         ILegacyPreferences& preferences, std::string saveDirectory,
                                         LazyReporter reporter, MainThreadGate mainThread)
    : _eventManager(reporter),
      _dataProvider(std::move(saveDirectory), SerializerWrapper(reporter), localStorage, reporter),
      _legacyDataProvider(preferences, reporter),
      _mainThread(std::move(mainThread)) {
    _legacyDataKeys = _dataProvider.GetValue(LegacyDataKeysKey, QuillSerializedStringList{});
}

void DataProviderWrapper::Delete(const std::string& key) {
    _legacyDataProvider.Delete(key);
    _dataProvider.Delete(key);
    auto& keys = _legacyDataKeys.Values;
    keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
}

void DataProviderWrapper::ForceSave() {
    _dataProvider.SetValue(LegacyDataKeysKey, _legacyDataKeys);
    _legacyDataProvider.ForceSave();
}

void DataProviderWrapper::OnApplicationFocusChanged(bool hasFocus) {
    if (hasFocus) return;
    _mainThread.Run([this] { ForceSave(); });
}

std::string DataProviderWrapper::LogLegacyDataKeys() const {
    std::string text = "LegacyKeys: \n";
    for (const auto& key : _legacyDataKeys.Values) {
        text += key;
        text += '\n';
    }
    return text;
}

}  // namespace Harrowdeck::Core::Data
