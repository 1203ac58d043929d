#pragma once
// Required<T> and Optional<T>: the fields of a scene's service bundle. The
// composition root fills them once its services are bound; the scene reads
// them. A field holds a service weakly (a scene never keeps a gone app's
// services alive) or, for a function type, the hook itself.
//
// A bundle names its fields once with `Fields()` (a std::tie of them) and
// `FieldNames` (their names, comma separated, in the same order); the
// start-up check walks them with ForEachField. A field may itself be a bundle
// (a sub-bundle handed to a part the scene creates); ForEachLeafField walks
// into it. CoversAllFields<Bundle>() holds when every field is in that list,
// so a field added to the bundle and left out of the walk fails to compile
// where the bundle says static_assert(CoversAllFields<Bundle>()).

#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace Harrowdeck::App {

namespace Detail {

template <typename T>
struct ServiceSlot {
    using Stored = std::weak_ptr<T>;
    using Held = std::shared_ptr<T>;
    static Held Get(const Stored& stored) { return stored.lock(); }
    static bool Joined(const Stored& stored) { return !stored.expired(); }
};

template <typename R, typename... A>
struct ServiceSlot<R(A...)> {
    using Stored = std::function<R(A...)>;
    using Held = const Stored&;
    static Held Get(const Stored& stored) { return stored; }
    static bool Joined(const Stored& stored) { return static_cast<bool>(stored); }
};

template <typename T>
class ServiceField {
    using Slot = ServiceSlot<T>;

public:
    // The service while the app that bound it lives (null after); for a hook, the hook (empty: none).
    [[nodiscard]] typename Slot::Held Get() const { return Slot::Get(_stored); }
    // The root filled the field and, for a service, the service still lives.
    [[nodiscard]] bool Joined() const { return Slot::Joined(_stored); }
    explicit operator bool() const { return Joined(); }
    // The service itself, held for the expression; null after its app is gone.
    [[nodiscard]] typename Slot::Held operator->() const requires(!std::is_function_v<T>) { return Get(); }

    // Calls the hook; an empty hook does nothing and answers a default value.
    template <typename... Args>
    auto operator()(Args&&... args) const requires std::is_function_v<T> {
        using Result = typename std::function<T>::result_type;
        if constexpr (std::is_void_v<Result>) {
            if (_stored) _stored(std::forward<Args>(args)...);
        } else {
            return _stored ? _stored(std::forward<Args>(args)...) : Result{};
        }
    }

protected:
    void Set(typename Slot::Stored stored) { _stored = std::move(stored); }

private:
    typename Slot::Stored _stored;
};

}  // namespace Detail

// A service the app always binds: the start-up check fails by name when it is not joined.
template <typename T>
class Required : public Detail::ServiceField<T> {
public:
    static constexpr bool IsRequired = true;
    Required() = default;
    template <typename U>
    requires(!std::is_same_v<std::decay_t<U>, Required>) Required& operator=(U&& value) {
        this->Set(std::forward<U>(value));
        return *this;
    }
};

// A service the app may leave out; `Reason` says when and what the scene does without it.
template <typename T>
class Optional : public Detail::ServiceField<T> {
public:
    static constexpr bool IsRequired = false;
    constexpr explicit Optional(const char* reason) : _reason(reason) {}
    Optional(const Optional&) = default;
    // Copying a field's service keeps this field's reason.
    Optional& operator=(const Optional& other) {
        static_cast<Detail::ServiceField<T>&>(*this) = other;
        return *this;
    }
    template <typename U>
    requires(!std::is_same_v<std::decay_t<U>, Optional>) Optional& operator=(U&& value) {
        this->Set(std::forward<U>(value));
        return *this;
    }
    [[nodiscard]] std::string_view Reason() const { return _reason; }

private:
    const char* _reason;
};

// Calls `visit(name, field)` for every field the bundle lists, in order.
template <typename Bundle, typename Visit>
void ForEachField(const Bundle& bundle, Visit&& visit) {
    std::string_view names = Bundle::FieldNames;
    std::apply(
        [&](const auto&... field) {
            const auto next = [&names]() {
                const auto comma = names.find(',');
                auto name = names.substr(0, comma);
                names = comma == std::string_view::npos ? std::string_view{} : names.substr(comma + 1);
                while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
                while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
                return name;
            };
            (visit(next(), field), ...);
        },
        bundle.Fields());
}

// A handle on a part of a service that keeps the whole service alive; null without the service.
template <typename Owner, typename Part>
std::shared_ptr<Part> PartOf(const std::shared_ptr<Owner>& owner, Part Owner::*part) {
    return owner ? std::shared_ptr<Part>(owner, &((*owner).*part)) : nullptr;
}
template <typename Owner, typename Part>
std::shared_ptr<Part> PartOf(const std::shared_ptr<Owner>& owner, std::unique_ptr<Part> Owner::*part) {
    return owner ? std::shared_ptr<Part>(owner, ((*owner).*part).get()) : nullptr;
}

// A bundle: a struct that lists its fields.
template <typename T>
concept ServiceBundle = requires(const T& bundle) {
    bundle.Fields();
    { T::FieldNames } -> std::convertible_to<std::string_view>;
};

// Calls `visit(name, field)` for every field of the bundle and of its
// sub-bundles, in order; a sub-bundle's fields are named "Sub.Field" under
// `prefix` ("GameSceneServices.WinScreen.Stats").
template <typename Bundle, typename Visit>
void ForEachLeafField(const Bundle& bundle, std::string_view prefix, Visit&& visit) {
    ForEachField(bundle, [&](std::string_view name, const auto& field) {
        std::string path(prefix);
        if (!path.empty()) path += '.';
        path += name;
        if constexpr (ServiceBundle<std::remove_cvref_t<decltype(field)>>) {
            ForEachLeafField(field, path, visit);
        } else {
            visit(std::string_view(path), field);
        }
    });
}

// Every field of the bundle is in its list: its size is the sum of the listed fields' sizes.
template <typename Bundle>
constexpr bool CoversAllFields() {
    using Tied = decltype(std::declval<const Bundle&>().Fields());
    return []<std::size_t... I>(std::index_sequence<I...>) {
        return (sizeof(std::remove_cvref_t<std::tuple_element_t<I, Tied>>) + ... + std::size_t{0}) == sizeof(Bundle);
    }
    (std::make_index_sequence<std::tuple_size_v<Tied>>{});
}

}  // namespace Harrowdeck::App
