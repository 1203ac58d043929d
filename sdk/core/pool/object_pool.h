#pragma once
// ObjectPool<T>: the one pool of reusable objects the kit's and the game's
// pools are built on. It keeps the spare objects and, when asked to, the
// objects in use in the order they were handed out; an owner that keeps its
// own in-use list (as a screen that addresses its rows by position does)
// lets the pool keep only the spares. A take hands out a spare, the last one
// returned or the one that joined the pool first, or makes a new object with
// the maker it is given. What a spare looks like (inactive, moved under a
// holder, reset) is the owner's business: the pool only holds the objects.
// Main thread only.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace Quillfern::Pool {

// Which spare a take hands out.
enum class Reuse {
    LastReturned,  // a stack: the spare returned last
    FirstJoined,   // the spare that joined the pool first (made or adopted first)
};

// Who keeps the objects in use.
enum class InUseList {
    Pool,   // the pool, in hand-out order (InUse)
    Owner,  // the owner; the pool holds only the spares
};

template <typename T>
class ObjectPool {
public:
    using Ptr = std::shared_ptr<T>;
    using Maker = std::function<Ptr()>;

    explicit ObjectPool(Reuse reuse = Reuse::LastReturned, InUseList inUse = InUseList::Pool)
        : _reuse(reuse), _inUseList(inUse) {}

    // A spare, now in use; null when there is none.
    Ptr TakeSpare() {
        return TakeSpareWhere([](const T&) { return true; });
    }
    // A spare that `fits`, by the reuse rule among those that fit, now in use; null when none fits.
    template <typename Fits>
    Ptr TakeSpareWhere(const Fits& fits) {
        auto chosen = _spares.end();
        for (auto it = _spares.begin(); it != _spares.end(); ++it) {
            if (!fits(static_cast<const T&>(*it->item))) continue;
            if (chosen == _spares.end() || _reuse == Reuse::LastReturned || it->joined < chosen->joined) chosen = it;
        }
        if (chosen == _spares.end()) return nullptr;
        Entry entry = std::move(*chosen);
        _spares.erase(chosen);
        if (_inUseList == InUseList::Pool) _inUse.push_back(entry);
        return entry.item;
    }
    // A spare, or else a new object from `make` (null when it makes none), now in use.
    Ptr Take(const Maker& make) {
        if (auto spare = TakeSpare()) return spare;
        Ptr made = make ? make() : nullptr;
        if (made) AddInUse(made);
        return made;
    }
    // An object made elsewhere joins the pool in use.
    void AddInUse(Ptr item) {
        if (item && _inUseList == InUseList::Pool) _inUse.push_back({std::move(item), _joined++});
    }
    // An object joins the spares as it is, even one that is spare already
    // (a pool that lets its owner hand an object back twice).
    void AddSpare(Ptr item) {
        if (!item) return;
        Entry entry = TakeOutOfUse(item.get());
        if (!entry.item) entry = {std::move(item), _joined++};
        _spares.push_back(std::move(entry));
    }
    // Hands an object back: false, and nothing changes, for a missing object
    // or one that is spare already. An object the pool did not make joins it.
    bool Return(const Ptr& item) {
        if (!item || IsSpare(item.get())) return false;
        AddSpare(item);
        return true;
    }
    // The same for an object held by a plain pointer; false also when the
    // pool does not hold it.
    bool Return(const T* item) {
        if (!item || IsSpare(item)) return false;
        Entry entry = TakeOutOfUse(item);
        if (!entry.item) return false;
        _spares.push_back(std::move(entry));
        return true;
    }

    [[nodiscard]] bool IsSpare(const T* item) const {
        return std::any_of(_spares.begin(), _spares.end(), [item](const Entry& e) { return e.item.get() == item; });
    }
    // The objects in use, in hand-out order (empty when the owner keeps them).
    [[nodiscard]] std::vector<Ptr> InUse() const {
        std::vector<Ptr> items;
        items.reserve(_inUse.size());
        for (const auto& entry : _inUse) items.push_back(entry.item);
        return items;
    }
    // Every object the pool holds, spare or in use, in the order they joined it.
    [[nodiscard]] std::vector<Ptr> All() const {
        std::vector<Entry> entries(_spares);
        entries.insert(entries.end(), _inUse.begin(), _inUse.end());
        std::sort(entries.begin(), entries.end(), EarlierJoined);
        std::vector<Ptr> items;
        items.reserve(entries.size());
        for (auto& entry : entries) items.push_back(std::move(entry.item));
        return items;
    }
    [[nodiscard]] std::size_t SpareCount() const { return _spares.size(); }
    [[nodiscard]] std::size_t InUseCount() const { return _inUse.size(); }
    // Forgets every object.
    void Clear() {
        _spares.clear();
        _inUse.clear();
    }

private:
    struct Entry {
        Ptr item;
        std::size_t joined = 0;  // when it joined the pool
    };
    static bool EarlierJoined(const Entry& a, const Entry& b) { return a.joined < b.joined; }

    // The in-use entry of `item`, taken out of the list; empty when it is not in use.
    Entry TakeOutOfUse(const T* item) {
        auto it = std::find_if(_inUse.begin(), _inUse.end(), [item](const Entry& e) { return e.item.get() == item; });
        if (it == _inUse.end()) return {};
        Entry entry = std::move(*it);
        _inUse.erase(it);
        return entry;
    }

    Reuse _reuse;
    InUseList _inUseList;
    std::vector<Entry> _spares;  // in the order they came back
    std::vector<Entry> _inUse;
    std::size_t _joined = 0;
};

}  // namespace Quillfern::Pool
