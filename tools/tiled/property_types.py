"""The custom property types of the Tiled project (data/gemhop.tiled-project): an enum for each
of our enums a placed template's field uses, and a class for each of the game's components on
those templates, whose members are the component's fields with their kinds and defaults.

A map sets a component's fields with one property named by the path to it
("Monster/Penguin", "Box/Trigger/RewardBox") of the component's class; the editor then lists
exactly the fields there are, typed, with choices for enums. The editor templates carry that
property with the values their template gives.

The kinds come from the game's own registry of components (`map_check --types`). A class
lists the fields a level has reason to set: those the placed templates set, and every
reference to an object (the ends of a patrol, a path, a target: only a map can set them).
The registry also lists what a component keeps while it runs; no level sets that.
"""
import json

# Components of the engine rather than the game: what a level sets on them is only a
# collider's size (a zone's box).
ENGINE_COMPONENTS = {"Animator", "AudioSource", "Button", "Camera", "Canvas", "CanvasGroup", "CircleCollider",
                     "Collider", "FocusNavigator", "Graphic", "Image", "RawImage", "Renderer", "Rigidbody2D",
                     "Selectable", "Slider", "SpriteRenderer", "Text", "TileChunk", "UiRect", "VideoPlayer",
                     "BoxCollider"}
ENGINE_SETTINGS = {"BoxCollider": ["size"]}
PLAIN = {"bool": "bool", "int": "int", "float": "float", "string": "string", "object": "object"}


def settable(types, component):
    """The fields of `component` a level sets: name → description from the registry."""
    fields = types.get(component, {}).get("fields", {})
    if component in ENGINE_COMPONENTS:
        return {k: v for k, v in fields.items() if k in ENGINE_SETTINGS.get(component, [])}
    return fields


def member(name, d, value=None):
    """A class member (or a property) for a field described `d`, with `value` or its default."""
    kind = d.get("kind")
    value = d.get("default") if value is None else value
    if kind == "enum":
        names = [n for n, _ in d["choices"]]
        if isinstance(value, int):
            value = next((n for n, v in d["choices"] if v == value), names[0] if names else "")
        return {"name": name, "type": "string", "propertyType": d["enum"], "value": value}
    if kind == "object":
        return {"name": name, "type": "object", "value": 0}
    if kind in PLAIN:
        if kind == "float" and isinstance(value, (int, float)):
            value = float(value)
        if value is None:
            value = {"bool": False, "int": 0, "float": 0.0, "string": ""}[kind]
        return {"name": name, "type": PLAIN[kind], "value": value}
    # Vectors, colours, masks, assets: as the JSON text the loader reads back (an asset's name as it is).
    text = value if isinstance(value, str) else json.dumps(value) if value is not None else ""
    return {"name": name, "type": "string", "value": text}


def components_of(description, path=""):
    """(path to the object, component) of every component in a template's tree."""
    out = [(path, c) for c in description.get("components", [])]
    for child in description.get("children", []):
        out += components_of(child, f"{path}/{child['name']}" if path else child["name"])
    return out


def project(types, templates):
    """The project's property types for the placed templates (`templates`: expanded descriptions)."""
    enums, classes = {}, {}
    for description in templates:
        for _, c in components_of(description):
            fields = {f: d for f, d in settable(types, c.get("type")).items() if f in c or d.get("kind") == "object"}
            if not fields:
                continue
            classes.setdefault(c["type"], {}).update(fields)
            for d in fields.values():
                if d.get("kind") == "enum":
                    enums[d["enum"]] = [n for n, _ in d["choices"]]
    out, next_id = [], 1
    for name in sorted(enums):
        out.append({"id": next_id, "name": name, "type": "enum", "storageType": "string", "values": enums[name],
                    "valuesAsFlags": False})
        next_id += 1
    for name in sorted(classes):
        out.append({"id": next_id, "name": name, "type": "class",
                    "members": [member(f, d) for f, d in sorted(classes[name].items())]})
        next_id += 1
    return out


def template_properties(types, description):
    """The class properties an editor template carries: for each game component of the
    template, the values the template gives its fields (what the editor shows as the kind's
    defaults). Object references, lists and assets are the template's wiring: left out."""
    props, seen = [], set()
    for path, c in components_of(description):
        if (path, c.get("type")) in seen or (path and c.get("type") in ENGINE_COMPONENTS):
            continue  # a map sets the first of a type; engine settings only on the object itself
        seen.add((path, c.get("type")))
        fields = settable(types, c.get("type"))
        values = {}
        for field, value in c.items():
            d = fields.get(field)
            if d is None or d.get("kind") in ("object", "list") or field == "type":
                continue  # references to objects and lists are the template's own wiring
            if d.get("kind") == "value" and isinstance(value, str):
                continue  # and so are the assets it names (the coins a box throws, ...)
            m = member(field, d, value)
            values[field] = m["value"]
        if values:
            name = f"{path}/{c['type']}" if path else c["type"]
            props.append({"name": name, "type": "class", "propertytype": c["type"], "value": values})
    return props
