#!/usr/bin/env python3
"""Writes the seed corpora, the stored regressions of the cases every reader
must survive, and the token dictionaries. Run from anywhere; rerun after
changing a case. Inputs found by fuzzing are copied into regressions/ by
hand and are not written here."""
import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))
DEEP = 100_000


def write(kind, harness, name, text):
    folder = os.path.join(HERE, kind, harness)
    os.makedirs(folder, exist_ok=True)
    data = text if isinstance(text, bytes) else text.encode("utf-8")
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


def dumps(value):
    return json.dumps(value, separators=(",", ":"))


def deep_list(levels, inner="1"):
    return "[" * levels + inner + "]" * levels


RECORD = {
    "flag": True, "letter": "k", "tiny": -5, "byte": 200, "small": -300, "usmall": 60000,
    "number": -70000, "unumber": 4000000000, "big": -9007199254740993, "ubig": 18446744073709551615,
    "real": 1.5, "precise": 0.1, "text": "rope", "note": None, "spot": {"x": 1, "y": 2, "z": 3},
    "mood": "Angry", "point": {"x": 1, "y": 2}, "list": [1, 2, 3], "grid": [[{"x": 0, "y": 1}], []],
    "table": [["a", 1], ["b", 2]], "steps": [{"$type": "FuzzWait", "seconds": 2}, None], "object": None,
}

# Every numeric field at once with the given value.
NUMERIC = ["tiny", "byte", "small", "usmall", "number", "unumber", "big", "ubig", "real", "precise"]


def record_with(value):
    return {name: value for name in NUMERIC}


def component(cid, fields):
    return {"id": cid, "type": "FuzzComponent", "enabled": True, "fields": fields}


def scene(objects):
    return dumps({"objects": objects})


def content_cases():
    car = {
        "id": 1, "name": "Car", "tag": "Player", "layer": 3, "active": True,
        "transform": {"position": {"x": 0, "y": 1, "z": 0}, "rotation": {"x": 0, "y": 90, "z": 0},
                      "scale": {"x": 1, "y": 1, "z": 1}},
        "components": [component(2, {"record": RECORD, "partner": {"ref": 4}, "follow": {"ref": 3},
                                     "config": "rope.asset.json", "targets": [{"ref": 1}, None]})],
        "children": [{"id": 3, "name": "Wheel", "components": [component(4, {"partner": {"ref": 2}})],
                      "children": [{"id": 5, "name": "Hubcap", "active": False}]}],
    }
    label = {"id": 6, "name": "Label", "rect": {"sizeDelta": {"x": 200, "y": 50}}}
    seeds = {
        "scene.json": scene([car, label]),
        "template.json": dumps({"root": car}),
        "asset.json": dumps({"type": "FuzzAsset", "name": "rope", "fields": {"value": 4, "record": RECORD,
                                                                              "next": "rope.asset.json"}}),
        "build.json": dumps({"scenes": ["Demo", "Level1"]}),
    }
    levels = 10_000
    nested = '{"root":' + '{"children":[' * levels + '{"name":"leaf"}' + "]}" * levels + "}"
    asset = lambda fields: dumps({"type": "FuzzAsset", "fields": fields})
    regressions = {
        "deep_100000_levels.json": '{"objects":' + deep_list(DEEP) + "}",
        "deep_10000_children.json": nested,
        "huge_number_top.json": '{"x": 1e400}',
        "huge_number_field.json": '{"type": "FuzzAsset", "fields": {"precise": 1e400}}',
        "huge_number_build.json": '{"scenes": ["Demo"], "x": -1e400}',
        "integer_bounds.json": asset({"record": {"big": 9223372036854775808.0, "ubig": 18446744073709551616,
                                                 "tiny": 128, "byte": -1, "small": 32768, "usmall": 65536,
                                                 "number": 2147483648, "unumber": -1.0, "letter": 300}}),
        "integer_bounds_low.json": asset({"record": {"big": -9223372036854775809.0, "number": -2147483649,
                                                     "tiny": -129.0, "ubig": 1.5}}),
        "nan_text.json": asset({"record": record_with("NaN")}),
        "infinity_text.json": asset({"record": record_with("Infinity")}),
        "negative_infinity_text.json": asset({"record": record_with("-Infinity")}),
        "nan_literal.json": '{"type": "FuzzAsset", "fields": {"record": {"real": NaN}}}',
        "float_beyond_single.json": asset({"record": {"real": 1e39, "spot": {"x": -1e300, "y": 0, "z": 0}}}),
        "huge_layer_and_ids.json": scene([{"id": 4294967297, "layer": 4294967296, "name": "A"},
                                          {"id": 1, "components": [component(2, {"partner": {"ref": 4294967298}})]}]),
        "unknown_types.json": scene([{"components": [{"type": "NoSuchType"}, {"type": "Transform"},
                                                     component(2, {"record": {"steps": [{"$type": "NoSuch"},
                                                                                        {"$type": "FuzzRecord"}]}})]}]),
        "unknown_asset_type.json": '{"type": "NoSuchAsset", "fields": {}}',
        "cyclic_refs.json": scene([{"id": 1, "components": [component(2, {"partner": {"ref": 3}}),
                                                            component(3, {"partner": {"ref": 2}}),
                                                            component(4, {"partner": {"ref": 4},
                                                                          "follow": {"ref": 1}})]}]),
        "cyclic_asset_paths.json": asset({"next": "fuzz.asset.json"}),
        "cyclic_asset_pair.json": asset({"next": "rope.asset.json", "value": 1}),
        "dangling_refs.json": scene([{"components": [component(2, {"partner": {"ref": 99}, "follow": {"ref": "x"},
                                                                    "config": "../outside.asset.json"})]}]),
        "duplicate_ids.json": scene([{"id": 1, "name": "A"}, {"id": 1, "name": "B",
                                                              "components": [component(1, {})]}]),
        "duplicate_keys.json": asset({"record": {"table": [["a", 1], ["a", 2], [[[["deep"]]], 3]]}}),
        "truncated_scene.json": scene([car])[:200],
        "truncated_asset.json": seeds["asset.json"][:60],
        "not_an_object.json": "[1, 2, 3]",
        "wrong_kinds.json": scene([{"name": 5, "transform": [], "components": {}, "children": 3, "rect": 1}]),
        "empty.json": "",
    }
    # Template instances: "part" is the harness's sibling template, "fuzz" the input read as a
    # template (so an instance of it in its own root holds itself).
    part = lambda **more: dict({"template": "part"}, **more)
    seeds["instances.json"] = dumps({
        "objects": [
            part(id=10, name="Front", transform={"position": {"x": 1, "y": 0, "z": 0}},
                 overrides={"FuzzComponent.record.spot.y": 4, "Inner.active": False, "children[0].name": "Core",
                            "FuzzComponent.partner": {"ref": 21}, "Again.FuzzComponent.follow": {"ref": 20}}),
            {"id": 20, "name": "Driver", "children": [part(name="Nested", overrides={"FuzzComponent.config": "rope"})],
             "components": [component(21, {"partner": {"ref": 10, "at": "FuzzComponent"},
                                           "follow": {"ref": 10, "at": "Inner"}})]},
            {"template": "fuzz", "name": "Self"}],
        "root": part(name="Root", overrides={"components[0].record.list[1]": 7})})
    seeds["instance_paths.json"] = scene([
        part(overrides={"": 1, "FuzzComponent": 1, "FuzzComponent.nope": 1, "Inner.transform.spin": 1,
                        "components[9].x": 1, "FuzzComponent.record.list[99]": 1, "FuzzComponent.record[": 1,
                        "id": 5, "FuzzComponent.enabled": False, "rect.sizeDelta.x": 3}),
        {"components": [component(2, {"partner": {"ref": 1, "at": "Nothing"}, "follow": {"ref": 2, "at": 3}})]},
        {"template": "missing/part", "id": 1}, {"template": 7}, {"template": "../part"}])
    regressions["instance_of_itself.json"] = dumps({"root": {"template": "fuzz", "overrides": {"name": "x"}}})
    regressions["instance_ids_exhausted.json"] = scene([{"id": 2147483647}, part(), part(id=2147483646)])
    regressions["instance_wrong_kinds.json"] = scene([{"template": "part", "overrides": [], "transform": 3},
                                                      {"template": "part", "overrides": {"Inner.name.x": {}}}])
    # The game's own levels and templates, as the content reader meets them.
    seeds.update({k: v for k, v in real_content(".scene.json").items() if "-levels-" in k})
    seeds.update(real_content(".template.json"))
    return seeds, regressions


def value_form_cases():
    v = lambda type_name, value: dumps({"$type": type_name, "value": value})
    seeds = {
        "int.json": v("Int32", 5),
        "double.json": v("Double", 0.25),
        "record.json": v("FuzzRecord", RECORD),
        "list.json": v("List<Int32>", [1, 2, 3]),
        "dictionary.json": v("Dictionary<String,Int32>", [["a", 1], ["b", 2]]),
        "step.json": v("FuzzWait", {"seconds": 2}),
        "object.json": v("SceneObject", {"$ref": 0}),
        "asset.json": v("FuzzAsset", {"$ref": 1}),
        "record_with_ref.json": v("FuzzRecord", {"object": {"$ref": 0}}),
        "null.json": "null",
    }
    regressions = {
        "deep_100000_levels.json": '{"$type":"List<Int32>","value":' + deep_list(DEEP) + "}",
        "deep_object_reference.json": '{"$type":"SceneObject","value":' + deep_list(200, '"x"') + "}",
        "long_object_reference.json": v("SceneObject", ["x" * 5000]),
        "int64_past_max.json": '{"$type":"Int64","value":9223372036854775808.0}',
        "uint64_past_max.json": '{"$type":"UInt64","value":18446744073709551616}',
        "uint64_float_past_max.json": '{"$type":"UInt64","value":18446744073709551616.0}',
        "int32_past_max.json": '{"$type":"Int32","value":2147483648.0}',
        "int16_past_min.json": '{"$type":"Int16","value":-32769}',
        "huge_number.json": '{"$type":"Double","value":1e400}',
        "nan.json": v("Single", "NaN"),
        "int_from_nan.json": v("Int32", "NaN"),
        "record_nan.json": v("FuzzRecord", record_with("NaN")),
        "record_infinity.json": v("FuzzRecord", record_with("-Infinity")),
        "single_past_max.json": '{"$type":"Single","value":1e39}',
        "side_list_past_end.json": v("SceneObject", {"$ref": 3}),
        "side_list_negative.json": v("SceneObject", {"$ref": -1}),
        "side_list_huge.json": v("SceneObject", {"$ref": 18446744073709551615}),
        "side_list_gone.json": v("SceneObject", {"$ref": 2}),
        "side_list_wrong_kind.json": v("FuzzAsset", {"$ref": 0}),
        "unknown_type.json": v("NoSuchType", 1),
        "unknown_inner_type.json": v("FuzzRecord", {"steps": [{"$type": "NoSuch"}, {"$type": "Int32"}]}),
        "abstract_type.json": v("IFuzzStep", {}),
        "cyclic_refs.json": v("FuzzRecord", {"object": {"$ref": {"$ref": {"$ref": 0}}}}),
        "duplicate_keys.json": v("Dictionary<String,Int32>", [["a", 1], ["a", 2]]),
        "truncated.json": v("FuzzRecord", RECORD)[:120],
        "no_value.json": '{"$type":"Int32"}',
    }
    return seeds, regressions


def entry(type_name, value):
    return {"type": type_name, "value": value}


def save_files_cases():
    good = {"a": entry("int", 5), "b": entry("float", 1.5), "c": entry("string", "rope"), "d": entry("bool", True),
            "e": entry("long", 9007199254740993), "f": entry("double", "NaN"),
            "g": entry("json", {"$type": "Int32", "value": 1})}
    seeds = {
        "store.json": dumps(good),
        "settings.json": dumps({"volume": entry("float", 0.5), "name": entry("string", "p"),
                                "level": entry("int", 3)}),
        "empty_object.json": "{}",
    }
    regressions = {
        "deep_100000_levels.json": '{"a":{"type":"json","value":' + deep_list(DEEP) + "}}",
        "deep_255_levels.json": '{"a":{"type":"json","value":' + deep_list(250) + "}}",
        "huge_numbers.json": '{"a":{"type":"double","value":1e400},"b":{"type":"int","value":1e999}}',
        "numbers_past_range.json": dumps({"a": entry("int", 2147483648), "b": entry("long", 9223372036854775808),
                                          "c": entry("float", 3.5e38), "d": entry("float", 1e300),
                                          "e": entry("int", 2.5), "f": entry("long", -9223372036854775809.0)}),
        "non_finite.json": dumps({k: entry(t, s) for k, (t, s) in {
            "a": ("float", "NaN"), "b": ("float", "Infinity"), "c": ("double", "-Infinity"),
            "d": ("int", "NaN"), "e": ("long", "Infinity"), "f": ("float", "nan")}.items()}),
        "unknown_type.json": dumps({"a": entry("quaternion", [0, 0, 0, 1]), "b": {"type": 5, "value": 1},
                                    "c": {"value": 1}, "d": 7}),
        "duplicate_keys.json": '{"a":{"type":"int","value":1},"a":{"type":"string","value":"x"}}',
        "truncated.json": dumps(good)[:70],
        "not_an_object.json": '["a", 1]',
        "invalid_utf8.json": b'{"a":{"type":"string","value":"\xff\xfe"}}',
    }
    return seeds, regressions


def blackboard_save_cases():
    form = lambda type_name, value: entry("json", {"$type": type_name, "value": value})
    good = {"coins": form("Int32", 120), "speed": form("Single", 2.5), "title": form("String", "Rope Hero"),
            "position": form("Vector3", {"x": 1, "y": 2, "z": 3}), "unlocked": form("List<Int32>", [1, 2, 5]),
            "record": form("FuzzRecord", RECORD)}
    seeds = {"game.json": dumps(good), "empty_object.json": "{}"}
    regressions = {
        "deep_100000_levels.json": '{"unlocked":{"type":"json","value":{"$type":"List<Int32>","value":'
                                   + deep_list(DEEP) + "}}}",
        "huge_numbers.json": '{"coins":{"type":"json","value":{"$type":"Int32","value":1e400}}}',
        "integer_bounds.json": dumps({"coins": form("Int32", 2147483648.0),
                                      "record": form("FuzzRecord", {"big": 9223372036854775808.0,
                                                                    "ubig": 18446744073709551616})}),
        "non_finite.json": dumps({"speed": form("Single", "Infinity"), "coins": form("Int32", "NaN"),
                                  "record": form("FuzzRecord", record_with("NaN"))}),
        "wrong_types.json": dumps({"coins": form("String", "x"), "speed": form("Int32", 1), "title": form("Int32", 1),
                                   "position": entry("int", 5), "unlocked": form("List<String>", ["a"])}),
        "unknown_types.json": dumps({"coins": form("NoSuchType", 1), "record": form("IFuzzStep", {})}),
        "side_list_out_of_range.json": dumps({"record": form("FuzzRecord", {"object": {"$ref": 7}})}),
        "cyclic_refs.json": dumps({"record": form("FuzzRecord", {"object": {"$ref": {"$ref": 0}}})}),
        "duplicate_ids.json": '{"coins":{"type":"json","value":{"$type":"Int32","value":1}},'
                              '"coins":{"type":"json","value":{"$type":"Int32","value":2}}}',
        "truncated.json": dumps(good)[:90],
    }
    return seeds, regressions


def inventory_cases():
    def inventory(dictionary, name="Player", auto_remove=False):
        return {"$type": "InventoryData", "value": {
            "_serializedJson_itemDictionary": dictionary if isinstance(dictionary, str) else dumps(dictionary),
            "_serializedObject_itemDictionary": [], "_autoRemoveKeysOnZeroAmount": auto_remove, "_displayName": name}}
    pairs = lambda *entries: {"$type": "Dictionary<String,Int32>", "value": [list(e) for e in entries]}
    seeds = {
        "player.json": dumps(inventory(pairs(("Currency=Coin", 120), ("Skin=Red", 0), ("Rope=Blue", 1)))),
        "keyed_by_text.json": dumps(inventory({"$type": "Dictionary<String,Int32>", "value": {"Currency=Coin": 5}})),
        "empty_dictionary.json": dumps(inventory("")),
        "auto_remove.json": dumps(inventory(pairs(("Currency=Coin", 0)), auto_remove=True)),
        "inner_text.json": dumps(pairs(("Currency=Coin", 7), ("Skin=Red", 0))),
    }
    regressions = {
        "not_json.json": "{not json",
        "inner_not_json.json": dumps(inventory("{not json")),
        "non_string_key.json": dumps(inventory(pairs((5, 3), ("Currency=Coin", 7)))),
        "negative_count.json": dumps(inventory(pairs(("Skin=Red", -3), ("Currency=Coin", 7)))),
        "non_integer_count.json": dumps(inventory(pairs(("Skin=Red", 2.5), ("Currency=Coin", 7)))),
        "count_past_2_31.json": dumps(inventory(pairs(("Skin=Red", 2147483648), ("Currency=Coin", 2147483647)))),
        "huge_counts.json": '{"$type":"InventoryData","value":{"_serializedJson_itemDictionary":'
                            '"{\\"$type\\":\\"Dictionary<String,Int32>\\",\\"value\\":[[\\"a\\",1e400]]}"}}',
        "duplicate_keys.json": dumps(inventory(pairs(("Currency=Coin", 1), ("Currency=Coin", 2)))),
        "wrong_dictionary_type.json": dumps(inventory({"$type": "Dictionary<Int32,Int32>", "value": [[1, 2]]})),
        "not_a_dictionary.json": dumps(inventory({"$type": "Int32", "value": 5})),
        "pairs_of_wrong_shape.json": dumps(inventory({"$type": "Dictionary<String,Int32>",
                                                      "value": [["a"], ["b", 1, 2], "c", None, ["d", None]]})),
        "deep_inner_text.json": dumps(inventory('{"$type":"Dictionary<String,Int32>","value":' + deep_list(DEEP) + "}")),
        "deep_entry.json": '{"$type":"InventoryData","value":' + deep_list(DEEP) + "}",
        "wrong_field_kinds.json": dumps({"$type": "InventoryData", "value": {
            "_serializedJson_itemDictionary": 5, "_serializedObject_itemDictionary": {"$ref": 3},
            "_autoRemoveKeysOnZeroAmount": "yes", "_displayName": []}}),
        "side_list_reference.json": dumps(inventory(pairs(("Currency=Coin", 1)))).replace("[]", '[{"$ref":4}]'),
        "null.json": "null",
        "truncated.json": dumps(inventory(pairs(("Currency=Coin", 120))))[:60],
    }
    return seeds, regressions


def remote_values_cases():
    seeds = {
        "settings.json": dumps({"interstitialStartTimer": 10, "interstitialTimer": 30, "interstitialStartLevel": 2,
                                "rvInterstitialTimer": 10, "bannersDisabled": False, "LevelVariation": 0}),
        "kinds.json": dumps({"bannersDisabled": True, "interstitialTimer": 12.5, "name": "blue",
                             "LevelVariation": -3}),
        "empty.json": "{}",
    }
    seeds.update(real_content("remote.json"))
    regressions = {
        "not_json.json": "{not json",
        "truncated.json": '{"interstitialTimer": 30,',
        "not_an_object.json": "[1, 2, 3]",
        "null.json": "null",
        "wrong_kinds.json": dumps({"bannersDisabled": 1, "interstitialTimer": "30", "interstitialStartLevel": 2.5,
                                   "rvInterstitialTimer": [1], "interstitialStartTimer": None, "name": {"a": 1}}),
        "huge_numbers.json": '{"interstitialTimer": 1e400, "interstitialStartLevel": 99999999999999999999,'
                             ' "LevelVariation": -9223372036854775809, "rvInterstitialTimer": 1e39}',
        "deep_value.json": '{"interstitialTimer": ' + deep_list(DEEP) + "}",
        "duplicate_names.json": '{"interstitialTimer": 5, "interstitialTimer": "x"}',
        "long_name.json": dumps({"n" * 100000: 1}),
        "many_names.json": dumps({"k%d" % i: i for i in range(20000)}),
        "nul_in_name.json": '{"inter\u0000stitialTimer": 5}',
    }
    return seeds, regressions


JSON_TOKENS = ['"{"', '"}"', '"["', '"]"', '":"', '","', '"true"', '"false"', '"null"', '"\\""', '"\\\\u0000"',
               '"-0"', '"1e400"', '"-1e400"', '"1.5"', '"9223372036854775808"', '"18446744073709551616"',
               '"2147483648"', '"\\"NaN\\""', '"\\"Infinity\\""', '"\\"-Infinity\\""']

DICTIONARIES = {
    "graph": ["variables", "nodes", "connections", "tree", "stateMachine", "id", "class", "type", "fields",
              "constants", "from", "output", "to", "input", "name", "value", "children", "task", "start", "states",
              "actions", "transitions", "condition", "OnStart", "OnUpdate", "OnEvent", "Branch", "Sequence", "Wait",
              "Log", "GetVariable", "SetVariable", "SendGraphEvent", "Action", "Condition", "Selector", "In", "Out",
              "True", "False", "Condition", "Time", "Value", "Text", "count", "unscaled", "eventName", "blackboard",
              "Int32", "Single", "Boolean", "String", "Vector3"],
    "settings": ["gravity", "queriesHitTriggers", "ignoreLayerCollisions", "x", "y", "z", "Default", "zero", "one",
                 "other", "{0}", "{1}"],
    "remote_values": ["bannersDisabled", "interstitialTimer", "interstitialStartLevel", "rvInterstitialTimer",
                      "interstitialStartTimer", "LevelVariation", "name"],
    "command_line": ["--frames", "--content", "--list-types", "--help", "\\x0A"],
    "content": ["objects", "root", "id", "name", "tag", "layer", "active", "transform", "position", "rotation",
                "scale", "rect", "sizeDelta", "components", "children", "type", "enabled", "fields", "scenes",
                "ref", "FuzzComponent", "FuzzAsset", "Transform", "RectTransform", "rope.asset.json",
                "fuzz.asset.json", "fuzz.template.json", "record", "partner", "follow", "config", "targets",
                "value", "next", "$type", "FuzzWait", "seconds", "template", "overrides", "at", "part", "fuzz",
                "Inner", "Again", "children[0]", "components[0]", "FuzzComponent.partner"],
    "value_form": ["$type", "value", "$ref", "$asset", "Int32", "Int64", "UInt64", "Single", "Double", "String",
                   "Boolean", "SceneObject", "FuzzAsset", "FuzzRecord", "FuzzWait", "IFuzzStep", "FuzzPoint",
                   "List<Int32>", "Dictionary<String,Int32>", "Vector3", "seconds", "rope.asset.json"],
    "save_files": ["type", "value", "int", "long", "float", "double", "string", "bool", "json", "$type", "Int32"],
    "inventory": ["$type", "value", "InventoryData", "Dictionary<String,Int32>", "_serializedJson_itemDictionary",
                  "_serializedObject_itemDictionary", "_autoRemoveKeysOnZeroAmount", "_displayName", "Currency=Coin",
                  "Skin=Red", "[[", "]]", "$ref", "Int32"],
    "blackboard_save": ["type", "value", "json", "$type", "$ref", "coins", "speed", "title", "position",
                        "unlocked", "record", "Int32", "Single", "String", "Vector3", "List<Int32>", "FuzzRecord",
                        "FuzzWait", "x", "y", "z"],
}
FIELD_NAMES = list(RECORD) + ["x", "y", "z"]


ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))


def real_content(suffix):
    """The project's own content files of a kind, as seeds."""
    found = {}
    for folder, _, files in os.walk(os.path.join(ROOT, "content")):
        for name in sorted(files):
            if name.endswith(suffix):
                path = os.path.join(folder, name)
                with open(path, encoding="utf-8") as source:
                    found["real-" + os.path.relpath(path, ROOT).replace(os.sep, "-")] = source.read()
    return found


def graph_node(nid, cls, **more):
    node = {"id": nid, "class": cls}
    node.update(more)
    return node


def link(a, out, b, inp):
    return {"from": a, "output": out, "to": b, "input": inp}


def graph_cases():
    seeds = real_content(".graph.json")
    seeds["flow.json"] = dumps({
        "variables": [{"name": "n", "type": "Int32", "value": 1}, {"name": "f", "type": "Single"}],
        "nodes": [graph_node("start", "OnStart"), graph_node("seq", "Sequence", fields={"count": 3}),
                  graph_node("b", "Branch", constants={"Condition": True}),
                  graph_node("w", "Wait", constants={"Time": 0.3}, fields={"unscaled": True}),
                  graph_node("get", "GetVariable", type="Int32", fields={"name": "n"}),
                  graph_node("set", "SetVariable", type="Int32", fields={"name": "n", "blackboard": ""}),
                  graph_node("ev", "OnEvent", fields={"eventName": "Go"}), graph_node("log", "Log")],
        "connections": [link("start", "Out", "seq", "In"), link("seq", "0", "b", "In"), link("b", "True", "w", "In"),
                        link("w", "Out", "set", "In"), link("get", "Value", "set", "Value"),
                        link("ev", "Out", "log", "In")]})
    seeds["tree.json"] = dumps({"tree": {"type": "Sequence", "children": [
        {"type": "Action", "task": {"class": "SendGraphEvent", "fields": {"eventName": "Go"}}}]}})
    seeds["machine.json"] = dumps({"stateMachine": {"start": "A", "states": [
        {"name": "A", "actions": [{"class": "SendGraphEvent", "fields": {"eventName": "Go"}}]}, {"name": "B"}],
        "transitions": [{"from": "A", "to": "B"}, {"from": "B", "to": ""}]}})
    regressions = {
        # A JSON type_error escaped the readers.
        "node-kinds.json": dumps({"nodes": [{"id": 1, "class": "Log"}, {"id": "x", "class": ["Log"], "type": {}}],
                                  "connections": [{"from": 1, "output": None, "to": [], "input": 2}]}),
        "tree-kinds.json": dumps({"tree": {"type": 7, "children": 3}}),
        "machine-kinds.json": dumps({"stateMachine": {"start": 1, "states": [{"name": []}, 5],
                                                      "transitions": [{"from": {}, "to": 2}, 3]}}),
        # Two variables of one name and different types threw InvalidCastError.
        "variable-clash.json": dumps({"variables": [{"name": "v", "type": "Int32", "value": 1},
                                                    {"name": "v", "type": "String", "value": "x"}]}),
        # Flow and value loops overflowed the stack.
        "branch-loop.json": dumps({"nodes": [graph_node("s", "OnStart"), graph_node("b", "Branch", constants={"Condition": True})],
                                   "connections": [link("s", "Out", "b", "In"), link("b", "True", "b", "In")]}),
        "sequence-loop.json": dumps({"nodes": [graph_node("s", "OnStart"), graph_node("q", "Sequence", fields={"count": 1})],
                                     "connections": [link("s", "Out", "q", "In"), link("q", "0", "q", "In")]}),
        # A sequence of ten million outputs hung in quadratic port insertion.
        "sequence-count.json": dumps({"nodes": [graph_node("q", "Sequence", fields={"count": 10000000}),
                                                graph_node("n", "Sequence", fields={"count": -5})]}),
        "deep-tree.json": '{"tree":' + '{"type":"Sequence","children":[' * 200 + '{}' + ']}' * 200 + '}',
        "wait-negative.json": dumps({"nodes": [graph_node("s", "OnStart"), graph_node("w", "Wait", constants={"Time": -2})],
                                     "connections": [link("s", "Out", "w", "In")]}),
        "not-object.json": "[1, 2]",
    }
    return seeds, regressions


def settings_cases():
    seeds = real_content("physics_settings.json")
    seeds.update({k: v for k, v in real_content(".json").items() if "Locales" in k})
    seeds["physics.json"] = dumps({"gravity": {"x": 0, "y": -9.81, "z": 0}, "queriesHitTriggers": True,
                                   "ignoreLayerCollisions": [[6, 16], ["Default", "Default"]]})
    seeds["locale.json"] = dumps({"Play": "Jouer", "{0} stars": {"zero": "none", "one": "{0} star", "other": "{0} stars"}})
    regressions = {
        # Gravity past the float range, a layer past 32 bits.
        "gravity-huge.json": dumps({"gravity": {"x": 0, "y": -1e39, "z": 0}}),
        "layer-wraps.json": '{"ignoreLayerCollisions": [[4294967302, 1], [-1, 2]]}',
        "locale-kinds.json": dumps({"Play": 3, "{0} stars": {"one": [], "other": None}, "{1}": "{9}{-1}{"}),
        "not-object.json": "[]",
    }
    return seeds, regressions


def command_line_cases():
    seeds = {"frames.txt": "--frames\n200\n--content\ncontent/examples", "list.txt": "--list-types\nRope",
             "help.txt": "--help", "level.txt": "--level\n3\n--headless"}
    regressions = {"frames-negative.txt": "--frames\n-1", "frames-text.txt": "--frames\nabc",
                   "list-long.txt": "--list-types\n" + "x" * 5000, "empty.txt": "", "dangling.txt": "--content",
                   "level-zero.txt": "--level\n0", "level-huge.txt": "--level\n99999999999"}
    return seeds, regressions


def write_dictionary(harness, words):
    os.makedirs(os.path.join(HERE, "dictionaries"), exist_ok=True)
    entries = list(JSON_TOKENS) + ['"\\"%s\\""' % w for w in words]
    if harness in ("content", "value_form", "blackboard_save"):
        entries += ['"\\"%s\\""' % w for w in FIELD_NAMES]
    with open(os.path.join(HERE, "dictionaries", harness + ".dict"), "w", encoding="utf-8") as out:
        out.write("# JSON tokens and the names the %s reader looks for.\n" % harness)
        out.write("\n".join(dict.fromkeys(entries)) + "\n")


def main():
    makers = {"content": content_cases, "value_form": value_form_cases, "save_files": save_files_cases,
              "blackboard_save": blackboard_save_cases, "graph": graph_cases, "settings": settings_cases,
              "command_line": command_line_cases, "inventory": inventory_cases,
              "remote_values": remote_values_cases}
    for harness, make in makers.items():
        seeds, regressions = make()
        for name, text in seeds.items():
            write("corpus", harness, name, text)
        for name, text in regressions.items():
            write("regressions", harness, name, text)
        write_dictionary(harness, DICTIONARIES[harness])


if __name__ == "__main__":
    main()
