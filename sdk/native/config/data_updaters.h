#pragma once
// The native data feeds of the A/B groups and the remote config, and the
// factories through which their services get the platform's feed.

#include <memory>
#include <optional>
#include <string>

#include "sdk/native/bridge/data_updater.h"
#include "sdk/native/bridge/quill_dispatcher.h"

namespace Quillfern::Native {

// The A/B feed: listens for "QABTestUpdated" (data passed on unchanged),
// then calls "AbTestInit" on the A/B module.
class AnDataUpdaterAndroid final : public DataUpdater {
protected:
    void OnInitialize() override;

private:
    QuillMessageListenerPtr _listener;
};

// A config feed: registers OnNativeCallback with the message pump; by default
// every message's data goes to the data callback.
class ConfigDataUpdaterBase : public DataUpdater {
protected:
    void OnInitialize() override;
    virtual void OnNativeCallback(const std::string& message, const std::string& data);

private:
    QuillMessageListenerPtr _listener;
};

// The config feed: takes "QConfigReceived" only, unwraps the "config" text of
// its envelope, and calls "ConfigInit" on the config module once listening.
class ConfigDataUpdaterAndroid final : public ConfigDataUpdaterBase {
public:
    // The envelope of "QConfigReceived".
    struct Config {
        std::string config;
    };
    // The envelope read from a message's data; nothing when it is not a JSON
    // object. A missing or non-text "config" reads as the empty text.
    [[nodiscard]] static std::optional<Config> ReadEnvelope(const std::string& data);

protected:
    void OnInitialize() override;
    void OnNativeCallback(const std::string& message, const std::string& data) override;
};

struct AbDataUpdaterFactory {
    [[nodiscard]] static std::unique_ptr<DataUpdater> GetImplementation();
};

struct ConfigDataUpdaterFactory {
    [[nodiscard]] static std::unique_ptr<DataUpdater> GetImplementation();
};

}  // namespace Quillfern::Native
