#pragma once
// Named assets of every kind (sprites, clips, controllers, templates). Each kind
// may have a loader that finds an asset by name on first use.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

namespace gemhop::platform {

class Assets {
public:
    template <class T>
    using Loader = std::function<std::unique_ptr<T>(std::string_view name)>;

    template <class T>
    T* add(std::string name, std::unique_ptr<T> asset) {
        T* raw = asset.get();
        kind<T>().items[std::move(name)] = std::shared_ptr<void>(std::move(asset));
        return raw;
    }

    // The asset of that name, loading it on first use; nullptr when there is none.
    template <class T>
    T* find(std::string_view name) {
        auto& k = kind<T>();
        if (auto it = k.items.find(std::string(name)); it != k.items.end()) return static_cast<T*>(it->second.get());
        if (!k.loader.has_value()) return nullptr;
        auto loaded = std::any_cast<Loader<T>&>(k.loader)(name);
        if (!loaded) return nullptr;
        return add<T>(std::string(name), std::move(loaded));
    }

    template <class T>
    void setLoader(Loader<T> loader) { kind<T>().loader = std::move(loader); }

    template <class T>
    void forEach(const std::function<void(const std::string&, T&)>& fn) {
        for (auto& [name, item] : kind<T>().items) fn(name, *static_cast<T*>(item.get()));
    }

    void clear() { kinds_.clear(); }

private:
    struct Kind {
        std::unordered_map<std::string, std::shared_ptr<void>> items;
        std::any loader;
    };
    template <class T>
    Kind& kind() { return kinds_[std::type_index(typeid(T))]; }

    std::unordered_map<std::type_index, Kind> kinds_;
};

// A field that names an asset; resolved when the data is loaded.
template <class T>
struct AssetRef {
    T* asset = nullptr;
    std::string name;

    T* get() const { return asset; }
    T* operator->() const { return asset; }
    explicit operator bool() const { return asset != nullptr; }
};

}  // namespace gemhop::platform
