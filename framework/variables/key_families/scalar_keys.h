#pragma once
// The key classes whose values can be read from text (developer console,
// remote overrides). The list keys split the text at every ";":
//
//   ListintCVK: "1;2;3" -> {1, 2, 3};  "1;2;" fails on the empty last piece
//
// The list keys hold their list as a plain class value, so they get
// ClassVariable from the factory, not the collection variables.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/types/boxed.h"
#include "framework/variables/keys/key_class_macros.h"
#include "framework/variables/keys/key_text_parsers.h"
#include "framework/variables/keys/numeric_variable_key.h"
#include "framework/variables/key_families/scalar_keys_fwd.h"

namespace kestrun {

using FloatList = std::shared_ptr<std::vector<float>>;
using IntList = std::shared_ptr<std::vector<int>>;
using StringList = std::shared_ptr<std::vector<std::string>>;

// A key of T that reads its values with Parse.
template <class T, T (*Parse)(std::string_view)>
class ParsingKey : public CustomVariableKey<T> {
public:
    engine::Boxed GetBoxedValueByString(const std::string& value) const override {
        return engine::Boxed::Of(Parse(value));
    }

    static void Describe(engine::TypeBuilder<ParsingKey>& t) {
        t.template Base<CustomVariableKey<T>>();
        t.info().fullName = "ParsingKey<" + engine::TypeOf<T>().fullName + ">";
    }
};

// A list key whose pieces read with Parse.
template <class E, E (*Parse)(std::string_view)>
class ParsingListKey : public CustomVariableKey<std::shared_ptr<std::vector<E>>> {
public:
    engine::Boxed GetBoxedValueByString(const std::string& value) const override {
        auto list = std::make_shared<std::vector<E>>();
        for (const std::string& piece : SplitPieces(value)) list->push_back(Parse(piece));
        return engine::Boxed::Of(list);
    }

    static void Describe(engine::TypeBuilder<ParsingListKey>& t) {
        t.template Base<CustomVariableKey<std::shared_ptr<std::vector<E>>>>();
        t.info().fullName = "ParsingListKey<" + engine::TypeOf<E>().fullName + ">";
    }
};

inline std::string ParseText(std::string_view text) { return std::string(text); }

// The lists are in scalar_keys_fwd.h.
#define KESTRUN_UNPAREN(...) __VA_ARGS__
#define KESTRUN_DECLARE_PARSING_KEY(Name, Pair, Base) KESTRUN_DECLARE_ANCHORED_KEY_ON(Name, Pair, KESTRUN_UNPAREN Base)
// The parsing bases and the typed templates of their values, made once.
#define KESTRUN_SCALAR_KEY_TEMPLATES(Prefix, Name, Pair, Base) \
    Prefix template class KESTRUN_UNPAREN Base;                \
    KESTRUN_KEY_VALUE_TEMPLATES(Prefix, KESTRUN_UNPAREN Base::ValueT)
#define KESTRUN_EXTERN_SCALAR_KEY(...) KESTRUN_SCALAR_KEY_TEMPLATES(extern, __VA_ARGS__)
#define KESTRUN_INSTANTIATE_SCALAR_KEY(...) KESTRUN_SCALAR_KEY_TEMPLATES(, __VA_ARGS__)
KESTRUN_PARSING_KEYS(KESTRUN_EXTERN_SCALAR_KEY)
KESTRUN_NUMERIC_KEYS(KESTRUN_EXTERN_SCALAR_KEY)
KESTRUN_PARSING_KEYS(KESTRUN_DECLARE_PARSING_KEY)

// The numeric keys: numeric fields keep only keys that carry INumericVariableKey.
class floatCVK : public ParsingKey<float, &ParseFloat>, public INumericVariableKey {
public:
    KESTRUN_ANCHORED_PAIR_FIELD(floatCVK, float)
    ~floatCVK() override;
    static void Describe(engine::TypeBuilder<floatCVK>& t);
};

class intCVK : public ParsingKey<int, &ParseInt>, public INumericVariableKey {
public:
    ~intCVK() override;
    static void Describe(engine::TypeBuilder<intCVK>& t);
};

} // namespace kestrun

KESTRUN_PARSING_KEYS(KESTRUN_EXTERN_VALUE_TYPE_OF)
KESTRUN_NUMERIC_KEYS(KESTRUN_EXTERN_VALUE_TYPE_OF)
