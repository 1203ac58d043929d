#pragma once
// Deep links: the text form scheme://target?name=value&name2, parsed into
// lower-case scheme, target and parameters; and the provider that keeps the
// current link, follows "QDeeplinkActivated" and forgets the link when the
// app goes to the background.

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/core/q_initialize_base.h"
#include "sdk/native/app/i_quill_app_controller.h"
#include "sdk/native/bridge/quill_dispatcher.h"

namespace Quillfern::Native {

// Parameters in text order; a name without "=" or with "=" last has no value.
using DeeplinkParameters = std::vector<std::pair<std::string, std::optional<std::string>>>;

class IQuillDeeplink {
public:
    virtual ~IQuillDeeplink() = default;
    [[nodiscard]] virtual const std::string& UrlScheme() const = 0;
    [[nodiscard]] virtual const std::string& Target() const = 0;
    [[nodiscard]] virtual const std::optional<DeeplinkParameters>& Parameters() const = 0;
    // False when there is no table or no such name; the value may be absent.
    virtual bool TryGetParameter(const std::string& key, std::optional<std::string>& value) const = 0;
};

class QuillDeeplink final : public IQuillDeeplink {
public:
    QuillDeeplink(std::string scheme, std::string target, std::optional<DeeplinkParameters> parameters)
        : _scheme(std::move(scheme)), _target(std::move(target)), _parameters(std::move(parameters)) {}

    [[nodiscard]] const std::string& UrlScheme() const override { return _scheme; }
    [[nodiscard]] const std::string& Target() const override { return _target; }
    [[nodiscard]] const std::optional<DeeplinkParameters>& Parameters() const override { return _parameters; }
    bool TryGetParameter(const std::string& key, std::optional<std::string>& value) const override;
    // scheme://target, then ?name=value&name=... (an absent value writes
    // nothing after "=").
    [[nodiscard]] std::string ToString() const;

    // A text is valid when a run of word characters, not starting with h, t,
    // p or s, stands before "://" and something follows.
    static bool IsValid(const std::string& text);
    // Parses a valid text (lower-cased); false for an invalid one or one
    // whose "?" comes before its target.
    static bool TryParseDeeplink(const std::string& text, std::optional<QuillDeeplink>& link);
    // The parameter text after "?"; nothing for an empty text.
    static std::optional<DeeplinkParameters> ParseParameters(const std::string& text);

private:
    std::string _scheme;
    std::string _target;
    std::optional<DeeplinkParameters> _parameters;
};

class IQuillDeeplinkProvider {
public:
    virtual ~IQuillDeeplinkProvider() = default;
    virtual std::string GetDeeplinkString() = 0;
    virtual std::optional<QuillDeeplink> GetDeeplink() = 0;
    // Forgets the link here only (the native side keeps its own).
    virtual void ClearDeeplink() = 0;
};

class QuillDeeplinkProvider : public Core::QInitializeBase,
                              public IQuillDeeplinkProvider,
                              public std::enable_shared_from_this<QuillDeeplinkProvider> {
    QF_TYPE(QuillDeeplinkProvider, Core::QInitializeBase);
    // The app controller it follows, handed by whoever makes the provider;
    // null: no app-state changes are followed.
    explicit QuillDeeplinkProvider(std::shared_ptr<IQuillAppController> appController)
        : _appController(std::move(appController)) {}

    std::string GetDeeplinkString() override;
    std::optional<QuillDeeplink> GetDeeplink() override;
    void ClearDeeplink() override;

protected:
    void OnInitialize() override;

private:
    void SetDeeplink(const std::string& text);

    std::shared_ptr<IQuillAppController> _appController;
    QuillMessageListenerPtr _listener;
    std::mutex _mutex;
    std::string _text;
    std::optional<QuillDeeplink> _link;
    Core::Subscription _appStateToken;
};

}  // namespace Quillfern::Native
