#pragma once
// The inspector attribute family: labels, limits, drop-downs and change
// callbacks the editor tooling reads from fields. Inert in the running game.
// The disabling conditions live in disable_if.h.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/types/type_info.h"
#include "engine/math/rect.h"
#include "framework/foundation/editor/combinable_property_attribute.h"

namespace kestrun {

// A bool drawn with its label as a toggle button.
class BoolLabel final : public CombinablePropertyAttribute {
public:
    DrawerRole Role() const override { return DrawerRole::FullDrawer; }
};

// The rectangle a curve field's keys must stay in.
class CurveBoundsAttribute final : public CombinablePropertyAttribute {
public:
    CurveBoundsAttribute(float xMin, float yMin, float width, float height) : bounds(xMin, yMin, width, height) {}
    CurveBoundsAttribute(float width, float height) : bounds(0.0f, 0.0f, width, height) {}
    DrawerRole Role() const override { return DrawerRole::FullDrawer; }

    engine::Rect bounds;
};

// Always greyed out.
class DisableAttribute final : public CombinablePropertyAttribute {
public:
    DrawerRole Role() const override { return DrawerRole::Disabler; }
};

// Greyed out while the game runs.
class EditTimeOnly final : public CombinablePropertyAttribute {
public:
    DrawerRole Role() const override { return DrawerRole::Disabler; }
};

// Greyed out while editing.
class RunTimeOnlyAttribute final : public CombinablePropertyAttribute {
public:
    DrawerRole Role() const override { return DrawerRole::Disabler; }
};

class EnumLabel final : public CombinablePropertyAttribute {
public:
    DrawerRole Role() const override { return DrawerRole::FullDrawer; }
};

class Label final : public CombinablePropertyAttribute {
public:
    DrawerRole Role() const override { return DrawerRole::FullDrawer; }
};

class NumericLabel final : public CombinablePropertyAttribute {
public:
    DrawerRole Role() const override { return DrawerRole::FullDrawer; }
};

// Shows the field under another name.
class InspectorNameAttribute final : public CombinablePropertyAttribute {
public:
    explicit InspectorNameAttribute(std::string displayName) : name(std::move(displayName)) {}
    DrawerRole Role() const override { return DrawerRole::FullDrawer; }

    std::string name;
};

// An object field that accepts only objects implementing type.
class InterfaceFieldAttribute final : public CombinablePropertyAttribute {
public:
    InterfaceFieldAttribute(std::string displayName, const engine::TypeInfo* interfaceType)
        : name(std::move(displayName)), type(interfaceType) {}
    DrawerRole Role() const override { return DrawerRole::FullDrawer; }

    std::string name;
    const engine::TypeInfo* type = nullptr;
};

// A text field chosen from the names of the types implementing a base.
class ImplementsTypeNameDropdownAttribute final : public CombinablePropertyAttribute {
public:
    explicit ImplementsTypeNameDropdownAttribute(const engine::TypeInfo* baseType) : baseType_(baseType) {}
    DrawerRole Role() const override { return DrawerRole::FullDrawer; }

    const engine::TypeInfo* BaseType() const { return baseType_; }
    // Filled by the tooling when it first draws the drop-down.
    std::vector<const engine::TypeInfo*>& ImplementingTypes() { return implementingTypes_; }
    std::vector<std::string>& TypeOptions() { return typeOptions_; }

private:
    const engine::TypeInfo* baseType_ = nullptr;
    std::vector<const engine::TypeInfo*> implementingTypes_;
    std::vector<std::string> typeOptions_;
};

// Plus and minus buttons after a number field.
class Incrementable final : public CombinablePropertyAttribute {
public:
    static constexpr float BUTTON_WIDTH = 20.0f;
    DrawerRole Role() const override { return DrawerRole::AdditiveAfter; }
};

// A range slider over a two-number field.
class MinMax final : public CombinablePropertyAttribute {
public:
    static constexpr float PERCENT_NUM = 0.2f;
    static constexpr float SPACING = 3.0f;

    MinMax(float minimum, float maximum) : min(minimum), max(maximum), isInt(false) {}
    MinMax(int minimum, int maximum)
        : min(static_cast<float>(minimum)), max(static_cast<float>(maximum)), isInt(true) {}
    DrawerRole Role() const override { return DrawerRole::FullDrawer; }

    float min;
    float max;
    bool isInt;
};

class MinValue final : public CombinablePropertyAttribute {
public:
    explicit MinValue(float minimum) : minValue(minimum) {}
    DrawerRole Role() const override { return DrawerRole::Constrainer; }

    float minValue;
};

class MaxValue final : public CombinablePropertyAttribute {
public:
    explicit MaxValue(float maximum) : maxValue(maximum) {}
    DrawerRole Role() const override { return DrawerRole::Constrainer; }

    float maxValue;
};

// Names the method the editor calls when the field changes.
class OnEditorChangeAttribute final : public CombinablePropertyAttribute {
public:
    explicit OnEditorChangeAttribute(std::string method) : methodName(std::move(method)) {}
    DrawerRole Role() const override { return DrawerRole::None; }

    std::string methodName;
};

// Enumeration fields of visual-graph nodes.
class NodeEnumAttribute final : public PropertyAttribute {};

} // namespace kestrun
