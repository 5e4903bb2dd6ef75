#include "platform/core/DataLoader.h"

#include "platform/core/DataError.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflection.h"
#include "platform/services/Log.h"
#include "platform/services/RegularFile.h"

#include <filesystem>
#include <optional>
#include <set>
#include <unordered_map>

namespace gemhop::platform {

using nlohmann::json;
namespace fs = std::filesystem;

namespace {

const std::set<std::string> kObjectKeys = {"name", "template", "tag", "layer", "active", "position", "rotation",
                                           "scale", "keep", "components", "children", "comment", "$template"};

// One load: the objects being built, the references waiting for them.
class LoadUnit : public LoadContext {
public:
    LoadUnit(Engine& engine, std::string file) : engine_(engine), file_(std::move(file)) {}

    Assets& assets() override { return engine_.assets(); }

    void deferReference(std::string path, std::function<void(Object*)> assign) override {
        pending_.push_back({std::move(path), std::move(assign), currentObject_, currentRoot_, currentField_});
    }

    // Builds an object (under `parent` when given, so paths in messages are whole).
    // Returns the owned object only when it has no parent.
    std::unique_ptr<Object> build(const json& description, Object* instanceRoot, Object* parent = nullptr);
    void resolve(const std::vector<Object*>& stagingRoots);

private:
    struct Pending {
        std::string path;
        std::function<void(Object*)> assign;
        Object* object;
        Object* instanceRoot;
        std::string field;
    };

    [[noreturn]] void fail(const Object* object, const std::string& field, const std::string& message) const {
        throw DataError(file_, object ? object->path() : std::string(), field, message);
    }
    void readTransform(Object& o, const json& d);
    void readComponent(Object& o, const json& entry, size_t index);
    Object* lookup(const Pending& p, const std::vector<Object*>& stagingRoots) const;

    Engine& engine_;
    std::string file_;
    std::vector<Pending> pending_;
    Object* currentObject_ = nullptr;
    Object* currentRoot_ = nullptr;
    std::string currentField_;
};

// Expands "template" on an object description and on its children, recursively.
json expand(Engine& engine, const json& description, const std::string& file);

json expandChildren(Engine& engine, json d, const std::string& file) {
    if (d.contains("children") && d["children"].is_array())
        for (auto& child : d["children"]) child = expand(engine, child, file);
    return d;
}

json expand(Engine& engine, const json& description, const std::string& file) {
    if (!description.is_object()) throw DataError(file, "", "", "an object description must be a JSON object");
    if (!description.contains("template")) return expandChildren(engine, description, file);
    const json& name = description["template"];
    if (!name.is_string()) throw DataError(file, description.value("name", ""), "template", "expected a template name");
    Template* base = engine.assets().find<Template>(name.get<std::string>());
    if (!base)
        throw DataError(file, description.value("name", ""), "template", "no template named '" + name.get<std::string>() + "'");
    json over = description;
    over.erase("template");
    json merged = DataLoader::merge(base->description, expandChildren(engine, over, file));
    merged["$template"] = base->name;
    return merged;
}

void LoadUnit::readTransform(Object& o, const json& d) {
    auto vec = [&](const char* key, Vec3 fallback) {
        if (!d.contains(key)) return fallback;
        const json& j = d[key];
        if (!j.is_array() || j.size() < 2 || j.size() > 3)
            fail(&o, key, "expected [x, y] or [x, y, z]");
        for (auto& n : j)
            if (!n.is_number()) fail(&o, key, "expected numbers");
        return Vec3{j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : fallback.z};
    };
    o.transform().setLocalPosition(vec("position", {0, 0, 0}));
    o.transform().setLocalScale(vec("scale", {1, 1, 1}));
    if (d.contains("rotation")) {
        if (!d["rotation"].is_number()) fail(&o, "rotation", "expected a number of degrees");
        o.transform().setLocalRotation(d["rotation"].get<float>());
    }
}

void LoadUnit::readComponent(Object& o, const json& entry, size_t index) {
    if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
        fail(&o, "components[" + std::to_string(index) + "]", "a component needs a \"type\"");
    std::string typeName = entry["type"].get<std::string>();
    auto component = TypeRegistry::create(typeName);
    if (!component) {
        const TypeInfo* t = TypeRegistry::find(typeName);
        fail(&o, "components[" + std::to_string(index) + "]",
             t ? "type '" + typeName + "' cannot be made from data" : "unknown component type '" + typeName + "'");
    }
    const TypeInfo* type = component->typeInfo();
    Component* raw = o.addComponent(std::move(component));
    for (auto& [key, value] : entry.items()) {
        if (key == "type" || key == "comment") continue;
        if (key == "enabled") {
            if (!value.is_boolean()) fail(&o, typeName + ".enabled", "expected true or false");
            raw->setEnabled(value.get<bool>());
            continue;
        }
        const FieldInfo* field = type->findField(key);
        if (!field) fail(&o, typeName + "." + key, "type '" + typeName + "' has no field '" + key + "'");
        currentObject_ = &o;
        currentField_ = typeName + "." + key;
        try {
            field->read(*raw, value, *this);
        } catch (const FieldError& e) {
            fail(&o, currentField_, e.what());
        }
    }
}

std::unique_ptr<Object> LoadUnit::build(const json& d, Object* instanceRoot, Object* parent) {
    if (!d.is_object()) throw DataError(file_, parent ? parent->path() : "", "", "an object description must be a JSON object");
    if (d.contains("name") && !d["name"].is_string()) throw DataError(file_, parent ? parent->path() : "", "name", "expected text");
    std::string name = d.value("name", std::string("Object"));
    auto object = engine_.scene().makeDetached(name);
    Object& o = *object;
    if (parent) engine_.scene().attachChild(*parent, std::move(object));
    // The root of a template copy anchors the references made inside it.
    Object* root = (instanceRoot == nullptr || d.contains("$template")) ? &o : instanceRoot;
    for (auto& [key, value] : d.items())
        if (!kObjectKeys.count(key)) fail(&o, key, "unknown key '" + key + "'");
    if (d.contains("tag")) {
        if (!d["tag"].is_string()) fail(&o, "tag", "expected text");
        o.setTag(d["tag"].get<std::string>());
    }
    if (d.contains("layer")) {
        if (!codec_detail::isLayer(d["layer"])) fail(&o, "layer", "expected a layer number 0..31, got " + d["layer"].dump());
        o.setLayer(d["layer"].get<int>());
    }
    if (d.contains("active")) {
        if (!d["active"].is_boolean()) fail(&o, "active", "expected true or false");
        o.setActive(d["active"].get<bool>());
    }
    readTransform(o, d);
    currentRoot_ = root;
    if (d.contains("components")) {
        if (!d["components"].is_array()) fail(&o, "components", "expected a list");
        size_t i = 0;
        for (auto& entry : d["components"]) {
            currentRoot_ = root;
            readComponent(o, entry, i++);
        }
    }
    if (d.contains("children")) {
        if (!d["children"].is_array()) fail(&o, "children", "expected a list");
        for (auto& childDesc : d["children"]) build(childDesc, root, &o);
    }
    return object;
}

Object* LoadUnit::lookup(const Pending& p, const std::vector<Object*>& stagingRoots) const {
    std::string_view path = p.path;
    bool absolute = !path.empty() && path.front() == '/';
    if (absolute) path.remove_prefix(1);
    if (!absolute && p.instanceRoot) {
        if (path == ".") return p.instanceRoot;
        if (Object* o = p.instanceRoot->findChild(path)) return o;
    }
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    auto inRoots = [&](auto&& roots) -> Object* {
        for (auto* r : roots)
            if (r && !r->destroyed() && r->name() == first) {
                Object* o = rest.empty() ? r : r->findChild(rest);
                if (o) return o;
            }
        return nullptr;
    };
    if (Object* o = inRoots(stagingRoots)) return o;
    std::vector<Object*> live;
    for (auto& r : engine_.scene().roots()) live.push_back(r.get());
    return inRoots(live);
}

void LoadUnit::resolve(const std::vector<Object*>& stagingRoots) {
    for (auto& p : pending_) {
        Object* target = lookup(p, stagingRoots);
        if (!target) fail(p.object, p.field, "no object at path '" + p.path + "'");
        try {
            p.assign(target);
        } catch (const FieldError& e) {
            fail(p.object, p.field, e.what());
        }
    }
    pending_.clear();
}

std::unordered_map<std::string, std::string> indexTemplates(const std::string& dataPath) {
    std::unordered_map<std::string, std::string> index;
    fs::path dir = fs::path(dataPath) / "templates";
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return index;
    for (auto& entry : fs::recursive_directory_iterator(dir, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::string stem = entry.path().stem().string();
        if (index.count(stem))
            Log::error("Two templates are named '{}': {} and {}", stem, index[stem], entry.path().string());
        else
            index[stem] = entry.path().string();
    }
    return index;
}

}  // namespace

json DataLoader::readJsonFile(const std::string& path) {
    std::string error;
    std::optional<std::string> text = RegularFile::read(path, error);
    if (!text) throw DataError(path, "", "", error);
    return parseJson(*text, path);
}

json DataLoader::parseJson(std::string_view text, const std::string& file) {
    // Brackets outside strings, counted before parsing: cheaper than a parse callback.
    int depth = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '{' || c == '[') {
            if (++depth > kMaxJsonDepth)
                throw DataError(file, "", "", fmt::format("is nested more than {} levels deep", kMaxJsonDepth));
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    try {
        return json::parse(text);
    } catch (const json::parse_error& e) {
        throw DataError(file, "", "", std::string("is not valid JSON: ") + e.what());
    }
}

json DataLoader::merge(const json& base, const json& over) {
    json result = base;
    for (auto& [key, value] : over.items()) {
        if (key == "components" && value.is_array() && result.contains("components") && result["components"].is_array()) {
            json& components = result["components"];
            std::unordered_map<std::string, size_t> seen;  // per type: how many overrides so far
            for (auto& entry : value) {
                std::string type = entry.is_object() ? entry.value("type", std::string()) : std::string();
                size_t nth = seen[type]++;
                bool merged = false;
                size_t count = 0;
                for (auto& existing : components) {
                    if (!existing.is_object() || existing.value("type", std::string()) != type) continue;
                    if (count++ == nth) {
                        for (auto& [k, v] : entry.items()) existing[k] = v;
                        merged = true;
                        break;
                    }
                }
                if (!merged) components.push_back(entry);
            }
        } else if (key == "children" && value.is_array() && result.contains("children") && result["children"].is_array()) {
            json& children = result["children"];
            for (auto& child : value) {
                std::string name = child.is_object() ? child.value("name", std::string()) : std::string();
                auto it = std::find_if(children.begin(), children.end(), [&](const json& c) {
                    return c.is_object() && c.value("name", std::string()) == name;
                });
                // A child copied from another template replaces the base's child; otherwise it is merged.
                std::string newTemplate = child.is_object() ? child.value("$template", child.value("template", std::string())) : "";
                if (it == children.end() || name.empty()) children.push_back(child);
                else if (!newTemplate.empty() && newTemplate != it->value("$template", std::string())) *it = child;
                else *it = merge(*it, child);
            }
        } else {
            result[key] = value;
        }
    }
    return result;
}

std::unique_ptr<Object> DataLoader::buildObject(const json& description, const std::string& file) {
    json expanded = expand(engine_, description, file);
    LoadUnit unit(engine_, file);
    auto object = unit.build(expanded, nullptr);
    unit.resolve({object.get()});
    return object;
}

std::vector<std::unique_ptr<Object>> DataLoader::buildScene(const json& document, const std::string& file) {
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array())
        throw DataError(file, "", "objects", "a scene is {\"objects\": [...]}");
    LoadUnit unit(engine_, file);
    std::vector<std::unique_ptr<Object>> roots;
    std::vector<Object*> staging;
    for (auto& d : document["objects"]) {
        json expanded = expand(engine_, d, file);
        auto object = unit.build(expanded, nullptr);
        if (expanded.value("keep", false)) engine_.scene().keepAcrossLoads(object.get());
        staging.push_back(object.get());
        roots.push_back(std::move(object));
    }
    unit.resolve(staging);
    return roots;
}

void DataLoader::installTemplateLoader(Engine& engine) {
    auto index = std::make_shared<std::unordered_map<std::string, std::string>>();
    auto indexed = std::make_shared<bool>(false);
    auto loading = std::make_shared<std::set<std::string>>();
    engine.assets().setLoader<Template>([&engine, index, indexed, loading](std::string_view nameView) -> std::unique_ptr<Template> {
        if (!*indexed) {
            *index = indexTemplates(engine.config().dataPath);
            *indexed = true;
        }
        std::string name(nameView);
        auto it = index->find(name);
        if (it == index->end()) return nullptr;
        if (loading->count(name)) throw DataError(it->second, name, "template", "templates build on each other in a circle");
        if (static_cast<int>(loading->size()) >= kMaxTemplateChain)
            throw DataError(it->second, name, "template",
                            fmt::format("more than {} templates build on each other", kMaxTemplateChain));
        loading->insert(name);
        struct Guard {
            std::set<std::string>& s;
            std::string n;
            ~Guard() { s.erase(n); }
        } guard{*loading, name};
        auto t = std::make_unique<Template>();
        t->name = name;
        t->file = it->second;
        json d = readJsonFile(it->second);
        if (d.is_object() && !d.contains("name")) d["name"] = name;
        t->description = expand(engine, d, it->second);
        return t;
    });
}

}  // namespace gemhop::platform
